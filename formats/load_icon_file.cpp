// Loading one icon file into a new document with its window.
#include "formats/load_icon_file.h"

#include <cstring>
#include <new>

#include "documents/doc_store.h"
#include "doc_windows/doc_window.h"
#include "formats/read_icon_file.h"
#include "formats/validate_doc.h"
#include "base/windows_util.h"

namespace {

constexpr char UNTITLED[] = " Untitled ";

// A collection read from a resource file has no file of its own to be saved
// to: like a new one, it is untitled until Save as names it.
void make_untitled(int16_t doc) {
    DOCWIN* d = &doc_win[doc];
    std::snprintf(d->title, sizeof d->title, "%s", UNTITLED);
    if (d->handle != -1) wind_set_str(d->handle, WF_NAME, d->title);
}

// Claims a slot (in *doc) and fills it from the stream: 0, or -1 with the
// slot, if one was claimed, left to the caller to release.
int16_t fill_new_doc(const char* name, FILE* f, int16_t* doc) {
    *doc = doc_alloc();
    if (*doc < 0) return -1;
    DOCWIN* d = &doc_win[*doc];
    std::snprintf(d->title, sizeof d->title, " %s ", name);
    if (doc_open_window(*doc) != 0) return -1;

    IconFileKind kind = IconFileKind::DESKTOP;
    if (read_icon_file(*doc, f, &kind) != 0) return -1;
    if (kind == IconFileKind::RSC) make_untitled(*doc);
    // The readers only fill the store; the grid and the check come once it is whole.
    doc_layout(*doc);
    validate_doc(*doc, read_icon_label(kind));
    return 0;
}

}  // namespace

int16_t load_icon_file(const char* name, FILE* f) {
    int16_t doc = -1;
    int16_t result = -1;
    // The title holds " name " whole: a cut name would make Save write elsewhere.
    if (std::strlen(name) <= sizeof(DOCWIN::title) - 3) {
        try {
            result = fill_new_doc(name, f, &doc);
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
