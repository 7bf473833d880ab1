// The picker cells draw themselves: a colour or pattern, its number, a frame
// when highlighted and a thin black edge. A frame is taken off again by drawing
// it in the cell's own colour, so a change of highlight redraws only the frame.
#include "dialogs/picker_cells.h"

#include <cstdio>

#include "dialogs/pickers.h"
#include "base/rects.h"

// Draws one picker cell per call. colour_cell and pattern_cell take the rectangle, clip, state and
// number from the PARMBLK, fill the cell, add frame and label where wanted, and end in finish.
// They draw on the handle held in their own global, which must be set before the tree is drawn.
int16_t colour_cell_vdi = 0;
int16_t pattern_cell_vdi = 0;

namespace {

GRECT cell_rect(const PARMBLK* pb) { return GRECT{pb->pb_x, pb->pb_y, pb->pb_w, pb->pb_h}; }

// Moves every side inwards, so the size loses twice the inset: 64 x 32 at (0, 0) by 2 becomes 60 x
// 28 at (2, 2).
GRECT shrunk(const GRECT& r, int16_t by) {
    return GRECT{int16_t(r.g_x + by), int16_t(r.g_y + by), int16_t(r.g_w - 2 * by), int16_t(r.g_h - 2 * by)};
}

void clip_on(int16_t handle, const PARMBLK* pb) {
    int16_t pxy[4];
    grect_to_pxy(GRECT{pb->pb_xc, pb->pb_yc, pb->pb_wc, pb->pb_hc}, pxy);
    vs_clip(handle, 1, pxy);
}

void frame(int16_t handle, const GRECT& cell, int16_t colour) {
    vsl_width(handle, 2);
    vsl_type(handle, 1);
    vsl_color(handle, colour);
    outline_rect(handle, shrunk(cell, 2));
}

void label(int16_t handle, const GRECT& cell, int16_t number, int16_t mode, int16_t colour) {
    char text[4];
    // The remainder has at most two digits, so with a sign and the terminator it fits the four
    // bytes.
    std::snprintf(text, sizeof text, "%d", number % 100);
    vswr_mode(handle, mode);
    vst_color(handle, colour);
    v_gtext(handle, int16_t(cell.g_x + cell.g_w / 4), int16_t(cell.g_y + cell.g_h / 2), text);
}

// The cell's black edge, leaving the line attributes as the next cell expects them.
void finish(int16_t handle, const GRECT& cell) {
    vsl_width(handle, 1);
    vsl_color(handle, BLACK);
    outline_rect(handle, cell);
    vs_clip(handle, 0, nullptr);
}

// The mask drops the label bit: 0x10005 gives number 5.
int16_t cell_number(const PARMBLK* pb) { return int16_t(pb->pb_parm & 0xFFFF); }
bool has_label(const PARMBLK* pb) { return (pb->pb_parm & CELL_LABEL) != 0; }

}  // namespace

void fill_cell(int16_t handle, int16_t fg, const GRECT& r, int16_t bg, int16_t interior, int16_t style) {
    // Corners are inclusive, hence the minus one: x 10 with width 16 ends at 25.
    const int16_t x2 = int16_t(r.g_x + r.g_w - 1), y2 = int16_t(r.g_y + r.g_h - 1);
    const int16_t pxy[8] = {r.g_x, r.g_y, x2, r.g_y, x2, y2, r.g_x, y2};
    vswr_mode(handle, MD_REPLACE);
    vsf_interior(handle, FIS_SOLID);
    vsf_style(handle, 1);
    vsf_color(handle, bg);
    v_fillarea(handle, 4, pxy);
    // Transparent mode leaves the pattern's clear bits unpainted, so bg shows through them.
    vswr_mode(handle, MD_TRANS);
    vsf_interior(handle, interior);
    vsf_style(handle, style);
    vsf_color(handle, fg);
    v_fillarea(handle, 4, pxy);
}

void outline_rect(int16_t handle, const GRECT& r) {
    const int16_t x2 = int16_t(r.g_x + r.g_w - 1), y2 = int16_t(r.g_y + r.g_h - 1);
    const int16_t pxy[10] = {r.g_x, r.g_y, x2, r.g_y, x2, y2, r.g_x, y2, r.g_x, r.g_y};
    v_pline(handle, 5, pxy);
}

int16_t colour_cell(PARMBLK* pb) {
    const int16_t h = colour_cell_vdi;
    const int16_t c = cell_number(pb);
    const GRECT cell = cell_rect(pb);
    clip_on(h, pb);
    fill_cell(h, c, cell, c, FIS_SOLID, 1);
    const bool selected = (pb->pb_currstate & SELECTED) != 0;
    // A deselected cell arrives with differing states and gets its frame in c.
    if (pb->pb_currstate != pb->pb_prevstate || selected) frame(h, cell, selected ? contrast_colour(c) : c);
    if (has_label(pb)) label(h, cell, c, MD_TRANS, contrast_colour(c));
    finish(h, cell);
    // Zero tells the AES that no state bits are left for it to draw, so it does not invert a
    // selected cell.
    return 0;
}

int16_t pattern_cell(PARMBLK* pb) {
    const int16_t h = pattern_cell_vdi;
    const int16_t s = cell_number(pb);
    const GRECT cell = cell_rect(pb);
    clip_on(h, pb);
    // Numbers 1 to 6 serve directly as the pattern's style index.
    const int16_t interior = s == 0 ? FIS_HOLLOW : s == 7 ? FIS_SOLID : FIS_PATTERN;
    fill_cell(h, BLACK, cell, WHITE, interior, s);
    if (pb->pb_currstate & SELECTED) frame(h, cell, GREEN);
    // Replace mode also paints the characters' background, which keeps the number legible over a
    // pattern.
    if (has_label(pb)) label(h, cell, s, MD_REPLACE, BLACK);
    finish(h, cell);
    return 0;
}
