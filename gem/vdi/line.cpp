// Polylines.
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "gem/records.h"
#include "gem/vdi.h"
#include "gem/vdi/screen.h"
#include "gem/vdi/vdi_internal.h"

namespace {

// One horizontal or vertical segment one pixel wide reaches each of its
// pixels once, so it goes straight to the screen instead of through a mask:
// grids of many long lines are drawn as fast as their pixels allow.
bool straight_line(const vdi::Workstation& w, const int16_t* pxy, int cx1, int cy1, int cx2, int cy2) {
    const int x0 = pxy[0], y0 = pxy[1], x1 = pxy[2], y1 = pxy[3];
    if (w.line_width > 1 || (x0 != x1 && y0 != y1)) return false;
    const int dx = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0), dy = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
    // The steps i along the line whose pixel lies inside the clip.
    int first = 0, last = n - 1;
    auto keep = [&](int from, int step, int lo, int hi) {
        if (step == 0) {
            if (from < lo || from > hi) last = -1;
            return;
        }
        const int a = (lo - from) * step, b = (hi - from) * step;  // i where the pixel is at lo, hi
        first = std::max(first, std::min(a, b));
        last = std::min(last, std::max(a, b));
    };
    keep(x0, dx, cx1, cx2);
    keep(y0, dy, cy1, cy2);
    if (first > last) return true;
    const uint16_t pattern = vdi::line_pattern(w);
    const uint8_t colour = uint8_t(w.line_color);
    const ptrdiff_t step = ptrdiff_t(dy) * gemscreen::W + dx;
    uint8_t* p = gemscreen::pixels() + ptrdiff_t(y0 + first * dy) * gemscreen::W + (x0 + first * dx);
    if (pattern == 0xFFFF && w.mode == MD_REPLACE) {
        for (int i = first; i <= last; ++i, p += step) *p = colour;
    } else {
        // The style word runs from the first pixel, as along any polyline.
        for (int i = first; i <= last; ++i, p += step)
            vdi::apply_mode(*p, (pattern & (0x8000 >> (i & 15))) != 0, colour, w.mode);
    }
    const int ax = x0 + first * dx, ay = y0 + first * dy, bx = x0 + last * dx, by = y0 + last * dy;
    gemscreen::mark_dirty(std::min(ax, bx), std::min(ay, by), std::abs(bx - ax) + 1, std::abs(by - ay) + 1);
    return true;
}

}  // namespace

void v_pline(int16_t handle, int16_t count, const int16_t* pxy) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr || pxy == nullptr || count < 2) return;
    int cx1, cy1, cx2, cy2;
    if (!vdi::drawable_area(*w, cx1, cy1, cx2, cy2)) return;
    if (count == 2 && straight_line(*w, pxy, cx1, cy1, cx2, cy2)) return;
    // A solid line replacing what lies under it looks the same whatever its
    // style phase and however often a joint is drawn: an outline of straight
    // segments (a box, a window's frame) goes segment by segment to the screen.
    if (w->line_width <= 1 && w->mode == MD_REPLACE && vdi::line_pattern(*w) == 0xFFFF) {
        bool straight = true;
        for (int i = 0; i + 1 < count && straight; ++i)
            straight = pxy[2 * i] == pxy[2 * i + 2] || pxy[2 * i + 1] == pxy[2 * i + 3];
        if (straight) {
            for (int i = 0; i + 1 < count; ++i) straight_line(*w, pxy + 2 * i, cx1, cy1, cx2, cy2);
            return;
        }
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
