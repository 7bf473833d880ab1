// Windows ICO files: every 2-colour and 16-colour image becomes one icon.

#include <cstring>

#include "documents/doc_store.h"
#include "formats/dither_row.h"
#include "formats/icon_readers.h"
#include "formats/le_bytes.h"
#include "formats/rcs_lines.h"
#include "formats/stream_bytes.h"
#include "base/memory.h"

// 63 plus the 8 x 8 Bayer index: a pixel of lightness L is set where the
// index is above L.
const uint16_t dither_matrix[8][8] = {
    {63, 95, 71, 103, 65, 97, 73, 105},   {111, 79, 119, 87, 113, 81, 121, 89},
    {75, 107, 67, 99, 77, 109, 69, 101},  {123, 91, 115, 83, 125, 93, 117, 85},
    {66, 98, 74, 106, 64, 96, 72, 104},   {114, 82, 122, 90, 112, 80, 120, 88},
    {78, 110, 70, 102, 76, 108, 68, 100}, {126, 94, 118, 86, 124, 92, 116, 84},
};

namespace {

constexpr int ICO_DIR_HEAD = 6;
constexpr int ICO_DIR_ENTRY = 16;

// Bytes of one row of each bitmap in the file: 4 bits a pixel for the
// colours, 1 bit for the monochrome and transparency bitmaps, rows padded to
// whole 32-bit words.
int32_t colour_row_bytes(int32_t w) { return ((w + 7) / 8) * 4; }
int32_t bit_row_bytes(int32_t w) { return ((w + 31) / 32) * 4; }

struct Planes {
    int16_t w = 0, h = 0, rb = 0;
    uint8_t* data = nullptr;
    uint8_t* mask = nullptr;
};

void free_planes(Planes& p) {
    if (p.data) mem_free(p.data);
    if (p.mask) mem_free(p.mask);
    p.data = p.mask = nullptr;
}

// Checks the image header against the template's directory size and makes
// two zeroed planes of that size.
int16_t start_image(const uint8_t* head, const ICONBLK* ib, Planes& p) {
    const int32_t w = le_i32(head + 4), h = le_i32(head + 8) / 2;
    if (w != ib->ib_wicon || h != ib->ib_hicon) return ICO_SKIP;
    // Run-length compressed bitmaps read as plain rows would make a picture of noise.
    if (le_i32(head + 16) != 0) return ICO_SKIP;
    p.w = int16_t(w);
    p.h = int16_t(h);
    p.rb = int16_t(((w + 15) / 16) * 2);
    const size_t bytes = size_t(p.rb) * size_t(p.h);
    p.data = static_cast<uint8_t*>(mem_alloc(bytes));
    p.mask = static_cast<uint8_t*>(mem_alloc(bytes));
    if (p.data == nullptr || p.mask == nullptr) {
        free_planes(p);
        return -1;
    }
    std::memset(p.data, 0, bytes);
    std::memset(p.mask, 0, bytes);
    return 0;
}

// A 1-bit bitmap, bottom row first: file byte j of a row goes to plane byte
// (j XOR 1), which makes each byte pair one little-endian word; bytes that
// fall outside the plane row are read and dropped. A missing byte at the end
// of the file counts as FF.
void read_one_bit(StreamBytes& in, const Planes& p, uint8_t* plane) {
    const int32_t row_bytes = bit_row_bytes(p.w);
    for (int32_t y = p.h - 1; y >= 0; --y) {
        uint8_t* out = plane + y * p.rb;
        for (int32_t j = 0; j < row_bytes; j += 4) {
            const uint8_t* q = in.take(4);
            if (j + 4 <= p.rb) {
                const uint8_t swapped[4] = {q[1], q[0], q[3], q[2]};
                std::memcpy(out + j, swapped, 4);
                continue;
            }
            for (int32_t t = 0; t < 4; ++t)
                if (((j + t) ^ 1) < p.rb) out[(j + t) ^ 1] = q[t];
        }
    }
}

// For each lightness 0-63 and row phase of the threshold table, the pixels
// of eight columns that are set (bit 7 the first column). Each pixel of a
// pair meets the threshold of its neighbour's column (the right pixel is
// dithered first), so column j takes the threshold of column j XOR 1.
struct DitherRows {
    uint8_t bits[64][8];
    DitherRows() {
        for (int light = 0; light < 64; ++light)
            for (int y = 0; y < 8; ++y) {
                uint8_t b = 0;
                for (int j = 0; j < 8; ++j)
                    if (dither_matrix[y][j ^ 1] >= 64 + light) b = uint8_t(b | (0x80 >> j));
                bits[light][y] = b;
            }
    }
};

void finish(ICONBLK* ib, Planes& p) {
    ib->ib_pdata = reinterpret_cast<int16_t*>(p.data);
    ib->ib_pmask = reinterpret_cast<int16_t*>(p.mask);
}

}  // namespace

int16_t dither_bit(const uint8_t* head, int16_t index, int16_t y, int16_t column) {
    const uint8_t* rgb = head + ICO_INFO_BYTES + 4 * (index & 15);
    const uint16_t light = uint16_t((3 * rgb[0] + 3 * rgb[1] + 2 * rgb[2]) >> 5);
    return dither_matrix[y & 7][column & 7] >= 64 + light ? 1 : 0;
}

int16_t read_ico_mono(FILE* f, ICONBLK* ib) {
    uint8_t head[ICO_MONO_HEAD];
    if (std::fread(head, 1, sizeof head, f) != sizeof head) return -1;
    Planes p;
    if (const int16_t r = start_image(head, ib, p); r != 0) return r;
    StreamBytes in(f, 2 * size_t(bit_row_bytes(p.w)) * size_t(p.h));
    read_one_bit(in, p, p.data);
    read_one_bit(in, p, p.mask);
    // Colour index 0 is black (data set), 1 white; transparent pixels have no mask.
    const size_t bytes = size_t(p.rb) * size_t(p.h);
    for (size_t i = 0; i < bytes; ++i) {
        const uint8_t a = p.mask[i], k = p.data[i];
        p.mask[i] = uint8_t(~a);
        p.data[i] = uint8_t(~k ^ a);
    }
    finish(ib, p);
    return 0;
}

int16_t read_ico_16colour(FILE* f, ICONBLK* ib) {
    uint8_t head[ICO_16_HEAD];
    if (std::fread(head, 1, sizeof head, f) != sizeof head) return -1;
    Planes p;
    if (const int16_t r = start_image(head, ib, p); r != 0) return r;
    const int32_t row_bytes = colour_row_bytes(p.w);
    StreamBytes in(f, (size_t(row_bytes) + size_t(bit_row_bytes(p.w))) * size_t(p.h));
    // The set pixels of each palette colour in each row phase, from its lightness.
    static const DitherRows rows;
    uint8_t set[8][16];
    for (int i = 0; i < 16; ++i) {
        const uint8_t* rgb = head + ICO_INFO_BYTES + 4 * i;
        const int light = (3 * rgb[0] + 3 * rgb[1] + 2 * rgb[2]) >> 5;
        for (int y = 0; y < 8; ++y) set[y][i] = rows.bits[light][y];
    }
    // Rows go in parts of 64 file bytes; a row's plane bytes always fit the
    // plane row, which is padded to whole words.
    const int32_t groups = row_bytes / 4;
    constexpr int32_t PART = 16;
    for (int32_t y = p.h - 1; y >= 0; --y) {
        uint8_t* plane_row = p.data + y * p.rb;
        for (int32_t g = 0; g < groups; g += PART) {
            const int32_t n = groups - g < PART ? groups - g : PART;
            dither_row(in.take(size_t(4 * n)), n, set[y & 7], plane_row + g);
        }
    }
    read_one_bit(in, p, p.mask);
    const size_t bytes = size_t(p.rb) * size_t(p.h);
    for (size_t i = 0; i < bytes; ++i) {
        const uint8_t a = p.mask[i];
        p.mask[i] = uint8_t(~a);
        p.data[i] = uint8_t(p.data[i] & ~a);
    }
    finish(ib, p);
    return 0;
}

FileFault read_ico_file(int16_t doc, FILE* f) {
    uint8_t head[ICO_DIR_HEAD];
    if (std::fread(head, 1, sizeof head, f) != sizeof head) return FILE_FAILED;
    const int16_t count = le_i16(head + 4);

    int16_t image_no = 1;
    for (int32_t e = 0; e < count; ++e) {
        uint8_t entry[ICO_DIR_ENTRY];
        if (std::fseek(f, ICO_DIR_HEAD + long(e) * ICO_DIR_ENTRY, SEEK_SET) != 0) return FILE_FAILED;
        if (std::fread(entry, 1, sizeof entry, f) != sizeof entry) return FILE_FAILED;
        // A size byte is unsigned, and 0 stands for 256.
        const int16_t bw = entry[0] == 0 ? 256 : entry[0], bh = entry[1] == 0 ? 256 : entry[1];
        const uint8_t colours = entry[2];
        if (colours != 2 && colours != 16) continue;
        // The store keeps whole-word rows only: other images are skipped.
        if (doc_plane_bytes(bw, bh) < 0) continue;

        // The same template as an icon source's: neither format has more to say.
        ICONBLK ib = rcs_template(bw, bh, caption_buf);
        if (std::fseek(f, long(le_u32(entry + 12)), SEEK_SET) != 0) return FILE_FAILED;
        const int16_t r = colours == 2 ? read_ico_mono(f, &ib) : read_ico_16colour(f, &ib);
        if (r == ICO_SKIP) continue;
        if (r != 0) return FILE_FAILED;
        const MemBlock<int16_t> data(ib.ib_pdata), mask(ib.ib_pmask);

        std::snprintf(caption_buf, CAPTION_BUF_SIZE, "Icon %d", int(image_no));
        ++image_no;
        if (const FileFault added = store_fault(doc_add_icon(doc, &ib)); added != FILE_OK) return added;
    }
    if (image_no == 1) return FILE_NO_ICO_IMAGE;
    doc_win[doc].format = FMT_ICO;
    return FILE_OK;
}
