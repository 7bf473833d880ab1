// The magnified canvas: one filled cell per pixel of the icon in the colour
// and pattern of the pixel's state, and a grid over the cells.
#include "editor/edit_draw.h"
#include "editor/edit_window.h"
#include "editor/plane_bits.h"
#include "base/display_settings.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"

namespace {

// Where the cells go and how many of them are shown. An icon wider or higher
// than the canvas is in pixels gets cells of one pixel, as many as the canvas
// holds; an icon of no size shows none. Cells and grid lines that would reach
// past the canvas's last pixel stop there: the far border of an exact fit
// would fall on the panel or the window's edge. Cells one pixel wide (or
// high) have no grid lines between them, which would cover them all.
struct Cells {
    int16_t ox, oy;      // screen origin of the canvas
    int16_t cw, ch;      // cell size
    int16_t cols, rows;  // cells shown across and down
    int16_t x_max, y_max;  // the canvas's last pixel column and row
    int16_t gx, gy;      // 1 where grid lines run between the columns, the rows
};

int16_t shown(int16_t count, int16_t cell, int16_t room) {
    const int16_t fit = int16_t(room / cell);
    return count < fit ? count : fit;
}

bool cells_of(const ICONBLK& ib, int16_t canvas, Cells* c) {
    const OBJECT& root = editor_tree[ED_ROOT];
    const OBJECT& obj = editor_tree[canvas];
    const int16_t w = ib.ib_wicon, h = ib.ib_hicon;
    if (w <= 0 || h <= 0 || obj.ob_width <= 0 || obj.ob_height <= 0) return false;
    c->ox = int16_t(root.ob_x + obj.ob_x);
    c->oy = int16_t(root.ob_y + obj.ob_y);
    c->cw = int16_t(uint16_t(obj.ob_width) / uint16_t(w));
    c->ch = int16_t(uint16_t(obj.ob_height) / uint16_t(h));
    if (c->cw == 0) c->cw = 1;
    if (c->ch == 0) c->ch = 1;
    c->cols = shown(w, c->cw, obj.ob_width);
    c->rows = shown(h, c->ch, obj.ob_height);
    c->x_max = int16_t(c->ox + obj.ob_width - 1);
    c->y_max = int16_t(c->oy + obj.ob_height - 1);
    c->gx = c->cw > 1 ? 1 : 0;
    c->gy = c->ch > 1 ? 1 : 0;
    return true;
}

int16_t at_most(int32_t v, int16_t limit) { return v < limit ? int16_t(v) : limit; }

// State of a pixel from its data bit D and mask bit M: 0 both, 1 mask only,
// 2 neither, 3 data only.
int state_of(const EDITWIN* ed, int16_t wb, int16_t x, int16_t y) {
    const bool d = plane_get(ed->data_std, wb, x, y);
    const bool m = plane_get(ed->mask_std, wb, x, y);
    if (m) return d ? 0 : 1;
    return d ? 3 : 2;
}

// Fill colour and pattern of a pixel state, from the settings as they are now.
void use_state(int state) {
    vsf_color(vdi_handle, edit_colour[state]);
    vsf_style(vdi_handle, int16_t(edit_shade[state] + 1));
}

// Cells from..to-1 of one row, all of one state, as one filled rectangle.
// Neighbouring cells share their border line, and the grid, drawn next in
// replace mode, covers every border: only the inside of the run is filled.
void fill_cells(const Cells& c, int16_t from, int16_t to, int16_t row) {
    const int16_t pxy[4] = {int16_t(c.ox + from * c.cw + c.gx), int16_t(c.oy + row * c.ch + c.gy),
                            at_most(c.ox + int32_t(to) * c.cw - c.gx, c.x_max),
                            at_most(c.oy + int32_t(row + 1) * c.ch - c.gy, c.y_max)};
    if (pxy[0] <= pxy[2] && pxy[1] <= pxy[3]) v_bar(vdi_handle, pxy);
}

// A whole canvas row by row, a run of cells of one state in one rectangle:
// patterns lie on the screen's grid, so a run looks exactly like its cells.
void fill_all(const Cells& c, const EDITWIN* ed, int16_t wb) {
    int current = -1;
    for (int16_t y = 0; y < c.rows; ++y) {
        int16_t x = 0;
        while (x < c.cols) {
            const int state = state_of(ed, wb, x, y);
            int16_t end = int16_t(x + 1);
            while (end < c.cols && state_of(ed, wb, end, y) == state) ++end;
            if (state != current) use_state(state);
            current = state;
            fill_cells(c, x, end, y);
            x = end;
        }
    }
}

void line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    const int16_t pxy[4] = {x1, y1, x2, y2};
    v_pline(vdi_handle, 2, pxy);
}

// The grid from the canvas origin down to row y_end and across to column x_end.
void grid(const Cells& c, int16_t x_end, int16_t y_end) {
    const int16_t bottom = at_most(c.oy + int32_t(y_end) * c.ch, c.y_max);
    const int16_t right = at_most(c.ox + int32_t(x_end) * c.cw, c.x_max);
    for (int16_t i = 0; c.gx && i <= c.cols; ++i) {
        const int32_t x = c.ox + int32_t(i) * c.cw;
        if (x <= c.x_max) line(int16_t(x), c.oy, int16_t(x), bottom);
    }
    for (int16_t i = 0; c.gy && i <= c.rows; ++i) {
        const int32_t y = c.oy + int32_t(i) * c.ch;
        if (y <= c.y_max) line(c.ox, int16_t(y), right, int16_t(y));
    }
}

// The four borders of one cell: after one cell is filled only its own borders
// can need drawing, and the rest of the grid is already on the screen.
void cell_borders(const Cells& c, int16_t column, int16_t row) {
    const int32_t left = c.ox + int32_t(column) * c.cw, right = left + c.cw;
    const int32_t top = c.oy + int32_t(row) * c.ch, bottom = top + c.ch;
    const int16_t y2 = at_most(bottom, c.y_max), x2 = at_most(right, c.x_max);
    if (c.gx) {
        line(int16_t(left), int16_t(top), int16_t(left), y2);
        if (right <= c.x_max) line(int16_t(right), int16_t(top), int16_t(right), y2);
    }
    if (c.gy) {
        line(int16_t(left), int16_t(top), x2, int16_t(top));
        if (bottom <= c.y_max) line(int16_t(left), int16_t(bottom), x2, int16_t(bottom));
    }
}

}  // namespace

int16_t edit_draw_canvas(PARMBLK* pb) {
    if (pb == nullptr) return 0;
    auto* ed = reinterpret_cast<EDITWIN*>(pb->pb_parm);
    if (ed != nullptr) edit_draw_cells(ed, &ed->icon_blk, 1, 0, 0, pb->pb_obj);
    // The routine drew everything: no state of the object is left to the AES.
    return 0;
}

void edit_draw_cells(EDITWIN* ed, const ICONBLK* ib, int16_t all, int16_t column, int16_t row,
                     int16_t canvas) {
    if (ed == nullptr || ib == nullptr || editor_tree == nullptr || ed->mask_std == nullptr ||
        ed->data_std == nullptr)
        return;
    Cells c;
    if (!cells_of(*ib, canvas, &c) || c.cols == 0 || c.rows == 0) return;
    if (!all && (column < 0 || row < 0 || column >= c.cols || row >= c.rows)) return;
    const int16_t wb = int16_t(ib->ib_wicon / 8);

    int16_t saved[5] = {};
    vqf_attributes(vdi_handle, saved);
    vsf_interior(vdi_handle, FIS_PATTERN);
    vsf_perimeter(vdi_handle, 0);
    vswr_mode(vdi_handle, MD_REPLACE);
    if (all) {
        fill_all(c, ed, wb);
        grid(c, c.cols, c.rows);
    } else {
        use_state(state_of(ed, wb, column, row));
        fill_cells(c, column, int16_t(column + 1), row);
        cell_borders(c, column, row);
    }
    vsf_interior(vdi_handle, saved[0]);
    vsf_color(vdi_handle, saved[1]);
    vsf_style(vdi_handle, saved[2]);
    vsf_perimeter(vdi_handle, saved[4]);
}
