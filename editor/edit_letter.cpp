// The icon's drive letter on the canvas: the cells under the small-font
// glyph the desktop draws at the letter's offset from the picture's corner
// carry a mark in the icon's foreground colour, ringed in white so that it
// shows on a cell of any colour. Marks lie inside their cells, as the cursor
// and the selection's frame do, so a cell drawn again is drawn with its mark.
#include "editor/edit_direct_draw.h"
#include "editor/edit_draw.h"
#include "editor/edit_letter.h"
#include "editor/edit_view.h"
#include "editor/edit_window.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"

namespace {

struct Glyph {
    uint16_t rows[16];
    int16_t w, h;
};

bool letter_glyph(const EDITWIN* ed, Glyph* g) {
    const uint8_t code = uint8_t(ed->icon_blk.ib_char & 0xFF);
    if (code == 0 || !vdi_small_glyph(code, g->rows, &g->w, &g->h)) return false;
    if (g->w > 16) g->w = 16;
    if (g->h > 16) g->h = 16;
    return true;
}

bool ink(const EDITWIN* ed, const Glyph& g, int x, int y) {
    const int c = x - ed->icon_blk.ib_xchar, r = y - ed->icon_blk.ib_ychar;
    return c >= 0 && r >= 0 && c < g.w && r < g.h && ((g.rows[r] >> (15 - c)) & 1) != 0;
}

void box(int l, int t, int r, int b, int16_t colour) {
    if (r < l || b < t) return;
    vsf_interior(vdi_handle, FIS_SOLID);
    vsf_color(vdi_handle, colour);
    const int16_t pxy[4] = {int16_t(l), int16_t(t), int16_t(r), int16_t(b)};
    vr_recfl(vdi_handle, pxy);
}

void mark(const EDITWIN* ed, const EditView& v, int x, int y) {
    const int l = v.ox + (x - v.col0) * v.cell + v.grid, t = v.oy + (y - v.row0) * v.cell + v.grid;
    int r = v.ox + (x - v.col0 + 1) * v.cell - 1, b = v.oy + (y - v.row0 + 1) * v.cell - 1;
    if (r > v.x_max) r = v.x_max;
    if (b > v.y_max) b = v.y_max;
    const int in = v.cell / 4;
    // Cells too small for a ring carry the colour alone.
    if (v.cell < 6) {
        box(l, t, r, b, int16_t((uint16_t(ed->icon_blk.ib_char) >> 12) & 15));
        return;
    }
    box(l + in, t + in, r - in, b - in, WHITE);
    box(l + in + 1, t + in + 1, r - in - 1, b - in - 1, int16_t((uint16_t(ed->icon_blk.ib_char) >> 12) & 15));
}

}  // namespace

bool edit_letter_ink(const EDITWIN* ed, int x, int y) {
    Glyph g;
    return letter_glyph(ed, &g) && ink(ed, g, x, y);
}

void edit_draw_letter(const EDITWIN* ed, const EditView& v) {
    Glyph g;
    if (!letter_glyph(ed, &g)) return;
    vswr_mode(vdi_handle, MD_REPLACE);
    for (int r = 0; r < g.h; ++r)
        for (int c = 0; c < g.w; ++c) {
            const int x = ed->icon_blk.ib_xchar + c, y = ed->icon_blk.ib_ychar + r;
            if (ink(ed, g, x, y) && x < ed->icon_blk.ib_wicon && y < ed->icon_blk.ib_hicon && edit_view_shows(v, x, y))
                mark(ed, v, x, y);
        }
}

void edit_draw_letter_on(const EDITWIN* ed, const EditView& v, const EditCell* cells, size_t count) {
    Glyph g;
    if (!letter_glyph(ed, &g)) return;
    vswr_mode(vdi_handle, MD_REPLACE);
    for (size_t k = 0; k < count; ++k)
        if (edit_view_shows(v, cells[k].x, cells[k].y) && ink(ed, g, cells[k].x, cells[k].y))
            mark(ed, v, cells[k].x, cells[k].y);
}

void edit_letter_changed(EDITWIN* ed) {
    edit_refresh(ed);
    edit_draw_direct(ed->handle, edit_object_rect(ROOT),
                     [](const GRECT& r) { objc_draw(editor_tree, ED_CANVAS, 1, r.g_x, r.g_y, r.g_w, r.g_h); });
}

void edit_letter_moved(EDITWIN* ed, int16_t from_x, int16_t from_y) {
    edit_refresh_preview(ed);
    Glyph g;
    if (!letter_glyph(ed, &g)) return;
    edit_draw_area(ed, GRECT{from_x, from_y, g.w, g.h});
    edit_draw_area(ed, GRECT{ed->icon_blk.ib_xchar, ed->icon_blk.ib_ychar, g.w, g.h});
}
