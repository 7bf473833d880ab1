// The new file replaces the old one only once it is completely written.
#include "shell/save_file.h"

#include <cstring>
#include <string>

#include "documents/doc_store.h"
#include "documents/doc_window.h"
#include "formats/save_icon_file.h"
#include "gem/dos/dos.h"
#include "gem/gem.h"
#include "shell/windows_util.h"

namespace {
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

SaveOutcome save_to_file(int16_t doc, const char* name, int16_t format) {
    DosSafeFile sf;
    FILE* f = dos_safe_open(name, sf);
    if (f == nullptr) return SaveOutcome::NOT_OPENED;
    const Identity before = identity_of(doc_win[doc]);
    if (save_icon_file(doc, f, format, name) < 0) {
        const bool io_error = std::ferror(f) != 0;
        dos_safe_discard(sf);
        return io_error ? SaveOutcome::WRITE_FAILED : SaveOutcome::REFUSED;
    }
    if (dos_safe_commit(sf) != 0) {
        restore(doc, before);
        return SaveOutcome::NOT_COMMITTED;
    }
    return SaveOutcome::WRITTEN;
}
