// Rectangle arithmetic for rectangle lists and redraw areas.
#include <algorithm>

#include "gem/aes/aes_internal.h"
#include "gem/aes/wm_core.h"

namespace aes {

// Supplies the rectangle arithmetic that visible areas are built from. A Region is a plain list of
// rectangles; rect_cut splits one rectangle around another, and region_minus repeats that for a
// whole list. Right and bottom edges are exclusive, and sums are made in int before being narrowed
// to 16 bits.
bool rect_empty(const GRECT& r) { return r.g_w <= 0 || r.g_h <= 0; }

// Rectangles that merely touch share no pixel and give zero size, so callers test the result with
// rect_empty.
GRECT rect_and(const GRECT& a, const GRECT& b) {
    const int x0 = std::max(a.g_x, b.g_x), y0 = std::max(a.g_y, b.g_y);
    const int x1 = std::min(a.g_x + a.g_w, b.g_x + b.g_w), y1 = std::min(a.g_y + a.g_h, b.g_y + b.g_h);
    if (x1 <= x0 || y1 <= y0) return {int16_t(x0), int16_t(y0), 0, 0};
    return {int16_t(x0), int16_t(y0), int16_t(x1 - x0), int16_t(y1 - y0)};
}

bool rect_contains(const GRECT& r, int16_t x, int16_t y) {
    return x >= r.g_x && x < r.g_x + r.g_w && y >= r.g_y && y < r.g_y + r.g_h;
}

// An empty rectangle is skipped, or its origin would stretch the result.
GRECT rect_union(const GRECT& a, const GRECT& b) {
    if (rect_empty(a)) return b;
    if (rect_empty(b)) return a;
    const int x0 = std::min(a.g_x, b.g_x), y0 = std::min(a.g_y, b.g_y);
    const int x1 = std::max(a.g_x + a.g_w, b.g_x + b.g_w), y1 = std::max(a.g_y + a.g_h, b.g_y + b.g_h);
    return {int16_t(x0), int16_t(y0), int16_t(x1 - x0), int16_t(y1 - y0)};
}

// Appends what is left of r in up to four pieces that do not overlap: full-width strips above and
// below, and sides only as high as the overlap. Cutting 20, 30, 40, 50 out of 0, 0, 100, 100
// leaves 0, 0, 100, 30; 0, 30, 20, 50; 60, 30, 40, 50; and 0, 80, 100, 20.
void rect_cut(const GRECT& r, const GRECT& cut, Region& out) {
    const GRECT o = rect_and(r, cut);
    if (rect_empty(o)) {
        out.push_back(r);
        return;
    }
    const int r1 = r.g_y + r.g_h, o1 = o.g_y + o.g_h;
    if (o.g_y > r.g_y) out.push_back({r.g_x, r.g_y, r.g_w, int16_t(o.g_y - r.g_y)});
    if (o.g_x > r.g_x) out.push_back({r.g_x, o.g_y, int16_t(o.g_x - r.g_x), o.g_h});
    const int rx1 = r.g_x + r.g_w, ox1 = o.g_x + o.g_w;
    if (rx1 > ox1) out.push_back({int16_t(ox1), o.g_y, int16_t(rx1 - ox1), o.g_h});
    if (r1 > o1) out.push_back({r.g_x, int16_t(o1), r.g_w, int16_t(r1 - o1)});
}

// Each cut works on the pieces the earlier cuts left, so pieces that start out disjoint stay
// disjoint.
Region region_minus(const Region& a, const Region& b) {
    Region pieces = a;
    for (const GRECT& cut : b) {
        Region next;
        for (const GRECT& p : pieces) rect_cut(p, cut, next);
        pieces.swap(next);
    }
    return pieces;
}

Region region_and(const Region& a, const GRECT& r) {
    Region out;
    for (const GRECT& p : a) {
        const GRECT o = rect_and(p, r);
        if (!rect_empty(o)) out.push_back(o);
    }
    return out;
}

// One box around all the pieces, which may also take in pixels that belong to none of them.
GRECT region_bounds(const Region& a) {
    GRECT b{0, 0, 0, 0};
    for (const GRECT& p : a) b = rect_union(b, p);
    return b;
}

GRECT desk_area() { return {0, HBOX, SCREEN_W, int16_t(SCREEN_H - HBOX)}; }
GRECT screen_rect() { return {0, 0, SCREEN_W, SCREEN_H}; }

}  // namespace aes
