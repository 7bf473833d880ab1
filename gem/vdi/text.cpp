// Text in the system font or the small font.
#include <algorithm>
#include <cstring>

#include "gem/records.h"
#include "gem/vdi.h"
#include "gem/vdi/pixel_words.h"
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

// Bytes of one row of bits of a line: the screen's width and a character's
// cell on either side.
constexpr int kLineBytes = (gemscreen::W + 2 * 16) / 8 + 1;

// Rows r1 .. r2 of the glyphs of text[first .. last], each as one row of
// kLineBytes bytes of bits (bit 7 of a row's first byte is the first pixel of
// character `first`).
void line_bits(const vdi::Font& f, const char* text, int first, int last, int r1, int r2, uint8_t (*bits)[kLineBytes]) {
    uint32_t acc[16] = {};  // each row's bits not yet stored, the oldest highest
    int held = 0, out = 0;
    const int rows = r2 - r1 + 1, drop = 16 - f.width;
    for (int i = first; i <= last; ++i) {
        const uint16_t* glyph = f.rows[uint8_t(text[i])] + r1;  // Latin-1
        for (int r = 0; r < rows; ++r) acc[r] = (acc[r] << f.width) | (uint32_t(glyph[r]) >> drop);
        held += f.width;
        while (held >= 8) {
            held -= 8;
            for (int r = 0; r < rows; ++r) bits[r][out] = uint8_t(acc[r] >> held);
            ++out;
        }
    }
    for (int r = 0; r < rows; ++r) bits[r][out] = uint8_t(acc[r] << (8 - held));
}

}  // namespace

void v_gtext(int16_t handle, int16_t x, int16_t y, const char* text) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr || text == nullptr) return;
    int cx1, cy1, cx2, cy2;
    if (!vdi::drawable_area(*w, cx1, cy1, cx2, cy2)) return;
    const vdi::Font& f = vdi::font(w->text_font);
    if (f.width < 1 || f.width > 16 || f.height < 1 || f.height > 16) return;
    const int len = int(std::strlen(text));
    const int width = len * f.width;
    int left = x;
    if (w->text_hor == 1) left -= width / 2;
    if (w->text_hor == 2) left -= width;
    const int top = y - reference_row(f, w->text_vert);

    const int x1 = std::max(left, cx1), x2 = std::min(left + width - 1, cx2);
    const int y1 = std::max(top, cy1), y2 = std::min(top + f.height - 1, cy2);
    if (x1 > x2 || y1 > y2) return;
    // Only the characters the clip leaves, their rows put together as rows of
    // bits and painted as a bitmap is.
    const int first = (x1 - left) / f.width, last = (x2 - left) / f.width;
    uint8_t bits[16][kLineBytes];
    line_bits(f, text, first, last, y1 - top, y2 - top, bits);
    const vdi::BitRows rows{gemscreen::pixels() + size_t(y1) * gemscreen::W + size_t(x1),
                            size_t(gemscreen::W),
                            bits[0],
                            kLineBytes,
                            x1 - (left + first * f.width),
                            y2 - y1 + 1};
    const uint8_t colour = uint8_t(w->text_color);
    vdi::paint_bits(rows, x2 - x1 + 1, w->mode, colour, w->mode == MD_ERASE ? colour : 0);
    gemscreen::mark_dirty(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}
