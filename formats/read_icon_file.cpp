// The kind of an icon file is told by its content: a PNG by its signature, an
// RCS source by its marker line, ICO by its first two words, a resource file
// by a header that fits it; any other file is taken for a desktop icon file.
#include "formats/read_icon_file.h"

#include "documents/doc_store.h"
#include "formats/icon_readers.h"
#include "formats/le_bytes.h"
#include "formats/png_file.h"
#include "formats/rcs_lines.h"
#include "formats/rsc_reader.h"
#include "formats/stream_window.h"

namespace {

// The stream is left at its start.
IconFileKind kind_of(FILE* f, const uint8_t* head, size_t head_bytes) {
    if (png_signature(head, head_bytes)) return IconFileKind::PNG;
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
    case IconFileKind::PNG: return "Load PNG file";
    default: return "Load ICN file";
    }
}

FileFault read_icon_file(int16_t doc, FILE* f, IconFileKind* kind, SkippedImages* skipped) {
    if (skipped != nullptr) *skipped = SkippedImages{};
    uint8_t head[RSC_HEADER_BYTES];
    const size_t got = std::fread(head, 1, sizeof head, f);
    if (got < 4) return FILE_FAILED;
    std::rewind(f);
    const IconFileKind k = kind_of(f, head, got);
    if (kind != nullptr) *kind = k;
    switch (k) {
    case IconFileKind::RCS: return read_rcs_counting(doc, f, skipped);
    case IconFileKind::ICO: return read_ico_images(doc, f, skipped);
    case IconFileKind::RSC: return read_rsc_file(doc, f);
    case IconFileKind::PNG: return read_png_icon(doc, f);
    default: return read_desktop_icons(doc, f);
    }
}

FileFault read_new_doc(FILE* f, int16_t* doc, IconFileKind* kind, SkippedImages* skipped) {
    if (skipped != nullptr) *skipped = SkippedImages{};
    *doc = doc_alloc();
    if (*doc < 0) return FILE_NO_SLOT;
    const FileFault fault = read_icon_file(*doc, f, kind, skipped);
    if (fault != FILE_OK) {
        doc_free(*doc);
        *doc = -1;
    }
    return fault;
}
