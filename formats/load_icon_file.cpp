// Loading one icon file into a new document, its format told by its content.
#include "formats/load_icon_file.h"

#include <cstring>

#include "documents/doc_store.h"
#include "documents/doc_window.h"
#include "formats/icon_readers.h"
#include "formats/validate_doc.h"
#include "formats/le_bytes.h"

namespace {

constexpr int PROBE_LINE = 50;
constexpr char RCS_MARK[] = "/* GEM Icon Definition: */";

// What the consistency log says was being done when a loaded document fails its check.
const char* load_label(int16_t format) {
    switch (format) {
    case FMT_DESKTOP: return "Load ICN file";
    case FMT_ICO: return "Load ICO file";
    default: return "Load RCS ICN file";
    }
}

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

    uint8_t words[4];
    if (std::fread(words, 2, 2, f) != 2) return give_up(doc, f);
    char line[PROBE_LINE] = "";
    std::rewind(f);
    if (std::fgets(line, sizeof line, f) == nullptr) line[0] = '\0';
    std::rewind(f);

    int16_t failed;
    if (std::strncmp(line, RCS_MARK, sizeof RCS_MARK - 1) == 0)
        failed = read_rcs_icon(doc, f);
    else if (le_u16(words) == 0 && le_u16(words + 2) == 1)
        failed = read_ico_file(doc, f);
    else
        failed = read_desktop_icons(doc, f);
    if (failed != 0) return give_up(doc, f);
    // The readers only fill the store; the grid and the check come once it is whole.
    doc_layout(doc);
    validate_doc(doc, load_label(d->format));
    std::fclose(f);
    return 0;
}
