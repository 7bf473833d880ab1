// Bitmap forms: conversion between standard and device form, and copies
// between the screen and forms in memory.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "gem/records.h"
#include "gem/vdi.h"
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

    uint8_t get(int x, int y) const {
        if (screen) return gemscreen::pixels()[size_t(y) * gemscreen::W + size_t(x)];
        const size_t at = size_t(y) * row_bytes + size_t(x) / 8;
        const uint8_t bit = uint8_t(0x80 >> (x % 8));
        uint8_t v = 0;
        for (int p = 0; p < planes; ++p)
            if (bytes[size_t(p) * plane_bytes + at] & bit) v = uint8_t(v | (1 << p));
        return v;
    }
    void put(int x, int y, uint8_t v) const {
        if (screen) {
            gemscreen::pixels()[size_t(y) * gemscreen::W + size_t(x)] = uint8_t(v & 15);
            return;
        }
        const size_t at = size_t(y) * row_bytes + size_t(x) / 8;
        const uint8_t bit = uint8_t(0x80 >> (x % 8));
        for (int p = 0; p < planes; ++p) {
            uint8_t& b = bytes[size_t(p) * plane_bytes + at];
            b = (v & (1 << p)) ? uint8_t(b | bit) : uint8_t(b & ~bit);
        }
    }
    uint8_t value_mask() const { return uint8_t((1 << planes) - 1); }
};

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
    if (m->fd_wdwidth <= 0 || m->fd_h <= 0 || m->fd_w <= 0 || m->fd_nplanes < 1 || m->fd_nplanes > 4)
        return false;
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
        if (pos < lo) { other += lo - pos; len -= lo - pos; pos = lo; }
        if (pos + len - 1 > hi) len = hi - pos + 1;
    };
    cut(c.sx, c.dx, c.w, 0, src.w - 1);
    cut(c.sy, c.dy, c.h, 0, src.h - 1);
    cut(c.dx, c.sx, c.w, lx1, lx2);
    cut(c.dy, c.sy, c.h, ly1, ly2);
    return c.w > 0 && c.h > 0;
}

uint8_t logic_op(int16_t mode, uint8_t s, uint8_t d) {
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

int16_t valid_colour(int16_t c) { return (c >= 0 && c < 16) ? c : 1; }

}  // namespace

void vr_trnfm(int16_t handle, MFDB* src, MFDB* dst) {
    if (vdi::ws(handle) == nullptr || src == nullptr || dst == nullptr) return;
    if (src->fd_addr == nullptr || dst->fd_addr == nullptr) return;  // the screen has no other form
    if (src->fd_wdwidth <= 0 || src->fd_h <= 0 || src->fd_nplanes < 1) return;
    const int16_t stand = src->fd_stand;  // src and dst may be one record
    const size_t bytes = size_t(src->fd_wdwidth) * size_t(src->fd_h) * size_t(src->fd_nplanes) * 2;
    // Swapping the two bytes of each word converts either way. The words are
    // first moved to the destination (memmove copes with any overlap, and does
    // nothing when the form is converted in place), then swapped where they lie.
    auto* out = static_cast<uint8_t*>(dst->fd_addr);
    if (dst->fd_addr != src->fd_addr) std::memmove(out, src->fd_addr, bytes);
    for (size_t i = 0; i < bytes; i += 2) std::swap(out[i], out[i + 1]);
    dst->fd_stand = stand ? 0 : 1;
}

void vro_cpyfm(int16_t handle, int16_t mode, const int16_t* pxy, MFDB* src, MFDB* dst) {
    vdi::Workstation* w = vdi::ws(handle);
    Form s, d;
    if (w == nullptr || pxy == nullptr || !open_form(src, s) || !open_form(dst, d)) return;
    if (s.planes != d.planes) return;  // both forms need the same number of planes
    Copy c;
    if (!plan_copy(*w, pxy, s, d, c)) return;
    // Pixels go in an order that reads every source pixel before a write can
    // reach it, as memmove does, so that overlapping moves within one form
    // come out right without a copy of the source (and without memory).
    const bool backwards = c.dy > c.sy || (c.dy == c.sy && c.dx > c.sx);
    const uint8_t mask = d.value_mask();
    for (int j = 0; j < c.h; ++j) {
        const int y = backwards ? c.h - 1 - j : j;
        for (int i = 0; i < c.w; ++i) {
            const int x = backwards ? c.w - 1 - i : i;
            const uint8_t sv = s.get(c.sx + x, c.sy + y);
            const uint8_t dv = d.get(c.dx + x, c.dy + y);
            d.put(c.dx + x, c.dy + y, uint8_t(logic_op(mode, sv, dv) & mask));
        }
    }
    if (d.screen) gemscreen::mark_dirty(c.dx, c.dy, c.w, c.h);
}

namespace {

// Eight pixels' bits (bit 7 first) as eight bytes of 0xFF or 0 in pixel order,
// so eight screen pixels are chosen between in one 64-bit step.
struct ByteMasks {
    uint8_t m[256][8];
    constexpr ByteMasks() : m{} {
        for (int b = 0; b < 256; ++b)
            for (int j = 0; j < 8; ++j) m[b][j] = (b & (0x80 >> j)) ? 0xFF : 0;
    }
};
constexpr ByteMasks kByteMasks;

// Eight screen pixels at p: where `bits` has a 1 they become `on`, elsewhere
// `off` (each repeated in all eight bytes).
void blend8(uint8_t* p, uint8_t bits, uint64_t on, uint64_t off) {
    uint64_t m;
    std::memcpy(&m, kByteMasks.m[bits], 8);
    const uint64_t d = (on & m) | (off & ~m);
    std::memcpy(p, &d, 8);
}

// The pixels of `hits` (bit 7 = pixel x) one by one.
template <typename Paint>
void each_bit(uint8_t hits, int x, Paint paint) {
    while (hits != 0) {
        const int i = std::countl_zero(hits);
        hits = uint8_t(hits & ~(0x80 >> i));
        paint(x + i);
    }
}

// Copies a one-plane form in memory onto the screen row by row, eight source
// pixels at a time: transparent and XOR copies pass over bytes with no set
// bits and reverse transparent ones over bytes with no clear bits; bytes wholly
// inside the copy are written in one step.
void copy_plane_to_screen(const Form& s, const Copy& c, int16_t mode, uint8_t fg, uint8_t bg) {
    const uint64_t fg8 = 0x0101010101010101ull * fg, bg8 = 0x0101010101010101ull * bg;
    const bool replace = mode != MD_TRANS && mode != MD_XOR && mode != MD_ERASE;
    const int last = c.sx + c.w - 1;
    for (int y = 0; y < c.h; ++y) {
        const uint8_t* src = s.bytes + size_t(c.sy + y) * s.row_bytes;
        uint8_t* row = gemscreen::pixels() + size_t(c.dy + y) * gemscreen::W;
        const int shift = c.dx - c.sx;  // source x to screen x
        for (int k = c.sx / 8; k <= last / 8; ++k) {
            const int base = k * 8;
            // The bits of this byte inside the copy (bit 7 = source pixel base).
            unsigned inside = 0xFF;
            if (base < c.sx) inside >>= (c.sx - base);
            if (base + 7 > last) inside &= 0xFFu << (base + 7 - last);
            const uint8_t in = uint8_t(inside), bits = src[k];
            const bool whole = in == 0xFF;
            const int x = shift + base;
            if (replace) {
                if (whole) blend8(row + x, bits, fg8, bg8);
                else each_bit(in, x, [&](int px) { row[px] = (bits & (0x80 >> (px - x))) ? fg : bg; });
                continue;
            }
            const uint8_t hits = uint8_t((mode == MD_ERASE ? ~bits : bits) & in);
            if (hits == 0) continue;
            if (mode == MD_XOR) {
                each_bit(hits, x, [&](int px) { row[px] = vdi::invert_colour(row[px]); });
                continue;
            }
            const uint8_t colour = mode == MD_ERASE ? bg : fg;
            if (whole) {
                uint64_t keep;
                std::memcpy(&keep, row + x, 8);
                blend8(row + x, hits, 0x0101010101010101ull * colour, keep);
            } else {
                each_bit(hits, x, [&](int px) { row[px] = colour; });
            }
        }
    }
}

}  // namespace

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
        copy_plane_to_screen(s, c, mode, fg, bg);
        gemscreen::mark_dirty(c.dx, c.dy, c.w, c.h);
        return;
    }
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const bool bit = s.get(c.sx + x, c.sy + y) != 0;
            const int px = c.dx + x, py = c.dy + y;
            switch (mode) {
                case MD_TRANS:
                    if (bit) d.put(px, py, fg);
                    break;
                case MD_XOR:
                    if (bit) d.put(px, py, uint8_t(vdi::invert_colour(d.get(px, py)) & d.value_mask()));
                    break;
                case MD_ERASE:  // reverse transparent: the clear bits in the second colour
                    if (!bit) d.put(px, py, bg);
                    break;
                default:
                    d.put(px, py, bit ? fg : bg);
                    break;
            }
        }
}
