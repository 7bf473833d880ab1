// Bitmap forms: conversion between standard and device form, and copies
// between the screen and forms in memory. Copies go a row at a time: a row
// of a form in memory is unpacked to one colour index a byte, eight pixels a
// step, combined and packed back the same way; one-plane copies onto the
// screen paint their bitmap rows straight through the bit tables.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "gem/records.h"
#include "gem/vdi.h"
#include "gem/vdi/pixel_words.h"
#include "gem/vdi/screen.h"
#include "gem/vdi/vdi_internal.h"

namespace {

// One form as the copies see it: the screen, or planes of device-form rows in
// memory (leftmost pixel in bit 7 of the first byte of each word; plane p holds
// bit p of the colour index).
struct Form {
    bool screen = false;
    uint8_t* bytes = nullptr;
    int w = 0, h = 0, planes = 0;
    size_t row_bytes = 0, plane_bytes = 0;

    uint8_t* screen_row(int y) const { return gemscreen::pixels() + size_t(y) * gemscreen::W; }
    uint8_t* plane_row(int p, int y) const { return bytes + size_t(p) * plane_bytes + size_t(y) * row_bytes; }
    uint8_t value_mask() const { return uint8_t((1 << planes) - 1); }
};

// Room before and after a row of pixel values, so that eight of them can be
// read from any pixel of a plane byte the row touches.
constexpr int kPad = 8;

// Eight bits of a plane row from bit `at` (inside the row); a bit past the
// row's last byte reads as 0.
uint8_t plane_bits(const uint8_t* row, size_t row_bytes, int at) {
    const size_t j = size_t(at) >> 3;
    const unsigned hi = row[j], lo = j + 1 < row_bytes ? row[j + 1] : 0;
    return uint8_t(((hi << 8 | lo) << (at & 7)) >> 8);
}

// Pixels x .. x + n - 1 of row y as colour indices, one a byte.
void load_pixels(const Form& f, int x, int y, int n, uint8_t* out) {
    if (f.screen) {
        std::memcpy(out, f.screen_row(y) + x, size_t(n));
        return;
    }
    int k = 0;
    if ((x & 7) == 0 && f.planes == 4) {
        // Whole bytes of the four planes of a colour form, the usual copy
        // onto the screen: each byte its eight pixels' bit of their index.
        const size_t j = size_t(x) >> 3;
        const uint8_t *p0 = f.plane_row(0, y) + j, *p1 = f.plane_row(1, y) + j;
        const uint8_t *p2 = f.plane_row(2, y) + j, *p3 = f.plane_row(3, y) + j;
        constexpr uint64_t low = 0x0101010101010101ull;
        for (; k + 8 <= n; k += 8) {
            const size_t b = size_t(k) >> 3;
            const uint64_t v = (vdi::kBitBytes[p0[b]] & low) | (vdi::kBitBytes[p1[b]] & low) << 1 |
                               (vdi::kBitBytes[p2[b]] & low) << 2 | (vdi::kBitBytes[p3[b]] & low) << 3;
            vdi::store8(out + k, v);
        }
    }
    for (; k + 8 <= n; k += 8) {
        uint64_t v = 0;
        for (int p = 0; p < f.planes; ++p)
            v |= vdi::kBitBytes[plane_bits(f.plane_row(p, y), f.row_bytes, x + k)] & vdi::splat8(uint8_t(1 << p));
        vdi::store8(out + k, v);
    }
    for (; k < n; ++k) {
        const int at = x + k;
        uint8_t v = 0;
        for (int p = 0; p < f.planes; ++p)
            if (f.plane_row(p, y)[at >> 3] & (0x80 >> (at & 7))) v = uint8_t(v | (1 << p));
        out[k] = v;
    }
}

// Bit 0 of each byte of v as one byte, the first byte's in bit 7.
uint8_t pack_bits(uint64_t v) { return uint8_t(((v & 0x0101010101010101ull) * 0x8040201008040201ull) >> 56); }

// Row y from x on takes the n colour indices of `in`, which has kPad
// readable bytes on either side.
void store_pixels(const Form& f, int x, int y, int n, const uint8_t* in) {
    if (f.screen) {
        std::memcpy(f.screen_row(y) + x, in, size_t(n));
        return;
    }
    const int last = x + n - 1;
    for (int j = x >> 3; j <= last >> 3; ++j) {
        const int base = j * 8;
        // The bits of this byte inside the row's part (bit 7 = pixel base).
        unsigned inside = 0xFF;
        if (base < x) inside >>= (x - base);
        if (base + 7 > last) inside &= 0xFFu << (base + 7 - last);
        const uint64_t v = vdi::load8(in + (base - x));
        for (int p = 0; p < f.planes; ++p) {
            uint8_t& b = f.plane_row(p, y)[j];
            b = uint8_t((b & ~inside) | (pack_bits(v >> p) & inside));
        }
    }
}

// The form an MFDB names; false when its sizes make no usable form.
bool open_form(const MFDB* m, Form& f) {
    if (m == nullptr) return false;
    if (m->fd_addr == nullptr) {
        f.screen = true;
        f.w = gemscreen::W;
        f.h = gemscreen::H;
        f.planes = 4;
        return true;
    }
    if (m->fd_wdwidth <= 0 || m->fd_h <= 0 || m->fd_w <= 0 || m->fd_nplanes < 1 || m->fd_nplanes > 4) return false;
    f.bytes = static_cast<uint8_t*>(m->fd_addr);
    f.w = std::min(int(m->fd_w), int(m->fd_wdwidth) * 16);  // rows never reach past their words
    f.h = m->fd_h;
    f.planes = m->fd_nplanes;
    f.row_bytes = size_t(m->fd_wdwidth) * 2;
    f.plane_bytes = f.row_bytes * size_t(f.h);
    return true;
}

// Source and destination rectangles of a copy, cut to both forms and, on the
// screen, to the clip rectangle. False when nothing is left.
struct Copy {
    int sx = 0, sy = 0, dx = 0, dy = 0, w = 0, h = 0;
};

bool plan_copy(const vdi::Workstation& ws, const int16_t* pxy, const Form& src, const Form& dst, Copy& c) {
    c.sx = std::min(pxy[0], pxy[2]);
    c.sy = std::min(pxy[1], pxy[3]);
    c.w = std::abs(pxy[2] - pxy[0]) + 1;
    c.h = std::abs(pxy[3] - pxy[1]) + 1;
    c.dx = std::min(pxy[4], pxy[6]);
    c.dy = std::min(pxy[5], pxy[7]);
    int lx1 = 0, ly1 = 0, lx2 = dst.w - 1, ly2 = dst.h - 1;
    if (dst.screen && !vdi::drawable_area(ws, lx1, ly1, lx2, ly2)) return false;
    // Cut the source to its form, moving the destination with it.
    auto cut = [&](int& pos, int& other, int& len, int lo, int hi) {
        if (pos < lo) {
            other += lo - pos;
            len -= lo - pos;
            pos = lo;
        }
        if (pos + len - 1 > hi) len = hi - pos + 1;
    };
    cut(c.sx, c.dx, c.w, 0, src.w - 1);
    cut(c.sy, c.dy, c.h, 0, src.h - 1);
    cut(c.dx, c.sx, c.w, lx1, lx2);
    cut(c.dy, c.sy, c.h, ly1, ly2);
    return c.w > 0 && c.h > 0;
}

constexpr uint8_t logic_op(int16_t mode, uint8_t s, uint8_t d) {
    switch (mode) {
    case ALL_WHITE: return 0;
    case S_AND_D: return s & d;
    case S_AND_NOTD: return uint8_t(s & ~d);
    case S_ONLY: return s;
    case NOTS_AND_D: return uint8_t(~s & d);
    case D_ONLY: return d;
    case S_XOR_D: return s ^ d;
    case S_OR_D: return s | d;
    case NOT_SORD: return uint8_t(~(s | d));
    case NOT_SXORD: return uint8_t(~(s ^ d));
    case D_INVERT: return uint8_t(~d);
    case S_OR_NOTD: return uint8_t(s | ~d);
    case NOT_D: return uint8_t(~s);
    case NOTS_OR_D: return uint8_t(~s | d);
    case NOT_SANDD: return uint8_t(~(s & d));
    default: return 0xFF;  // ALL_BLACK
    }
}

// Row d becomes the logic operation of rows s and d, cut to the planes.
template <int16_t Mode>
void combine_row(const uint8_t* s, uint8_t* d, int n, uint8_t mask) {
    for (int i = 0; i < n; ++i) d[i] = uint8_t(logic_op(Mode, s[i], d[i]) & mask);
}

using CombineRow = void (*)(const uint8_t*, uint8_t*, int, uint8_t);
template <int16_t... Modes>
constexpr std::array<CombineRow, sizeof...(Modes)> combiners(std::integer_sequence<int16_t, Modes...>) {
    return {combine_row<Modes>...};
}
constexpr auto kCombine = combiners(std::make_integer_sequence<int16_t, 16>{});

int16_t valid_colour(int16_t c) { return (c >= 0 && c < 16) ? c : 1; }

// The two bytes of each word of `in` swapped into `out` (the same place, or
// apart). Icons' planes are a few hundred bytes: with wider vectors where
// the processor has them the loop is a few steps.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__linux__)
__attribute__((target_clones("avx2", "default")))
#endif
void swap_words(const uint8_t* in, uint8_t* out, size_t bytes) {
    for (size_t i = 0; i < bytes; i += 2) {
        uint16_t word;  // as a word, so the compiler swaps many at a time
        std::memcpy(&word, in + i, 2);
        word = uint16_t(word << 8 | word >> 8);
        std::memcpy(out + i, &word, 2);
    }
}

}  // namespace

void vr_trnfm(int16_t handle, MFDB* src, MFDB* dst) {
    if (vdi::ws(handle) == nullptr || src == nullptr || dst == nullptr) return;
    if (src->fd_addr == nullptr || dst->fd_addr == nullptr) return;  // the screen has no other form
    if (src->fd_wdwidth <= 0 || src->fd_h <= 0 || src->fd_nplanes < 1) return;
    const int16_t stand = src->fd_stand;  // src and dst may be one record
    const size_t bytes = size_t(src->fd_wdwidth) * size_t(src->fd_h) * size_t(src->fd_nplanes) * 2;
    // Swapping the two bytes of each word converts either way. Forms apart
    // are converted in one pass as the words are moved; forms that overlap
    // are first moved (memmove copes with any overlap), then swapped where
    // they lie, as is a form converted in place.
    auto* out = static_cast<uint8_t*>(dst->fd_addr);
    const auto* in = static_cast<const uint8_t*>(src->fd_addr);
    const uintptr_t o = reinterpret_cast<uintptr_t>(out), n = reinterpret_cast<uintptr_t>(in);
    const bool apart = o + bytes <= n || n + bytes <= o;
    if (!apart && out != in) std::memmove(out, in, bytes);
    if (!apart) in = out;
    swap_words(in, out, bytes);
    dst->fd_stand = stand ? 0 : 1;
}

void vro_cpyfm(int16_t handle, int16_t mode, const int16_t* pxy, MFDB* src, MFDB* dst) {
    vdi::Workstation* w = vdi::ws(handle);
    Form s, d;
    if (w == nullptr || pxy == nullptr || !open_form(src, s) || !open_form(dst, d)) return;
    if (s.planes != d.planes) return;  // both forms need the same number of planes
    Copy c;
    if (!plan_copy(*w, pxy, s, d, c)) return;
    // Rows, and parts of a row, go in the order memmove uses, so that every
    // source pixel is read before a write can reach it: overlapping moves
    // within one form come out right. Each part is copied through two small
    // buffers on the stack, so a copy needs no memory.
    const bool backwards = c.dy > c.sy || (c.dy == c.sy && c.dx > c.sx);
    // Unknown operations are all black, as the last one is.
    const CombineRow combine = kCombine[mode >= 0 && mode < 16 ? mode : int16_t(ALL_BLACK)];
    const uint8_t mask = d.value_mask();
    constexpr int kPart = 512;
    uint8_t from[kPart + 2 * kPad], row[kPart + 2 * kPad];
    const int parts = (c.w + kPart - 1) / kPart;
    if (mode == S_ONLY && !s.screen && d.screen) {
        // The form has the screen's planes, so its values are the new pixels
        // as they are: they go straight onto the screen's rows.
        for (int j = 0; j < c.h; ++j)
            for (int x = 0; x < c.w; x += kPart)
                load_pixels(s, c.sx + x, c.sy + j, std::min(kPart, c.w - x), d.screen_row(c.dy + j) + c.dx + x);
        gemscreen::mark_dirty(c.dx, c.dy, c.w, c.h);
        return;
    }
    for (int j = 0; j < c.h; ++j) {
        const int y = backwards ? c.h - 1 - j : j;
        for (int q = 0; q < parts; ++q) {
            const int x = (backwards ? parts - 1 - q : q) * kPart;
            const int n = c.w - x < kPart ? c.w - x : kPart;
            load_pixels(s, c.sx + x, c.sy + y, n, from + kPad);
            load_pixels(d, c.dx + x, c.dy + y, n, row + kPad);
            combine(from + kPad, row + kPad, n, mask);
            store_pixels(d, c.dx + x, c.dy + y, n, row + kPad);
        }
    }
    if (d.screen) gemscreen::mark_dirty(c.dx, c.dy, c.w, c.h);
}

void vrt_cpyfm(int16_t handle, int16_t mode, const int16_t* pxy, MFDB* src, MFDB* dst, const int16_t* colors) {
    vdi::Workstation* w = vdi::ws(handle);
    Form s, d;
    if (w == nullptr || pxy == nullptr || colors == nullptr || !open_form(src, s) || !open_form(dst, d)) return;
    if (s.screen || s.planes != 1) return;  // the source is a one-plane form in memory
    Copy c;
    if (!plan_copy(*w, pxy, s, d, c)) return;
    const uint8_t fg = uint8_t(valid_colour(colors[0]) & d.value_mask());
    const uint8_t bg = uint8_t(valid_colour(colors[1]) & d.value_mask());
    if (d.screen) {
        const vdi::BitRows rows{d.screen_row(c.dy) + c.dx,
                                size_t(gemscreen::W),
                                s.plane_row(0, c.sy) + c.sx / 8,
                                s.row_bytes,
                                c.sx % 8,
                                c.h};
        vdi::paint_bits(rows, c.w, mode, fg, bg);
        gemscreen::mark_dirty(c.dx, c.dy, c.w, c.h);
        return;
    }
    // A row in parts through two small buffers on the stack: no memory needed.
    constexpr int kPart = 512;
    uint8_t bits[kPart + 2 * kPad], row[kPart + 2 * kPad];
    const uint8_t mask = d.value_mask();
    for (int y = 0; y < c.h; ++y) {
        for (int x0 = 0; x0 < c.w; x0 += kPart) {
            const int n = c.w - x0 < kPart ? c.w - x0 : kPart;
            load_pixels(s, c.sx + x0, c.sy + y, n, bits + kPad);
            uint8_t* px = row + kPad;
            load_pixels(d, c.dx + x0, c.dy + y, n, px);
            const uint8_t* on = bits + kPad;
            for (int x = 0; x < n; ++x) {
                switch (mode) {
                case MD_TRANS:
                    if (on[x]) px[x] = fg;
                    break;
                case MD_XOR:
                    if (on[x]) px[x] = uint8_t(vdi::invert_colour(px[x]) & mask);
                    break;
                case MD_ERASE:  // reverse transparent: the clear bits in the second colour
                    if (!on[x]) px[x] = bg;
                    break;
                default: px[x] = on[x] ? fg : bg; break;
                }
            }
            store_pixels(d, c.dx + x0, c.dy + y, n, px);
        }
    }
}
