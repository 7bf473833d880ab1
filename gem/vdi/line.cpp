// Polylines.
#include <algorithm>

#include "gem/records.h"
#include "gem/vdi.h"
#include "gem/vdi/pixel_words.h"
#include "gem/vdi/screen.h"
#include "gem/vdi/vdi_internal.h"

namespace {

uint16_t rotate_right(uint16_t v, int n) {
    n &= 15;
    return n == 0 ? v : uint16_t(v >> n | v << (16 - n));
}

uint16_t reversed(uint16_t v) {
    uint16_t r = 0;
    for (int i = 0; i < 16; ++i)
        if (v & (1 << i)) r = uint16_t(r | (0x8000 >> i));
    return r;
}

// A one-pixel line along a row or a column, drawn without collecting its
// pixels first: each is reached once. The style word starts at the first
// point and runs towards the second; pixels the clip cuts off still use up
// their bit.
void straight_line(const vdi::Workstation& w, int x0, int y0, int x1, int y1, int cx1, int cy1, int cx2, int cy2) {
    const uint16_t pattern = vdi::line_pattern(w);
    const uint8_t colour = uint8_t(w.line_color);
    if (y0 == y1) {
        if (y0 < cy1 || y0 > cy2) return;
        const int a = std::max(std::min(x0, x1), cx1), b = std::min(std::max(x0, x1), cx2);
        if (a > b) return;
        // The style word turned so that its bits fall on screen columns, as a fill pattern's do.
        const uint16_t aligned = x0 <= x1 ? rotate_right(pattern, x0) : rotate_right(reversed(pattern), x0 + 1);
        vdi::paint_span(y0, a, b, aligned, colour, w.mode);
        gemscreen::mark_dirty(a, y0, b - a + 1, 1);
        return;
    }
    if (x0 < cx1 || x0 > cx2) return;
    const int a = std::max(std::min(y0, y1), cy1), b = std::min(std::max(y0, y1), cy2);
    if (a > b) return;
    uint8_t* top = gemscreen::pixels() + size_t(a) * gemscreen::W + size_t(x0);
    const int rows = b - a + 1;
    // The style bit of each row, counted from the first point.
    auto on = [&](int i) {
        const int y = a + i;
        return (pattern & (0x8000 >> ((y0 <= y1 ? y - y0 : y0 - y) & 15))) != 0;
    };
    auto each_row = [&](auto paint) {
        uint8_t* p = top;
        for (int i = 0; i < rows; ++i, p += gemscreen::W) paint(*p, i);
    };
    const bool solid = pattern == 0xFFFF;
    switch (w.mode) {
    case MD_TRANS:
        each_row([&](uint8_t& px, int i) {
            if (solid || on(i)) px = colour;
        });
        break;
    case MD_XOR:
        each_row([&](uint8_t& px, int i) {
            if (solid || on(i)) px = uint8_t(vdi::kInvertPair[px & 15]);
        });
        break;
    case MD_ERASE:
        each_row([&](uint8_t& px, int i) {
            if (!solid && !on(i)) px = colour;
        });
        break;
    default: each_row([&](uint8_t& px, int i) { px = solid || on(i) ? colour : 0; }); break;
    }
    gemscreen::mark_dirty(x0, a, 1, b - a + 1);
}

// One pixel wide, solid, not XOR, every segment along a row or a column.
bool solid_straight_polyline(const vdi::Workstation& w, int count, const int16_t* pxy) {
    if (w.line_width > 1 || w.mode == MD_XOR || vdi::line_pattern(w) != 0xFFFF) return false;
    for (int i = 0; i + 1 < count; ++i)
        if (pxy[2 * i] != pxy[2 * i + 2] && pxy[2 * i + 1] != pxy[2 * i + 3]) return false;
    return true;
}

}  // namespace

void v_pline(int16_t handle, int16_t count, const int16_t* pxy) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr || pxy == nullptr || count < 2) return;
    int cx1, cy1, cx2, cy2;
    if (!vdi::drawable_area(*w, cx1, cy1, cx2, cy2)) return;
    if (count == 2 && w->line_width <= 1 && (pxy[0] == pxy[2] || pxy[1] == pxy[3])) {
        straight_line(*w, pxy[0], pxy[1], pxy[2], pxy[3], cx1, cy1, cx2, cy2);
        return;
    }
    if (solid_straight_polyline(*w, count, pxy)) {
        // A frame's box: each side on its own. Joints drawn twice look the
        // same in every mode but XOR, and a solid style has no phase to carry.
        for (int i = 0; i + 1 < count; ++i)
            straight_line(*w, pxy[2 * i], pxy[2 * i + 1], pxy[2 * i + 2], pxy[2 * i + 3], cx1, cy1, cx2, cy2);
        return;
    }
    const int half = w->line_width / 2;
    const vdi::Box b = vdi::bounding_box(pxy, count);
    vdi::Mask m(std::max(b.x1 - half, cx1), std::max(b.y1 - half, cy1), std::min(b.x2 + half, cx2),
                std::min(b.y2 + half, cy2));
    if (m.cells.empty()) return;
    // The style runs on along the whole polyline; a joint is one pixel, drawn once.
    const uint16_t pattern = vdi::line_pattern(*w);
    int bit = 0;
    for (int i = 0; i + 1 < count; ++i)
        vdi::mask_line(m, pxy[2 * i], pxy[2 * i + 1], pxy[2 * i + 2], pxy[2 * i + 3], pattern, bit, i > 0,
                       w->line_width);
    m.paint(*w, uint8_t(w->line_color));
}
