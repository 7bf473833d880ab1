// The magnified canvas: one filled cell per pixel of the part of the icon in
// view, in the colour and pattern of the pixel's state, and a grid over the
// cells; then the keyboard's cursor and the selection's frame.
#include "editor/edit_draw.h"
#include "editor/edit_view.h"
#include "editor/edit_window.h"
#include "editor/plane_bits.h"
#include "base/display_settings.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"

namespace {

// Cells and grid lines that would reach past the canvas's last pixel stop
// there: the far border of an exact fit would fall on the panel or the
// window's edge. Cells one pixel wide have no grid lines between them, which
// would cover them all.
using Cells = EditView;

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
// Columns and rows here count from the view's first cell.
void fill_cells(const Cells& c, int16_t from, int16_t to, int16_t row) {
    const int16_t pxy[4] = {int16_t(c.ox + from * c.cell + c.grid), int16_t(c.oy + row * c.cell + c.grid),
                            at_most(c.ox + int32_t(to) * c.cell - c.grid, c.x_max),
                            at_most(c.oy + int32_t(row + 1) * c.cell - c.grid, c.y_max)};
    if (pxy[0] <= pxy[2] && pxy[1] <= pxy[3]) v_bar(vdi_handle, pxy);
}

// A whole canvas row by row, a run of cells of one state in one rectangle:
// patterns lie on the screen's grid, so a run looks exactly like its cells.
void fill_all(const Cells& c, const EDITWIN* ed, int16_t wb) {
    int current = -1;
    for (int16_t y = 0; y < c.rows; ++y) {
        int16_t x = 0;
        while (x < c.cols) {
            const int16_t iy = int16_t(c.row0 + y);
            const int state = state_of(ed, wb, int16_t(c.col0 + x), iy);
            int16_t end = int16_t(x + 1);
            while (end < c.cols && state_of(ed, wb, int16_t(c.col0 + end), iy) == state) ++end;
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
    const int16_t bottom = at_most(c.oy + int32_t(y_end) * c.cell, c.y_max);
    const int16_t right = at_most(c.ox + int32_t(x_end) * c.cell, c.x_max);
    for (int16_t i = 0; c.grid && i <= c.cols; ++i) {
        const int32_t x = c.ox + int32_t(i) * c.cell;
        if (x <= c.x_max) line(int16_t(x), c.oy, int16_t(x), bottom);
    }
    for (int16_t i = 0; c.grid && i <= c.rows; ++i) {
        const int32_t y = c.oy + int32_t(i) * c.cell;
        if (y <= c.y_max) line(c.ox, int16_t(y), right, int16_t(y));
    }
}

// The four borders of one cell: after one cell is filled only its own borders
// can need drawing, and the rest of the grid is already on the screen.
void cell_borders(const Cells& c, int16_t column, int16_t row) {
    const int32_t left = c.ox + int32_t(column) * c.cell, right = left + c.cell;
    const int32_t top = c.oy + int32_t(row) * c.cell, bottom = top + c.cell;
    const int16_t y2 = at_most(bottom, c.y_max), x2 = at_most(right, c.x_max);
    if (c.grid) {
        line(int16_t(left), int16_t(top), int16_t(left), y2);
        if (right <= c.x_max) line(int16_t(right), int16_t(top), int16_t(right), y2);
    }
    if (c.grid) {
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

void edit_draw_cells(EDITWIN* ed, const ICONBLK* ib, int16_t all, int16_t column, int16_t row, int16_t canvas) {
    if (ed == nullptr || ib == nullptr || editor_tree == nullptr || ed->mask_std == nullptr || ed->data_std == nullptr)
        return;
    (void)canvas;  // the view is always of the canvas object
    Cells c;
    if (!edit_view(ed, &c)) return;
    if (!all && !edit_view_shows(c, column, row)) return;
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
        const int16_t i = int16_t(column - c.col0), j = int16_t(row - c.row0);
        fill_cells(c, i, int16_t(i + 1), j);
        cell_borders(c, i, j);
    }
    edit_draw_marks(ed, c, all, column, row);
    vsf_interior(vdi_handle, saved[0]);
    vsf_color(vdi_handle, saved[1]);
    vsf_style(vdi_handle, saved[2]);
    vsf_perimeter(vdi_handle, saved[4]);
}
