// Saving a document: the writer of the format chosen, then, only once the
// whole file has been written, the document takes the file's name and format.
#include <cstdio>
#include <cstring>

#include "documents/doc_store.h"
#include "formats/save_icon_file.h"
#include "formats/icon_writers.h"

FileFault save_icon_file(int16_t doc, FILE* f, int16_t format, const char* name, bool several_into_rcs) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use || f == nullptr || name == nullptr) return FILE_FAILED;
    DOCWIN& d = doc_win[doc];
    // The path must hold the name whole, or a later Save would write to a
    // shortened name: such a name is refused before anything is written.
    if (std::strlen(name) >= sizeof d.path) return FILE_FAILED;
    if (format == -1) format = d.format;

    FileFault result;
    switch (format) {
    case FMT_DESKTOP: result = write_desktop_icons(doc, f); break;
    case FMT_ICO: result = write_ico_file(doc, f); break;
    case FMT_RCS: result = several_into_rcs ? write_rcs_definitions(doc, f) : write_rcs_icons(doc, f); break;
    default: result = FILE_FAILED; break;
    }
    if (result != FILE_OK) return result;
    // The stream's own buffer too: a document takes the name of a file only
    // once the system has accepted every byte of it.
    if (std::fflush(f) != 0 || std::ferror(f) != 0) return FILE_FAILED;

    // The window, if any, is told by whoever saved: its title comes from the path.
    std::snprintf(d.path, sizeof d.path, "%s", name);
    d.format = format;
    return FILE_OK;
}

FileFault save_refusal(int16_t doc, int16_t format) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use) return FILE_FAILED;
    if (format == -1) format = doc_win[doc].format;
    switch (format) {
    case FMT_DESKTOP: return desktop_refusal(doc);
    case FMT_ICO: return ico_refusal(doc);
    case FMT_RCS: return rcs_refusal(doc);
    default: return FILE_FAILED;
    }
}
