// Loading one icon file into a new document, its format told by its content.
#include "formats/load_icon_file.h"

#include <cstring>

#include "documents/doc_store.h"
#include "documents/doc_window.h"
#include "formats/icon_readers.h"
#include "formats/le_bytes.h"
#include "formats/rcs_lines.h"
#include "formats/rsc_reader.h"
#include "formats/stream_window.h"
#include "formats/validate_doc.h"
#include "shell/windows_util.h"

namespace {

constexpr char UNTITLED[] = " Untitled ";

// A reader and what the consistency log says was being done when a
// document it loaded fails its check.
struct Reader {
    int16_t (*read)(int16_t doc, FILE* f);
    const char* label;
};
constexpr Reader RCS_READER{read_rcs_source, "Load RCS ICN file"};
constexpr Reader ICO_READER{read_ico_file, "Load ICO file"};
constexpr Reader RSC_READER{read_rsc_file, "Load RSC file"};
constexpr Reader DESKTOP_READER{read_desktop_icons, "Load ICN file"};

// The format by content: RCS source by its marker line, ICO by its first
// two words, a resource file by a header that fits it; any other file is
// taken for a desktop icon file. The stream is left at its start.
Reader choose_reader(FILE* f, const uint8_t* head, size_t head_bytes) {
    if (rcs_marked(f)) return RCS_READER;
    if (le_u16(head) == 0 && le_u16(head + 2) == 1) return ICO_READER;
    if (rsc_sniff(head, head_bytes, stream_size(f)) != RSC_NOT_RESOURCE) return RSC_READER;
    return DESKTOP_READER;
}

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

    uint8_t head[RSC_HEADER_BYTES];
    const size_t got = std::fread(head, 1, sizeof head, f);
    if (got < 4) return give_up(doc, f);
    std::rewind(f);
    const Reader reader = choose_reader(f, head, got);
    if (reader.read(doc, f) != 0) return give_up(doc, f);
    if (reader.read == RSC_READER.read) make_untitled(doc);
    // The readers only fill the store; the grid and the check come once it is whole.
    doc_layout(doc);
    validate_doc(doc, reader.label);
    std::fclose(f);
    return 0;
}
