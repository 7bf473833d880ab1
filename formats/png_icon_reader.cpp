// A PNG file opened as a collection of one icon: the picture as --import-png
// reads it (less than half opaque is clear; of the rest, dark pixels are data
// and mask, light ones mask alone), up to the largest icon the store holds.
#include <new>
#include <vector>

#include "documents/doc_store.h"
#include "formats/icon_pixels.h"
#include "formats/icon_readers.h"
#include "formats/png_file.h"
#include "formats/rcs_lines.h"

namespace {

// Rows of icons are whole 16-bit words: the picture is padded on the right.
int16_t padded_width(uint32_t w) { return int16_t((w + 15) / 16 * 16); }

// Asked before any pixel is decoded, so that a huge header costs nothing.
bool store_holds(uint32_t w, uint32_t h) {
    return w >= 1 && h >= 1 && w <= uint32_t(INT16_MAX - 15) && h <= uint32_t(INT16_MAX) &&
           doc_plane_bytes(padded_width(w), int16_t(h)) >= 0;
}

}  // namespace

FileFault read_png_icon(int16_t doc, FILE* f) {
    RgbaImage pic;
    switch (png_read_picture(f, store_holds, pic)) {
    case PngFault::NONE: break;
    case PngFault::SIZE: return FILE_PNG_SIZE;
    case PngFault::NOT_PNG:
    case PngFault::DAMAGED: return FILE_PNG_DAMAGED;
    default: return FILE_FAILED;
    }
    const int16_t w = padded_width(uint32_t(pic.width)), h = int16_t(pic.height);
    const size_t plane = size_t(plane_row_bytes(w)) * size_t(h);
    std::vector<uint8_t> mask, data;
    try {
        mask.resize(plane);
        data.resize(plane);
    } catch (const std::bad_alloc&) {
        return FILE_FAILED;
    }
    rgba_to_icon(pic.pixels.data(), pic.width, pic.height, w, mask.data(), data.data());

    std::snprintf(caption_buf, CAPTION_BUF_SIZE, "Icon 1");
    ICONBLK ib = rcs_template(w, h, caption_buf);
    ib.ib_pmask = reinterpret_cast<int16_t*>(mask.data());
    ib.ib_pdata = reinterpret_cast<int16_t*>(data.data());
    if (const FileFault added = store_fault(doc_add_icon(doc, &ib)); added != FILE_OK) return added;
    // No file of the formats TAMBEX writes: Save asks for one.
    doc_win[doc].format = FMT_NONE;
    return FILE_OK;
}
