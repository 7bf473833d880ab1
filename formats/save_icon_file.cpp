// Saving a document: the writer of the format chosen, then, only once the
// whole file has been written, the document takes the file's name and format.
#include <cstdio>
#include <cstring>

#include "documents/doc_store.h"
#include "doc_windows/doc_window.h"
#include "formats/save_icon_file.h"
#include "formats/icon_writers.h"
#include "base/windows_util.h"

int16_t save_icon_file(int16_t doc, FILE* f, int16_t format, const char* name) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use || f == nullptr || name == nullptr) return -1;
    DOCWIN& d = doc_win[doc];
    // The title must hold " name " whole, or a later Save would write to a
    // shortened name: such a name is refused before anything is written.
    if (std::strlen(name) > sizeof d.title - 3) return -1;
    if (format == -1) format = d.format;

    int16_t result;
    switch (format) {
    case FMT_DESKTOP: result = write_desktop_icons(doc, f); break;
    case FMT_ICO: result = write_ico_file(doc, f); break;
    case FMT_RCS: result = write_rcs_icons(doc, f); break;
    default: result = -1; break;
    }
    if (result < 0) return result;
    // The stream's own buffer too: a document takes the name of a file only
    // once the system has accepted every byte of it.
    if (std::fflush(f) != 0 || std::ferror(f) != 0) return -1;

    std::snprintf(d.title, sizeof d.title, " %s ", name);
    d.format = format;
    if (d.handle != -1) {
        // The window shows the title from the record; the frame is told anew.
        wind_set_str(d.handle, WF_NAME, d.title);
        doc_show_info(doc);
        post_redraw(d.handle, d.work);
    }
    return 0;
}
