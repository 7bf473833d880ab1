// Windows ICO files written from any document: every icon becomes one
// 2-colour image, in document order, sized as the icon is.
#include <initializer_list>

#include "documents/doc_store.h"
#include "formats/byte_sink.h"
#include "formats/icon_readers.h"
#include "formats/icon_planes.h"
#include "formats/icon_writers.h"

namespace {

constexpr int ICO_DIR_HEAD = 6;
constexpr int ICO_DIR_ENTRY = 16;
constexpr uint8_t ICO_MONO_COLOURS = 2;
// The directory has one byte for each side, 0 standing for 256.
constexpr int16_t ICO_MAX_SIDE = 256;
// Palette entries 0 and 1 (blue, green, red, reserved): black and white.
constexpr uint8_t MONO_PALETTE[8] = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00};

struct ImageSize {
    int32_t plane_row = 0;  // rb: bytes of a standard-form plane row
    int32_t file_row = 0;   // fr: bytes of a 1-bit file row
    int32_t bitmap = 0;     // P = fr x H: one of the two bitmaps
};

// P is kept in 32 bits: a tall icon's bitmap of 32768 bytes or more would
// otherwise turn into a negative size in the directory and the header.
ImageSize size_of(const ICONBLK& ib) {
    ImageSize s;
    s.plane_row = ((int32_t(ib.ib_wicon) + 15) / 16) * 2;
    s.file_row = ((int32_t(ib.ib_wicon) + 31) / 32) * 4;
    s.bitmap = s.file_row * ib.ib_hicon;
    return s;
}

uint32_t image_bytes(const ImageSize& s) { return uint32_t(2 * s.bitmap + ICO_MONO_HEAD); }

void put_entry(ByteSink& out, const ICONBLK& ib, uint32_t bytes, uint32_t at) {
    // Sides up to 256 only reach here: 256 becomes the format's 0.
    out.put(uint8_t(ib.ib_wicon == ICO_MAX_SIDE ? 0 : ib.ib_wicon));
    out.put(uint8_t(ib.ib_hicon == ICO_MAX_SIDE ? 0 : ib.ib_hicon));
    out.put(ICO_MONO_COLOURS);
    out.put(0);
    out.put16(0);  // planes
    out.put16(0);  // bits per pixel
    out.put32(bytes);
    out.put32(at);
}

void put_header(ByteSink& out, const ICONBLK& ib, const ImageSize& s) {
    out.put32(ICO_INFO_BYTES);
    out.put32(uint32_t(int32_t(ib.ib_wicon)));
    out.put32(uint32_t(2 * int32_t(ib.ib_hicon)));
    out.put16(1);  // planes
    out.put16(1);  // bits per pixel
    out.put32(0);  // no compression
    out.put32(uint32_t(s.bitmap));
    for (int i = 0; i < 4; ++i) out.put32(0);  // resolutions, colours used, important colours
    out.put_bytes(MONO_PALETTE, sizeof MONO_PALETTE);
}

// A bitmap bottom row first. File byte j of a row is plane byte (j XOR 1), the
// two bytes of each standard-form word in file order; bytes past the plane row
// are 0. `colour` picks the colour bitmap (mask XOR data: black where both are
// set, white for mask alone) over the transparency bitmap (NOT mask).
void put_bitmap(ByteSink& out, const uint8_t* mask, const uint8_t* data, const ImageSize& s, int16_t h, bool colour) {
    for (int32_t r = h - 1; r >= 0; --r) {
        const uint8_t* m = mask + r * s.plane_row;
        const uint8_t* d = data + r * s.plane_row;
        for (int32_t j = 0; j < s.file_row; ++j) {
            const int32_t b = j ^ 1;
            if (b >= s.plane_row) out.put(0);
            else out.put(colour ? uint8_t(m[b] ^ d[b]) : uint8_t(~m[b]));
        }
    }
}

bool valid_doc(int16_t doc) { return doc >= 0 && doc < MAX_DOCS && doc_win[doc].in_use; }

}  // namespace

int16_t write_ico_image(FILE* f, const ICONBLK* ib, int16_t index, DOCWIN* d) {
    if (ib == nullptr || d == nullptr) return -1;
    const ImageSize s = size_of(*ib);
    // The planes read must be the stored icon's, whole.
    if (stored_plane_bytes(*d, index) != s.plane_row * ib->ib_hicon) return -1;
    ByteSink out(f);
    put_header(out, *ib, s);
    {
        const StandardFormIcon icon(*d, index);
        put_bitmap(out, icon.mask(), icon.data(), s, ib->ib_hicon, true);
        put_bitmap(out, icon.mask(), icon.data(), s, ib->ib_hicon, false);
    }
    return out.finish() ? 0 : -1;
}

FileFault ico_refusal(int16_t doc) {
    if (!valid_doc(doc)) return FILE_FAILED;
    const DOCWIN& d = doc_win[doc];
    for (int i = 0; i < d.icon_count; ++i)
        if (stored_plane_bytes(d, i) < 0) return FILE_FAILED;
    for (int i = 0; i < d.icon_count; ++i)
        if (d.icons[i].ib_wicon > ICO_MAX_SIDE || d.icons[i].ib_hicon > ICO_MAX_SIDE) return FILE_ICO_TOO_BIG;
    return FILE_OK;
}

FileFault write_ico_file(int16_t doc, FILE* f) {
    // Every icon is checked before the first byte, so that a refusal leaves an empty file.
    if (const FileFault refused = ico_refusal(doc); refused != FILE_OK) return refused;
    DOCWIN& d = doc_win[doc];
    const uint16_t count = d.icon_count;

    ByteSink out(f);
    out.put16(0);  // reserved
    out.put16(1);  // an icon file
    out.put16(count);
    uint32_t at = ICO_DIR_HEAD + uint32_t(ICO_DIR_ENTRY) * count;
    for (int i = 0; i < count; ++i) {
        const uint32_t bytes = image_bytes(size_of(d.icons[i]));
        put_entry(out, d.icons[i], bytes, at);
        at += bytes;
    }
    if (!out.finish()) return FILE_FAILED;
    for (int i = 0; i < count; ++i) {
        const ICONBLK copy = d.icons[i];
        if (write_ico_image(f, &copy, int16_t(i), &d) != 0) return FILE_FAILED;
    }
    return FILE_OK;
}
