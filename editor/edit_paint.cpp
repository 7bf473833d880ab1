// What a press on the canvas does, tool by tool, until the button comes up:
// freehand paints the cells the pointer passes (with the line between two
// reported positions, so a fast stroke leaves no gaps); a shape is painted
// into the planes at every move, the cells of the one before given back, so
// that what the canvas shows is what the release leaves; a fill fills at the
// press; the selection tool frames cells or, pressed inside the frame, moves
// them. Press to release is one step of the history.
#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "editor/edit_direct_draw.h"
#include "editor/edit_draw.h"
#include "editor/edit_fill.h"
#include "editor/edit_pixels.h"
#include "editor/edit_selection.h"
#include "editor/edit_shapes.h"
#include "editor/edit_tools.h"
#include "editor/edit_undo.h"
#include "editor/edit_view.h"
#include "editor/edit_window.h"
#include "base/event_outputs.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"

namespace {

// The press under way.
struct Drag {
    EDITWIN* ed = nullptr;
    int16_t tool = TOOL_DRAW;
    int state = 0;                // the pen's state
    int16_t x0 = 0, y0 = 0;       // the cell pressed
    int16_t x1 = 0, y1 = 0;       // the cell reached last
    bool moving = false;          // a selection being moved, grabbed at (x0, y0) of it
    bool cancelled = false;       // taken back by Escape: the rest of the press paints nothing
    std::vector<uint8_t> before;  // shapes: the icon's states at the press
    std::vector<uint8_t> mark;    // shapes: 1 in the shape painted, 2 in the one coming
    std::vector<EditCell> shape;  // shapes: the cells of the shape painted
    std::vector<EditCell> fresh, changed;
};
Drag drag;

const char* const STEP_NAMES[TOOL_COUNT] = {"paint", "line", "box", "box", "ellipse", "ellipse", "fill", "move"};

bool shift_held() { return (key_state & (K_LSHIFT | K_RSHIFT)) != 0; }

// The smallest rectangle of cells holding both.
GRECT union_of(const GRECT& a, const GRECT& b) {
    const int l = a.g_x < b.g_x ? a.g_x : b.g_x, t = a.g_y < b.g_y ? a.g_y : b.g_y;
    const int r = a.g_x + a.g_w > b.g_x + b.g_w ? a.g_x + a.g_w : b.g_x + b.g_w;
    const int bt = a.g_y + a.g_h > b.g_y + b.g_h ? a.g_y + a.g_h : b.g_y + b.g_h;
    return GRECT{int16_t(l), int16_t(t), int16_t(r - l), int16_t(bt - t)};
}

// The cells of the line from the cell painted last to (x, y) take the pen's state.
// Painting needs no memory: the line is walked again to draw it.
void freehand(EDITWIN* ed, int16_t x, int16_t y, bool first) {
    const int fx = first ? x : drag.x1, fy = first ? y : drag.y1;
    bool changed = false;
    shape_line(fx, fy, x, y, [&](int cx, int cy) {
        if (!first && cx == fx && cy == fy) return;
        if (!edit_pixel_inside(ed, cx, cy) || edit_get_state(ed, int16_t(cx), int16_t(cy)) == drag.state) return;
        edit_set_state(ed, int16_t(cx), int16_t(cy), drag.state);
        changed = true;
    });
    drag.x1 = x;
    drag.y1 = y;
    if (!changed) return;
    edit_undo_continue(ed, STEP_NAMES[TOOL_DRAW]);
    edit_draw_direct(ed->handle, edit_object_rect(ED_CANVAS), [&](const GRECT&) {
        EditCellBatch batch(ed);
        shape_line(fx, fy, x, y, [&](int cx, int cy) {
            if (first || cx != fx || cy != fy) batch.add(int16_t(cx), int16_t(cy));
        });
    });
    edit_refresh_cells(ed, union_of(GRECT{int16_t(fx), int16_t(fy), 1, 1}, GRECT{x, y, 1, 1}));
}

// The cells of drag.changed drawn, and the preview's part of them.
void show_changed(EDITWIN* ed) {
    edit_draw_direct(ed->handle, edit_object_rect(ED_CANVAS),
                     [&](const GRECT&) { edit_draw_cell_list(ed, drag.changed.data(), drag.changed.size()); });
    int l = INT16_MAX, t = INT16_MAX, r = -1, b = -1;
    for (const EditCell& c : drag.changed) {
        l = std::min<int>(l, c.x), r = std::max<int>(r, c.x);
        t = std::min<int>(t, c.y), b = std::max<int>(b, c.y);
    }
    if (r >= 0) edit_refresh_cells(ed, GRECT{int16_t(l), int16_t(t), int16_t(r - l + 1), int16_t(b - t + 1)});
}

// The shape from the press to (x, y) replaces the one to the cell reached
// last: each shape is walked once, and only the cells whose state changes
// are drawn.
void reshape(EDITWIN* ed, int16_t x, int16_t y, bool first) {
    const int16_t w = edit_pixel_width(ed), h = edit_pixel_height(ed);
    int ex = x, ey = y;
    if (shift_held()) {
        if (drag.tool == TOOL_LINE) shape_constrain_line(drag.x0, drag.y0, &ex, &ey);
        else shape_constrain_square(drag.x0, drag.y0, &ex, &ey);
    }
    if (!first && ex == drag.x1 && ey == drag.y1) return;
    drag.x1 = int16_t(ex);
    drag.y1 = int16_t(ey);
    // The new shape's cells, each once, marked 2; the old shape's are marked 1.
    drag.fresh.clear();
    shape_of_tool(drag.tool, drag.x0, drag.y0, ex, ey, [&](int cx, int cy) {
        if (cx < 0 || cy < 0 || cx >= w || cy >= h) return;
        uint8_t& m = drag.mark[size_t(cy) * size_t(w) + size_t(cx)];
        if ((m & 2) != 0) return;
        m = uint8_t(m | 2);
        drag.fresh.push_back(EditCell{int16_t(cx), int16_t(cy)});
    });
    // Out of the shape again, what was there at the press; in it, the pen's
    // state. The lists were made room for at the press: no cell is listed twice.
    drag.changed.clear();
    auto settle = [&](const EditCell& c, int now) {
        if (edit_get_state(ed, c.x, c.y) == now) return;
        edit_set_state(ed, c.x, c.y, now);
        drag.changed.push_back(c);
    };
    for (const EditCell& c : drag.shape) {
        const size_t at = size_t(c.y) * size_t(w) + size_t(c.x);
        if (drag.mark[at] == 1) settle(c, drag.before[at]);
        drag.mark[at] = uint8_t(drag.mark[at] & 2);
    }
    for (const EditCell& c : drag.fresh) {
        settle(c, drag.state);
        drag.mark[size_t(c.y) * size_t(w) + size_t(c.x)] = 1;
    }
    drag.shape.swap(drag.fresh);
    if (drag.changed.empty()) return;
    edit_undo_continue(ed, STEP_NAMES[drag.tool]);
    show_changed(ed);
}

bool start_shape(EDITWIN* ed) {
    const int16_t w = edit_pixel_width(ed), h = edit_pixel_height(ed);
    const size_t cells = size_t(w) * size_t(h);
    try {
        drag.before.resize(cells);
        drag.mark.assign(cells, 0);
        drag.shape.clear();
        drag.shape.reserve(cells);
        drag.fresh.reserve(cells);
        drag.changed.reserve(cells);
    } catch (const std::bad_alloc&) {
        return false;  // no memory: the press paints nothing
    }
    for (int16_t y = 0; y < h; ++y)
        for (int16_t x = 0; x < w; ++x)
            drag.before[size_t(y) * size_t(w) + size_t(x)] = uint8_t(edit_get_state(ed, x, y));
    return true;
}

void select_drag(EDITWIN* ed, int16_t x, int16_t y, bool first) {
    GRECT old{};
    const bool had = edit_selection_rect(ed, &old);
    if (first) {
        drag.moving = had && x >= old.g_x && y >= old.g_y && x < old.g_x + old.g_w && y < old.g_y + old.g_h;
        if (drag.moving) {
            drag.x0 = int16_t(x - old.g_x);  // where in the selection it was grabbed
            drag.y0 = int16_t(y - old.g_y);
            return;
        }
    }
    if (!first && x == drag.x1 && y == drag.y1) return;
    drag.x1 = x;
    drag.y1 = y;
    if (drag.moving) {
        if (!edit_selection_move_to(ed, x - drag.x0, y - drag.y0)) return;
        edit_undo_continue(ed, STEP_NAMES[TOOL_SELECT]);
    } else {
        edit_select(ed, drag.x0, drag.y0, x, y);
    }
    GRECT now{};
    edit_selection_rect(ed, &now);
    const GRECT shown = had ? union_of(old, now) : now;
    edit_draw_area(ed, shown);
    if (drag.moving) edit_refresh_cells(ed, shown);
}

}  // namespace

void edit_end_stroke() { drag.ed = nullptr; }

bool edit_cancel_shape(EDITWIN* ed) {
    if (!edit_dragging(ed) || drag.cancelled || drag.tool < TOOL_LINE || drag.tool > TOOL_DISC) return false;
    const int16_t w = edit_pixel_width(ed);
    drag.changed.clear();
    for (const EditCell& c : drag.shape) {
        const size_t at = size_t(c.y) * size_t(w) + size_t(c.x);
        drag.mark[at] = 0;
        if (edit_get_state(ed, c.x, c.y) == drag.before[at]) continue;
        edit_set_state(ed, c.x, c.y, drag.before[at]);
        drag.changed.push_back(c);
    }
    drag.shape.clear();
    drag.cancelled = true;
    // The planes are as the step began: it records nothing.
    edit_undo_before(ed);
    show_changed(ed);
    return true;
}

bool edit_dragging(const EDITWIN* ed) { return button_still_down && drag.ed == ed && ed != nullptr; }

void edit_drop_selection_frame(EDITWIN* ed) {
    GRECT r{};
    if (!edit_selection_rect(ed, &r)) return;
    edit_selection_fix(ed);
    edit_draw_area(ed, r);
}

void edit_paint(EDITWIN* ed, int16_t canvas) {
    (void)canvas;  // the view is always of the canvas object
    EditView v;
    if (!edit_view(ed, &v)) {
        edit_end_stroke();
        return;
    }
    const bool first = !button_still_down || drag.ed != ed;
    int16_t x = 0, y = 0;
    if (!first && drag.cancelled) {
        // The rest of a press taken back paints nothing; the pointer's cell still shows.
        edit_view_nearest(v, mouse_x, mouse_y, &x, &y);
        edit_show_info(ed, x, y);
        return;
    }
    if (first) {
        // A fresh press starts a step of its own: the one before it ends here.
        // The strip right of or below the last whole cell does nothing.
        if (!edit_view_cell(v, mouse_x, mouse_y, &x, &y)) {
            edit_end_stroke();
            return;
        }
        edit_undo_before(ed);
        drag.ed = ed;
        drag.tool = ed->tool;
        drag.state = (mouse_button & 2) != 0 ? ed->pen2 & 3 : ed->pen & 3;
        drag.x0 = drag.x1 = x;
        drag.y0 = drag.y1 = y;
        drag.moving = false;
        drag.cancelled = false;
        // Another tool, or a press outside the selection, fixes floating cells.
        if (drag.tool != TOOL_SELECT) edit_drop_selection_frame(ed);
    } else {
        // While the button stays down the pointer may leave the canvas: the
        // nearest cell shown goes on.
        edit_view_nearest(v, mouse_x, mouse_y, &x, &y);
    }
    edit_show_info(ed, x, y);
    switch (drag.tool) {
    case TOOL_DRAW: freehand(ed, x, y, first); break;
    case TOOL_FILL:
        if (first && edit_fill(ed, x, y, drag.state)) {
            edit_undo_after(ed, STEP_NAMES[TOOL_FILL]);
            const GRECT all{0, 0, ed->icon_blk.ib_wicon, ed->icon_blk.ib_hicon};
            edit_draw_area(ed, all);
            edit_refresh_cells(ed, all);
        }
        break;
    case TOOL_SELECT: select_drag(ed, x, y, first); break;
    default:
        if (first && !start_shape(ed)) {
            edit_end_stroke();
            return;
        }
        reshape(ed, x, y, first);
        break;
    }
}
