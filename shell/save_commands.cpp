// Save and Save as: the new file replaces the old one only once it is completely written.
#include "shell/save_commands.h"

#include <cstring>
#include <string>

#include "documents/doc_store.h"
#include "documents/doc_window.h"
#include "formats/save_icon_file.h"
#include "gem/dos/dos.h"
#include "gem/gem.h"
#include "shell/resource_strings.h"
#include "shell/windows_util.h"
#include "tambex_rsc.h"

namespace {
// Free string of the resource file saying that the file was not written.

void alert_not_written() { alert_rsrc(AL_NOT_WRITTEN, 1); }

// What a successful save changes in the document, to undo it when the file could not be kept.
struct Identity {
    std::string title;
    int16_t format;
};
Identity identity_of(const DOCWIN& d) { return {d.title, d.format}; }

void restore(int16_t doc, const Identity& id) {
    DOCWIN& d = doc_win[doc];
    std::strncpy(d.title, id.title.c_str(), sizeof d.title - 1);
    d.title[sizeof d.title - 1] = '\0';
    d.format = id.format;
    if (d.handle > 0) wind_set_str(d.handle, WF_NAME, d.title);
    doc_show_info(doc);
}
}  // namespace

int16_t save_document(int16_t doc, const char* name, int16_t format) {
    DosSafeFile sf;
    FILE* f = dos_safe_open(name, sf);
    if (f == nullptr) {
        alert_not_written();
        return -1;
    }
    DOCWIN& d = doc_win[doc];
    const Identity before = identity_of(d);
    const int16_t r = save_icon_file(doc, f, format, name);
    if (r < 0) {
        // The writers explain their own refusals; a failing stream is ours to report.
        const bool io_error = std::ferror(f) != 0;
        dos_safe_discard(sf);
        if (io_error) alert_not_written();
        return r;
    }
    if (dos_safe_commit(sf) != 0) {
        restore(doc, before);
        alert_not_written();
        return -1;
    }
    return 0;
}
