// Painting the canvas with the current pen. While the button stays down the
// cells between two reported positions are painted too, so a fast stroke
// leaves no gaps.
#include <cstdlib>

#include "editor/edit_direct_draw.h"
#include "editor/edit_draw.h"
#include "editor/edit_pixels.h"
#include "editor/edit_tools.h"
#include "editor/edit_undo.h"
#include "editor/edit_window.h"
#include "base/event_outputs.h"
#include "base/gem_handles.h"

namespace {

// Data and mask bit each pen writes: pixel states 0 to 3.
struct PenBits {
    int d, m;
};
constexpr PenBits PEN_BITS[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};

// The last cell painted while the button has stayed down.
struct Stroke {
    const EDITWIN* ed = nullptr;
    int column = 0, row = 0;
};
Stroke stroke;

// Where the canvas's cells lie on the screen. A cell is at least one pixel
// even when the icon is larger than the canvas; an empty icon has no cells.
struct Cells {
    int ox, oy, cw, ch, w, h;
};

bool canvas_cells(const EDITWIN* ed, int16_t canvas, Cells& c) {
    const OBJECT& root = editor_tree[ROOT];
    const OBJECT& obj = editor_tree[canvas];
    c.w = ed->icon_blk.ib_wicon;
    c.h = ed->icon_blk.ib_hicon;
    if (c.w <= 0 || c.h <= 0) return false;
    c.ox = root.ob_x + obj.ob_x;
    c.oy = root.ob_y + obj.ob_y;
    c.cw = uint16_t(obj.ob_width) / c.w;
    c.ch = uint16_t(obj.ob_height) / c.h;
    if (c.cw == 0) c.cw = 1;
    if (c.ch == 0) c.ch = 1;
    return true;
}

// Every cell of the straight line from (x0, y0) to (x1, y1), both included,
// each one step from the one before (sideways, up or down, or diagonally).
template <typename Visit>
void line_cells(int x0, int y0, int x1, int y1, Visit visit) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        visit(x0, y0);
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

}  // namespace

void edit_end_stroke() { stroke.ed = nullptr; }

void edit_paint(EDITWIN* ed, int16_t canvas) {
    // A fresh press starts a step of its own: the stroke before it ends here.
    if (!button_still_down) edit_undo_before(ed);
    Cells c;
    const int px = mouse_x, py = mouse_y;
    if (!canvas_cells(ed, canvas, c) || px < c.ox || py < c.oy) {
        edit_end_stroke();
        return;
    }
    const int column = (px - c.ox) / c.cw, row = (py - c.oy) / c.ch;
    // The strip right of or below the last whole cell paints nothing.
    if (column >= c.w || row >= c.h) {
        edit_end_stroke();
        return;
    }
    // A fresh press paints its one cell; a move with the button still down
    // paints the line from the cell painted last, which is done already. The
    // held button comes again with every event, the redraws this very paint
    // posts among them: while the pointer stays in its cell it paints no more.
    int from_column = column, from_row = row;
    bool skip_first = false;
    if (button_still_down && stroke.ed == ed) {
        if (stroke.column == column && stroke.row == row) return;
        from_column = stroke.column;
        from_row = stroke.row;
        skip_first = true;
    }
    const PenBits bits = PEN_BITS[ed->pen & 3];
    bool changed = false;
    line_cells(from_column, from_row, column, row, [&](int x, int y) {
        if (skip_first && x == from_column && y == from_row) return;
        uint8_t d = 0, m = 0;
        edit_get_pixel(ed, int16_t(x), int16_t(y), &d, &m);
        changed = changed || (d != 0) != (bits.d != 0) || (m != 0) != (bits.m != 0);
        edit_set_pixel(ed, int16_t(x), int16_t(y), bits.d, bits.m);
    });
    stroke = Stroke{ed, column, row};
    // Button down to button up is one step, however many cells it paints.
    if (changed) edit_undo_continue(ed, "paint");

    const GRECT work = edit_object_rect(ROOT);
    edit_draw_direct(ed->handle, work, [&](const GRECT&) {
        line_cells(from_column, from_row, column, row, [&](int x, int y) {
            if (skip_first && x == from_column && y == from_row) return;
            edit_draw_cells(ed, &ed->icon_blk, 0, int16_t(x), int16_t(y), canvas);
        });
    });
    edit_refresh(ed);
}
