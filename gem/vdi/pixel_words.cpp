// The tables behind eight-pixel words, and bitmap rows painted through them.
#include "gem/vdi/pixel_words.h"

#include "gem/records.h"
#include "gem/vdi/vdi_internal.h"

namespace vdi {
namespace {

constexpr std::array<uint64_t, 256> make_bit_bytes() {
    std::array<uint64_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        for (int j = 0; j < 8; ++j)
            if (b & (0x80 >> j)) t[size_t(b)] |= uint64_t(0xFF) << (8 * j);
    return t;
}

// Rows of a bitmap, the writing mode chosen once: `step` makes eight new
// pixels from eight old ones and the expanded bits, `one` a single pixel of
// the row's last group when it is not whole. Only the bytes of bits that
// hold bits of a row are read.
template <typename Step, typename One>
void paint_rows(const BitRows& b, int n, Step step, One one) {
    const int whole = n & ~7;
    const uint8_t* src = b.bits;
    uint8_t* p = b.dst;
    for (int r = 0; r < b.rows; ++r, src += b.bits_stride, p += b.dst_stride) {
        if ((b.skip & 7) == 0) {
            const uint8_t* from = src + (b.skip >> 3);
            for (int k = 0; k < whole; k += 8) store8(p + k, step(load8(p + k), kBitBytes[from[k >> 3]]));
        } else {
            // Each group straddles two bytes, the second still inside the row.
            for (int k = 0; k < whole; k += 8) store8(p + k, step(load8(p + k), kBitBytes[bits_at(src, b.skip + k)]));
        }
        for (int k = whole; k < n; ++k) {
            const int at = b.skip + k;
            one(p[k], (src[at >> 3] & (0x80 >> (at & 7))) != 0);
        }
    }
}

}  // namespace

extern const std::array<uint64_t, 256> kBitBytes = make_bit_bytes();

void paint_bits(const BitRows& b, int n, int16_t mode, uint8_t fg, uint8_t bg) {
    const uint64_t fg8 = splat8(fg), bg8 = splat8(bg);
    switch (mode) {
    case MD_TRANS:
        paint_rows(
            b, n, [&](uint64_t old, uint64_t m) { return (old & ~m) | (fg8 & m); },
            [&](uint8_t& px, bool bit) {
                if (bit) px = fg;
            });
        break;
    case MD_XOR:
        paint_rows(
            b, n, [](uint64_t old, uint64_t m) { return m == 0 ? old : (old & ~m) | (invert8(old) & m); },
            [](uint8_t& px, bool bit) {
                if (bit) px = invert_colour(px);
            });
        break;
    case MD_ERASE:
        paint_rows(
            b, n, [&](uint64_t old, uint64_t m) { return (old & m) | (bg8 & ~m); },
            [&](uint8_t& px, bool bit) {
                if (!bit) px = bg;
            });
        break;
    default:
        paint_rows(
            b, n, [&](uint64_t, uint64_t m) { return (fg8 & m) | (bg8 & ~m); },
            [&](uint8_t& px, bool bit) { px = bit ? fg : bg; });
        break;
    }
}

}  // namespace vdi
