// Collecting the pixels of one drawing and painting them once.
#include <algorithm>
#include <cstdlib>

#include "gem/vdi/screen.h"
#include "gem/vdi/vdi_internal.h"

namespace vdi {

// Callers size a Mask from bounding_box cut to the clip, mark its cells with mask_line, then call
// paint, which sends the rows to the screen as spans. A cell holds one state however many segments
// cross it, so XOR inverts that pixel once. The box needs at least one point, since the first is
// read unconditionally.
Box bounding_box(const int16_t* pxy, int count) {
    Box b{pxy[0], pxy[1], pxy[0], pxy[1]};
    for (int i = 1; i < count; ++i) {
        b.x1 = std::min(b.x1, int(pxy[2 * i]));
        b.x2 = std::max(b.x2, int(pxy[2 * i]));
        b.y1 = std::min(b.y1, int(pxy[2 * i + 1]));
        b.y2 = std::max(b.y2, int(pxy[2 * i + 1]));
    }
    return b;
}

Mask::Mask(int ax1, int ay1, int ax2, int ay2) : x1(ax1), y1(ay1), x2(ax2), y2(ay2) {
    // An inverted box leaves cells unallocated, which paint and v_pline test for.
    if (x1 > x2 || y1 > y2) {
        x2 = x1 - 1;  // empty
        y2 = y1 - 1;
        return;
    }
    cells.assign(size_t(x2 - x1 + 1) * size_t(y2 - y1 + 1), NONE);
}

void Mask::paint(const Workstation& w, uint8_t colour) const {
    if (cells.empty()) return;
    const size_t width = size_t(x2 - x1 + 1);
    for (int y = y1; y <= y2; ++y) {
        const uint16_t fill = fill_row(w, y);
        const uint8_t* row = &cells[size_t(y - y1) * width];
        // Runs of one kind of cell go to the screen as spans: line bits as a
        // solid or an empty pattern, fill cells in the fill pattern.
        size_t i = 0;
        while (i < width) {
            const uint8_t c = row[i];
            size_t end = i + 1;
            while (end < width && row[end] == c) ++end;
            if (c != NONE) {
                // OFF cells are painted too, because replace and erase modes write where the
                // pattern is clear.
                const uint16_t pattern = c == ON ? 0xFFFF : c == OFF ? 0x0000 : fill;
                paint_span(y, x1 + int(i), x1 + int(end) - 1, pattern, colour, w.mode);
            }
            i = end;
        }
    }
    gemscreen::mark_dirty(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}

void mask_line(Mask& m, int x0, int y0, int x1, int y1, uint16_t pattern, int& bit, bool skip_first, int width) {
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const bool flat = dx >= dy;
    const int half = width / 2;
    int err = dx - dy;
    int x = x0, y = y0;
    bool first = true;
    for (;;) {
        // A skipped joint does not advance bit, so the style carries on unbroken into the next
        // segment.
        if (!(first && skip_first)) {
            const bool on = width > 1 || (pattern & (0x8000 >> (bit & 15))) != 0;
            ++bit;
            for (int k = -half; k <= half; ++k) {
                // Wide lines grow across their direction.
                if (flat) m.set(x, y + k, on ? Mask::ON : Mask::OFF);
                else m.set(x + k, y, on ? Mask::ON : Mask::OFF);
            }
        }
        first = false;
        if (x == x1 && y == y1) break;
        // Both tests use e2 from before either step, so x and y can move together: (0,0) to (3,1)
        // visits (1,0), then (2,1).
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

}  // namespace vdi
