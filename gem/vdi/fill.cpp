// Filled rectangles and polygons.
#include <algorithm>
#include <vector>

#include "gem/vdi.h"
#include "gem/vdi/screen.h"
#include "gem/vdi/vdi_internal.h"

namespace {

using vdi::Box;

Box corners(const int16_t* pxy) {
    return {std::min(pxy[0], pxy[2]), std::min(pxy[1], pxy[3]), std::max(pxy[0], pxy[2]), std::max(pxy[1], pxy[3])};
}

// A rectangle in the fill attributes; with a perimeter, its one-pixel edge is
// solid and the pattern fills the inside. Each pixel is reached once, so the
// rows go straight to the screen.
void fill_rect(const vdi::Workstation& w, const Box& b, bool perimeter) {
    int cx1, cy1, cx2, cy2;
    if (!vdi::drawable_area(w, cx1, cy1, cx2, cy2)) return;
    const int x1 = std::max(b.x1, cx1), y1 = std::max(b.y1, cy1);
    const int x2 = std::min(b.x2, cx2), y2 = std::min(b.y2, cy2);
    if (x1 > x2 || y1 > y2) return;
    const uint8_t colour = uint8_t(w.fill_color);
    const uint16_t* rows = vdi::fill_rows(w);
    if (!perimeter) {
        vdi::paint_block(y1, y2, x1, x2, rows, colour, w.mode);
        gemscreen::mark_dirty(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
        return;
    }
    for (int y = y1; y <= y2; ++y) {
        const uint16_t pattern = rows[y & 15];
        if (y == b.y1 || y == b.y2) {
            vdi::paint_span(y, x1, x2, 0xFFFF, colour, w.mode);
        } else {
            // The edge columns where the clip leaves them, the pattern between.
            if (x1 == b.x1) vdi::paint_span(y, x1, x1, 0xFFFF, colour, w.mode);
            if (x2 == b.x2 && b.x2 != b.x1) vdi::paint_span(y, x2, x2, 0xFFFF, colour, w.mode);
            vdi::paint_span(y, std::max(x1, b.x1 + 1), std::min(x2, b.x2 - 1), pattern, colour, w.mode);
        }
    }
    gemscreen::mark_dirty(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}

}  // namespace

void v_bar(int16_t handle, const int16_t* pxy) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr || pxy == nullptr) return;
    fill_rect(*w, corners(pxy), w->perimeter != 0);
}

void vr_recfl(int16_t handle, const int16_t* pxy) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr || pxy == nullptr) return;
    fill_rect(*w, corners(pxy), false);
}

// Polygon of count points (closed back to the first), filled by the even-odd
// rule on the pixel rows; its edges belong to it.
void v_fillarea(int16_t handle, int16_t count, const int16_t* pxy) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr || pxy == nullptr || count < 2) return;
    int cx1, cy1, cx2, cy2;
    if (!vdi::drawable_area(*w, cx1, cy1, cx2, cy2)) return;
    const vdi::Box b = vdi::bounding_box(pxy, count);
    vdi::Mask m(std::max(b.x1, cx1), std::max(b.y1, cy1), std::min(b.x2, cx2), std::min(b.y2, cy2));
    if (m.cells.empty()) return;

    std::vector<int> xs;
    for (int y = m.y1; y <= m.y2; ++y) {
        xs.clear();
        for (int i = 0; i < count; ++i) {
            const int j = (i + 1) % count;
            const int x0 = pxy[2 * i], y0 = pxy[2 * i + 1], x1 = pxy[2 * j], y1 = pxy[2 * j + 1];
            if (y0 == y1) continue;
            // Each edge covers its rows half-open, so a vertex is counted once.
            if ((y >= y0 && y < y1) || (y >= y1 && y < y0))
                xs.push_back(x0 + int((long long)(y - y0) * (x1 - x0) / (y1 - y0)));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int x = std::max(xs[k], m.x1); x <= std::min(xs[k + 1], m.x2); ++x) m.set(x, y, vdi::Mask::FILL);
    }
    // The outline: part of the fill, or the solid perimeter over it.
    const uint8_t edge = w->perimeter ? vdi::Mask::ON : vdi::Mask::FILL;
    vdi::Mask outline(m.x1, m.y1, m.x2, m.y2);
    int bit = 0;
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        vdi::mask_line(outline, pxy[2 * i], pxy[2 * i + 1], pxy[2 * j], pxy[2 * j + 1], 0xFFFF, bit, false);
    }
    for (size_t k = 0; k < outline.cells.size(); ++k)
        if (outline.cells[k] != vdi::Mask::NONE) m.cells[k] = edge;
    m.paint(*w, uint8_t(w->fill_color));
}
