// Polylines.
#include <algorithm>

#include "gem/vdi.h"
#include "gem/vdi/vdi_internal.h"

void v_pline(int16_t handle, int16_t count, const int16_t* pxy) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr || pxy == nullptr || count < 2) return;
    int cx1, cy1, cx2, cy2;
    if (!vdi::drawable_area(*w, cx1, cy1, cx2, cy2)) return;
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
