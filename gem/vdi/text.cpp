// Text in the system font or the small font.
#include <algorithm>
#include <cstring>

#include "gem/vdi.h"
#include "gem/vdi/screen.h"
#include "gem/vdi/vdi_internal.h"

namespace {

// Rows from the top of the cell to the reference line of a vertical alignment
// (0 baseline, 1 half line, 2 ascent line, 3 bottom, 4 descent line, 5 top).
int reference_row(const vdi::Font& f, int16_t vert) {
    switch (vert) {
        case 1: return f.ascent / 2;
        case 3:
        case 4: return f.height - 1;
        case 2:
        case 5: return 0;
        default: return f.ascent;
    }
}

}  // namespace

void v_gtext(int16_t handle, int16_t x, int16_t y, const char* text) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr || text == nullptr) return;
    int cx1, cy1, cx2, cy2;
    if (!vdi::drawable_area(*w, cx1, cy1, cx2, cy2)) return;
    const vdi::Font& f = vdi::font(w->text_font);
    const int len = int(std::strlen(text));
    const int width = len * f.width;
    int left = x;
    if (w->text_hor == 1) left -= width / 2;
    if (w->text_hor == 2) left -= width;
    const int top = y - reference_row(f, w->text_vert);

    const int x1 = std::max(left, cx1), x2 = std::min(left + width - 1, cx2);
    const int y1 = std::max(top, cy1), y2 = std::min(top + f.height - 1, cy2);
    if (x1 > x2 || y1 > y2) return;
    uint8_t* screen = gemscreen::pixels();
    const uint8_t colour = uint8_t(w->text_color);
    // Only the characters the clip leaves, each with its glyph row once per row.
    const int first = (x1 - left) / f.width, last = (x2 - left) / f.width;
    for (int py = y1; py <= y2; ++py) {
        uint8_t* row = screen + size_t(py) * gemscreen::W;
        for (int i = first; i <= last; ++i) {
            const uint8_t code = uint8_t(text[i]);  // Latin-1
            const uint16_t glyph = f.rows[code][py - top];
            const int cell = left + i * f.width;
            const int from = std::max(cell, x1), to = std::min(cell + f.width - 1, x2);
            for (int px = from; px <= to; ++px)
                vdi::apply_mode(row[px], (glyph & (0x8000 >> (px - cell))) != 0, colour, w->mode);
        }
    }
    gemscreen::mark_dirty(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}
