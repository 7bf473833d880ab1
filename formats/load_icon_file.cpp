// Loading one icon file into a new document with its window.
#include "formats/load_icon_file.h"

#include <cstring>

#include "documents/doc_store.h"
#include "documents/doc_window.h"
#include "formats/read_icon_file.h"
#include "formats/validate_doc.h"

namespace {

int16_t give_up(int16_t doc, FILE* f) {
    if (doc >= 0) doc_free(doc);
    std::fclose(f);
    return -1;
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

    if (read_icon_file(doc, f) != 0) return give_up(doc, f);
    // The readers only fill the store; the grid and the check come once it is whole.
    doc_layout(doc);
    validate_doc(doc, read_icon_label(d->format));
    std::fclose(f);
    return 0;
}
