// The kind of an icon file is told by its content: an RCS source by its marker
// line, ICO by its first two words, a resource file by a header that fits it;
// any other file is taken for a desktop icon file.
#include "formats/read_icon_file.h"

#include "formats/icon_readers.h"
#include "formats/le_bytes.h"
#include "formats/rcs_lines.h"
#include "formats/rsc_reader.h"
#include "formats/stream_window.h"

namespace {

// The stream is left at its start.
IconFileKind kind_of(FILE* f, const uint8_t* head, size_t head_bytes) {
    if (rcs_marked(f)) return IconFileKind::RCS;
    if (le_u16(head) == 0 && le_u16(head + 2) == 1) return IconFileKind::ICO;
    if (rsc_sniff(head, head_bytes, stream_size(f)) != RSC_NOT_RESOURCE) return IconFileKind::RSC;
    return IconFileKind::DESKTOP;
}

}  // namespace

const char* read_icon_label(IconFileKind kind) {
    switch (kind) {
    case IconFileKind::RCS: return "Load RCS ICN file";
    case IconFileKind::ICO: return "Load ICO file";
    case IconFileKind::RSC: return "Load RSC file";
    default: return "Load ICN file";
    }
}

int16_t read_icon_file(int16_t doc, FILE* f, IconFileKind* kind) {
    uint8_t head[RSC_HEADER_BYTES];
    const size_t got = std::fread(head, 1, sizeof head, f);
    if (got < 4) return -1;
    std::rewind(f);
    const IconFileKind k = kind_of(f, head, got);
    if (kind != nullptr) *kind = k;
    int16_t r;
    switch (k) {
    case IconFileKind::RCS: r = read_rcs_source(doc, f); break;
    case IconFileKind::ICO: r = read_ico_file(doc, f); break;
    case IconFileKind::RSC: r = read_rsc_file(doc, f); break;
    default: r = read_desktop_icons(doc, f); break;
    }
    return r == 0 ? 0 : -1;
}
