// Loading one icon file into a new document with its window.
#include "formats/load_icon_file.h"

#include <cstring>

#include "documents/doc_store.h"
#include "documents/doc_window.h"
#include "formats/read_icon_file.h"
#include "formats/validate_doc.h"
#include "shell/windows_util.h"

namespace {

constexpr char UNTITLED[] = " Untitled ";

int16_t give_up(int16_t doc, FILE* f) {
    if (doc >= 0) doc_free(doc);
    std::fclose(f);
    return -1;
}

// A collection read from a resource file has no file of its own to be saved
// to: like a new one, it is untitled until Save as names it.
void make_untitled(int16_t doc) {
    DOCWIN* d = &doc_win[doc];
    std::snprintf(d->title, sizeof d->title, "%s", UNTITLED);
    if (d->handle != -1) wind_set_str(d->handle, WF_NAME, d->title);
}

}  // namespace

int16_t load_icon_file(const char* name, FILE* f) {
    // The title holds " name " whole: a cut name would make Save write elsewhere.
    if (std::strlen(name) > sizeof(DOCWIN::title) - 3) return give_up(-1, f);
    const int16_t doc = doc_alloc();
    if (doc < 0) return give_up(-1, f);
    DOCWIN* d = &doc_win[doc];
    std::snprintf(d->title, sizeof d->title, " %s ", name);
    if (doc_open_window(doc) != 0) return give_up(doc, f);

    IconFileKind kind = IconFileKind::DESKTOP;
    if (read_icon_file(doc, f, &kind) != 0) return give_up(doc, f);
    if (kind == IconFileKind::RSC) make_untitled(doc);
    // The readers only fill the store; the grid and the check come once it is whole.
    doc_layout(doc);
    validate_doc(doc, read_icon_label(kind));
    std::fclose(f);
    return 0;
}
