// Loading one icon file into a new document with its window: the file is
// read first, and only a document read whole gets a window.
#include "shell/load_icon_file.h"

#include <cstring>
#include <new>

#include "documents/doc_store.h"
#include "doc_windows/doc_window.h"
#include "formats/read_icon_file.h"
#include "formats/validate_doc.h"
#include "shell/file_alerts.h"

namespace {

// Reads the stream into a new document (in *doc) and opens its window: 0,
// or -1 with the document, if one is left, for the caller to release.
int16_t read_and_show(const char* name, FILE* f, int16_t* doc) {
    IconFileKind kind = IconFileKind::DESKTOP;
    SkippedImages skipped;
    if (const FileFault fault = read_new_doc(f, doc, &kind, &skipped); fault != FILE_OK) {
        alert_read_fault(fault, skipped, name);
        return -1;
    }
    DOCWIN* d = &doc_win[*doc];
    // A collection read from a resource file or a picture has no file of its
    // own to be saved to: like a new one, it is untitled until Save as names it.
    if (kind != IconFileKind::RSC && kind != IconFileKind::PNG) std::snprintf(d->path, sizeof d->path, "%s", name);
    if (doc_open_window(*doc) != 0) return -1;
    // The readers only fill the store; the grid and the check come once it is whole.
    doc_layout(*doc);
    validate_doc(*doc, read_icon_label(kind));
    // Over the window, which shows what was read.
    alert_skipped_images(skipped, name);
    return 0;
}

}  // namespace

int16_t load_icon_file(const char* name, FILE* f) {
    int16_t doc = -1;
    int16_t result = -1;
    // The path holds the name whole: a cut name would make Save write elsewhere.
    if (std::strlen(name) < sizeof(DOCWIN::path)) {
        try {
            result = read_and_show(name, f, &doc);
        } catch (const std::bad_alloc&) {
            // Memory ran out where the window system or the library wanted
            // some: the same end as a reader's allocation failing, with no alert.
            result = -1;
        }
    }
    std::fclose(f);
    if (result != 0) doc_free(doc);
    return result;
}
