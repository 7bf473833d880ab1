// Windows ICO files: every image of a depth this reader knows, bitmap or PNG,
// becomes one icon; the others are counted as skipped, by why.

#include <cstring>
#include <new>
#include <vector>

#include "documents/doc_store.h"
#include "formats/dither_row.h"
#include "formats/icon_readers.h"
#include "formats/le_bytes.h"
#include "formats/png_file.h"
#include "formats/rcs_lines.h"
#include "formats/stream_bytes.h"
#include "base/memory.h"

// 63 plus the 8 x 8 Bayer index: a pixel of lightness L is set where the
// index is above L.
const uint16_t dither_matrix[8][8] = {
    {63, 95, 71, 103, 65, 97, 73, 105},   {111, 79, 119, 87, 113, 81, 121, 89}, {75, 107, 67, 99, 77, 109, 69, 101},
    {123, 91, 115, 83, 125, 93, 117, 85}, {66, 98, 74, 106, 64, 96, 72, 104},   {114, 82, 122, 90, 112, 80, 120, 88},
    {78, 110, 70, 102, 76, 108, 68, 100}, {126, 94, 118, 86, 124, 92, 116, 84},
};

namespace {

constexpr int ICO_DIR_HEAD = 6;
constexpr int ICO_DIR_ENTRY = 16;
// Headers longer than the 40 bytes read here (the later versions of the
// bitmap header) are passed over; none is longer than this.
constexpr uint32_t LONGEST_HEAD = 124;

// Bytes of one row of a bitmap of `bits` a pixel, padded to whole 32-bit words.
int32_t file_row_bytes(int32_t w, int32_t bits) { return ((w * bits + 31) / 32) * 4; }
int32_t bit_row_bytes(int32_t w) { return file_row_bytes(w, 1); }

struct Planes {
    int16_t w = 0, h = 0, rb = 0;
    uint8_t* data = nullptr;
    uint8_t* mask = nullptr;

    size_t bytes() const { return size_t(rb) * size_t(h); }
};

void free_planes(Planes& p) {
    if (p.data) mem_free(p.data);
    if (p.mask) mem_free(p.mask);
    p.data = p.mask = nullptr;
}

// Two zeroed planes of the template's size: 0, or -1 when memory runs out.
int16_t start_planes(const ICONBLK* ib, Planes& p) {
    p.w = ib->ib_wicon;
    p.h = ib->ib_hicon;
    p.rb = int16_t(((p.w + 15) / 16) * 2);
    p.data = static_cast<uint8_t*>(mem_alloc(p.bytes()));
    p.mask = static_cast<uint8_t*>(mem_alloc(p.bytes()));
    if (p.data == nullptr || p.mask == nullptr) {
        free_planes(p);
        return -1;
    }
    std::memset(p.data, 0, p.bytes());
    std::memset(p.mask, 0, p.bytes());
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

// The AND bitmap that follows the pixels as the mask plane (set = part of
// the icon), with the data cleared where the icon is transparent.
void read_and_mask(FILE* f, Planes& p) {
    StreamBytes in(f, size_t(bit_row_bytes(p.w)) * size_t(p.h));
    read_one_bit(in, p, p.mask);
    for (size_t i = 0; i < p.bytes(); ++i) {
        p.mask[i] = uint8_t(~p.mask[i]);
        p.data[i] = uint8_t(p.data[i] & p.mask[i]);
    }
}

// For each row phase of the threshold table and lightness 0-63, the pixels
// of eight columns that are set (bit 7 the first column). Each pixel of a
// pair meets the threshold of its neighbour's column (the right pixel is
// dithered first), so column j takes the threshold of column j XOR 1.
struct DitherRows {
    uint8_t bits[8][64];
    DitherRows() {
        for (int y = 0; y < 8; ++y)
            for (int light = 0; light < 64; ++light) {
                uint8_t b = 0;
                for (int j = 0; j < 8; ++j)
                    if (dither_matrix[y][j ^ 1] >= 64 + light) b = uint8_t(b | (0x80 >> j));
                bits[y][light] = b;
            }
    }
};
const DitherRows& dither_rows() {
    static const DitherRows rows;
    return rows;
}

// The image header (40 bytes), and the palette of a bitmap of 8 bits or fewer.
struct Bitmap {
    uint8_t head[ICO_INFO_BYTES];
    int32_t bits = 0;
    uint8_t palette[256 * 4] = {};  // blue, green, red, unused; colours past the file's are black
};

int16_t skip(SkipReason reason, SkipReason* why) {
    *why = reason;
    return ICO_SKIP;
}

// Reads what follows the header up to the pixels: the rest of a longer
// header and the palette. 0, ICO_SKIP or -1, as read_ico_image.
int16_t read_palette(FILE* f, Bitmap& bm, SkipReason* why) {
    const uint32_t head_bytes = le_u32(bm.head);
    if (head_bytes < ICO_INFO_BYTES || head_bytes > LONGEST_HEAD) return skip(SKIP_DAMAGED, why);
    uint8_t rest[LONGEST_HEAD];
    const size_t more = head_bytes - ICO_INFO_BYTES;
    if (std::fread(rest, 1, more, f) != more) return std::ferror(f) ? -1 : skip(SKIP_DAMAGED, why);
    if (bm.bits > 8) return 0;
    // A colour count within the depth's is the palette's length; any other
    // (0 above all) means every colour of the depth.
    const uint32_t used = le_u32(bm.head + 32);
    const uint32_t colours = used > 0 && used < (1u << bm.bits) ? used : 1u << bm.bits;
    if (std::fread(bm.palette, 4, colours, f) != colours) return std::ferror(f) ? -1 : skip(SKIP_DAMAGED, why);
    return 0;
}

// 2 colours: bit for bit. Colour index 0 is black (data set), 1 white; a
// transparent pixel has no mask, and colour 1 there inverts the screen.
void read_mono(FILE* f, Planes& p) {
    StreamBytes in(f, 2 * size_t(bit_row_bytes(p.w)) * size_t(p.h));
    read_one_bit(in, p, p.data);
    read_one_bit(in, p, p.mask);
    for (size_t i = 0; i < p.bytes(); ++i) {
        const uint8_t a = p.mask[i], k = p.data[i];
        p.mask[i] = uint8_t(~a);
        p.data[i] = uint8_t(~k ^ a);
    }
}

// 16 colours. Missing bytes at the end of the file count as FF, as for 2 colours.
void read_16colour(FILE* f, const Bitmap& bm, Planes& p) {
    const int32_t row_bytes = file_row_bytes(p.w, 4);
    // The set pixels of each palette colour in each row phase, from its lightness.
    const DitherRows& rows = dither_rows();
    uint8_t set[8][16];
    for (int i = 0; i < 16; ++i) {
        const uint8_t* bgr = bm.palette + 4 * i;
        const int light = dither_lightness(bgr[0], bgr[1], bgr[2]);
        for (int y = 0; y < 8; ++y) set[y][i] = rows.bits[y][light];
    }
    {
        StreamBytes in(f, size_t(row_bytes) * size_t(p.h));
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
    }
    read_and_mask(f, p);
}

// 8, 24 and 32 bits: a row is read whole before it is converted, and an
// image cut short in its pixel rows is skipped as damaged (there is no older
// rule for these depths to keep). 0, ICO_SKIP or -1, as read_ico_image.
int16_t read_deep(FILE* f, const Bitmap& bm, Planes& p, SkipReason* why) {
    const size_t row_bytes = size_t(file_row_bytes(p.w, bm.bits));
    std::vector<uint8_t> row;
    try {
        row.resize(row_bytes);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    const DitherRows& rows = dither_rows();
    // The set pixels of each palette colour in each row phase.
    uint8_t set[8][256];
    if (bm.bits == 8)
        for (int i = 0; i < 256; ++i) {
            const uint8_t* bgr = bm.palette + 4 * i;
            const int light = dither_lightness(bgr[0], bgr[1], bgr[2]);
            for (int y = 0; y < 8; ++y) set[y][i] = rows.bits[y][light];
        }
    // Images of 32 bits whose alpha is 0 throughout come from programs that
    // leave it unused: their AND bitmap is the mask.
    bool alpha_says = false;
    for (int32_t y = p.h - 1; y >= 0; --y) {
        if (std::fread(row.data(), 1, row_bytes, f) != row_bytes) return std::ferror(f) ? -1 : skip(SKIP_DAMAGED, why);
        uint8_t* data = p.data + y * p.rb;
        if (bm.bits == 8) {
            dither_index_row(row.data(), p.w, set[y & 7], data);
            continue;
        }
        dither_colour_row(row.data(), p.w, bm.bits / 8, 0, rows.bits[y & 7], data);
        if (bm.bits != 32) continue;
        alpha_row(row.data(), p.w, 4, 3, p.mask + y * p.rb);
        for (int32_t x = 0; x < p.w && !alpha_says; ++x) alpha_says = row[size_t(x) * 4 + 3] != 0;
    }
    if (!alpha_says) {
        read_and_mask(f, p);
        return 0;
    }
    for (size_t i = 0; i < p.bytes(); ++i) p.data[i] = uint8_t(p.data[i] & p.mask[i]);
    return 0;
}

bool known_depth(int32_t bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32; }

int16_t read_bitmap(FILE* f, const uint8_t* first, ICONBLK* ib, int32_t listed_bits, SkipReason* why, bool* coloured) {
    Bitmap bm;
    std::memcpy(bm.head, first, 8);
    if (std::fread(bm.head + 8, 1, ICO_INFO_BYTES - 8, f) != size_t(ICO_INFO_BYTES - 8))
        return std::ferror(f) ? -1 : skip(SKIP_DAMAGED, why);
    // The header counts the AND bitmap in the height.
    if (le_i32(bm.head + 4) != ib->ib_wicon || le_i32(bm.head + 8) / 2 != ib->ib_hicon) return skip(SKIP_DAMAGED, why);
    // Run-length compressed bitmaps read as plain rows would make a picture of noise.
    if (le_i32(bm.head + 16) != 0) return skip(SKIP_KIND, why);
    // A header without a depth is no bitmap header at all; the files that
    // have them were read by the directory's depth, and still are.
    bm.bits = le_u16(bm.head + 14);
    if (bm.bits == 0) bm.bits = listed_bits;
    if (!known_depth(bm.bits)) return skip(SKIP_KIND, why);
    if (const int16_t r = read_palette(f, bm, why); r != 0) return r;
    *coloured = bm.bits != 1;

    Planes p;
    if (start_planes(ib, p) != 0) return -1;
    int16_t r = 0;
    if (bm.bits == 1) read_mono(f, p);
    else if (bm.bits == 4) read_16colour(f, bm, p);
    else r = read_deep(f, bm, p, why);
    if (r != 0) {
        free_planes(p);
        return r;
    }
    ib->ib_pdata = reinterpret_cast<int16_t*>(p.data);
    ib->ib_pmask = reinterpret_cast<int16_t*>(p.mask);
    return 0;
}

// A PNG image: its alpha is the mask. One of another size than its
// directory entry, or damaged, is skipped.
int16_t read_png_image(FILE* f, ICONBLK* ib, SkipReason* why) {
    RgbaImage pic;
    const auto same_size = [ib](uint32_t w, uint32_t h) {
        return w == uint32_t(ib->ib_wicon) && h == uint32_t(ib->ib_hicon);
    };
    switch (png_read_picture(f, same_size, pic)) {
    case PngFault::NONE: break;
    case PngFault::NO_MEMORY:
    case PngFault::UNREADABLE: return -1;
    default: return skip(SKIP_DAMAGED, why);
    }
    Planes p;
    if (start_planes(ib, p) != 0) return -1;
    const DitherRows& rows = dither_rows();
    const size_t row_bytes = size_t(p.w) * 4;
    for (int32_t y = 0; y < p.h; ++y) {
        const uint8_t* px = pic.pixels.data() + size_t(y) * row_bytes;
        uint8_t* data = p.data + y * p.rb;
        uint8_t* mask = p.mask + y * p.rb;
        dither_colour_row(px, p.w, 4, 2, rows.bits[y & 7], data);
        alpha_row(px, p.w, 4, 3, mask);
        for (int32_t i = 0; i < p.rb; ++i) data[i] = uint8_t(data[i] & mask[i]);
    }
    ib->ib_pdata = reinterpret_cast<int16_t*>(p.data);
    ib->ib_pmask = reinterpret_cast<int16_t*>(p.mask);
    return 0;
}

// The depth the directory entry gives: its bit count, or else its colour count.
int32_t listed_depth(const uint8_t* entry) {
    const int32_t bits = le_u16(entry + 6);
    if (known_depth(bits)) return bits;
    return entry[2] == 2 ? 1 : entry[2] == 16 ? 4 : 0;
}

}  // namespace

int16_t dither_bit(const uint8_t* head, int16_t index, int16_t y, int16_t column) {
    const uint8_t* bgr = head + ICO_INFO_BYTES + 4 * (index & 15);
    const int light = dither_lightness(bgr[0], bgr[1], bgr[2]);
    return dither_matrix[y & 7][column & 7] >= 64 + light ? 1 : 0;
}

int16_t read_ico_image(FILE* f, ICONBLK* ib, int32_t listed_bits, SkipReason* why, bool* coloured) {
    bool ignored = false;
    if (coloured == nullptr) coloured = &ignored;
    *coloured = false;
    uint8_t first[8];
    const size_t got = std::fread(first, 1, sizeof first, f);
    if (got != sizeof first) return std::ferror(f) ? -1 : skip(SKIP_DAMAGED, why);
    if (png_signature(first, sizeof first)) {
        if (std::fseek(f, -long(sizeof first), SEEK_CUR) != 0) return -1;
        // Even a black and white PNG has an alpha of its own.
        *coloured = true;
        return read_png_image(f, ib, why);
    }
    return read_bitmap(f, first, ib, listed_bits, why, coloured);
}

FileFault read_ico_file(int16_t doc, FILE* f) { return read_ico_images(doc, f, nullptr); }

FileFault read_ico_images(int16_t doc, FILE* f, SkippedImages* skipped) {
    SkippedImages none;
    SkippedImages& skips = skipped != nullptr ? *skipped : none;
    skips = SkippedImages{};
    uint8_t head[ICO_DIR_HEAD];
    if (std::fread(head, 1, sizeof head, f) != sizeof head) return FILE_FAILED;
    const int16_t count = le_i16(head + 4);

    int16_t image_no = 1;
    bool any_coloured = false;
    for (int32_t e = 0; e < count; ++e) {
        uint8_t entry[ICO_DIR_ENTRY];
        if (std::fseek(f, ICO_DIR_HEAD + long(e) * ICO_DIR_ENTRY, SEEK_SET) != 0) return FILE_FAILED;
        if (std::fread(entry, 1, sizeof entry, f) != sizeof entry) return FILE_FAILED;
        // A size byte of 0 stands for 256. The colour count is not looked
        // at: files often leave it 0 or wrong, and the image's own header
        // gives its depth.
        const auto bw = int16_t(entry[0] == 0 ? 256 : entry[0]), bh = int16_t(entry[1] == 0 ? 256 : entry[1]);
        // The store keeps whole-word rows only, and pictures of a limited size.
        if (doc_plane_bytes(bw, bh) < 0) {
            skips.add(SKIP_SIZE);
            continue;
        }
        const uint32_t at = le_u32(entry + 12);
        if (at > uint32_t(INT32_MAX) || std::fseek(f, long(at), SEEK_SET) != 0) {
            skips.add(SKIP_DAMAGED);
            continue;
        }

        // The same template as an icon source's: neither format has more to say.
        ICONBLK ib = rcs_template(bw, bh, caption_buf);
        SkipReason why = SKIP_DAMAGED;
        bool coloured = false;
        const int16_t r = read_ico_image(f, &ib, listed_depth(entry), &why, &coloured);
        if (r == ICO_SKIP) {
            skips.add(why);
            continue;
        }
        if (r != 0) return FILE_FAILED;
        any_coloured = any_coloured || coloured;
        const MemBlock<int16_t> data(ib.ib_pdata), mask(ib.ib_pmask);

        std::snprintf(caption_buf, CAPTION_BUF_SIZE, "Icon %d", int(image_no));
        ++image_no;
        if (const FileFault added = store_fault(doc_add_icon(doc, &ib)); added != FILE_OK) return added;
    }
    if (image_no == 1) return FILE_NO_ICO_IMAGE;
    doc_win[doc].format = FMT_ICO;
    // What saving over the file would destroy, for the save to ask about.
    doc_win[doc].file_losses = FileLosses{uint8_t(any_coloured), int16_t(skips.total())};
    return FILE_OK;
}
