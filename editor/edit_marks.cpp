// What the canvas shows over the cells: the icon's letter (edit_letter.cpp),
// the keyboard's cell cursor, a frame
// inside its cell, and the selection's frame, dotted black on white along
// the inside of its border cells. Both lie inside cells, so drawing a cell
// again takes away what lay on it, and only that cell's part is drawn back.
#include <initializer_list>

#include "editor/edit_direct_draw.h"
#include "editor/edit_draw.h"
#include "editor/edit_letter.h"
#include "editor/edit_selection.h"
#include "editor/edit_view.h"
#include "editor/edit_window.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"

namespace {

void line(int x1, int y1, int x2, int y2) {
    const int16_t pxy[4] = {int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
    v_pline(vdi_handle, 2, pxy);
}

// The inside of cell (x, y) of the icon on the screen: left, top, right, bottom.
struct Inside {
    int l, t, r, b;
};
Inside inside_of(const EditView& v, int x, int y) {
    const int l = v.ox + (x - v.col0) * v.cell + v.grid, t = v.oy + (y - v.row0) * v.cell + v.grid;
    Inside in{l, t, v.ox + (x - v.col0 + 1) * v.cell - 1, v.oy + (y - v.row0 + 1) * v.cell - 1};
    if (in.r > v.x_max) in.r = v.x_max;
    if (in.b > v.y_max) in.b = v.y_max;
    return in;
}

void cursor_mark(const EditView& v, int x, int y) {
    const Inside in = inside_of(v, x, y);
    vsl_color(vdi_handle, RED);
    vsl_type(vdi_handle, 1);
    line(in.l, in.t, in.r, in.t);
    line(in.r, in.t, in.r, in.b);
    line(in.r, in.b, in.l, in.b);
    line(in.l, in.b, in.l, in.t);
}

// The frame's parts inside cell (x, y) of the selection's border.
void frame_part(const EditView& v, const GRECT& s, int x, int y) {
    const Inside in = inside_of(v, x, y);
    for (int pass = 0; pass < 2; ++pass) {
        vsl_color(vdi_handle, pass == 0 ? WHITE : BLACK);
        vsl_type(vdi_handle, pass == 0 ? 1 : 3);
        if (x == s.g_x) line(in.l, in.t, in.l, in.b);
        if (x == s.g_x + s.g_w - 1) line(in.r, in.t, in.r, in.b);
        if (y == s.g_y) line(in.l, in.t, in.r, in.t);
        if (y == s.g_y + s.g_h - 1) line(in.l, in.b, in.r, in.b);
    }
}

bool on_border(const GRECT& s, int x, int y) {
    const bool in = x >= s.g_x && y >= s.g_y && x < s.g_x + s.g_w && y < s.g_y + s.g_h;
    return in && (x == s.g_x || y == s.g_y || x == s.g_x + s.g_w - 1 || y == s.g_y + s.g_h - 1);
}

// The grid is drawn in solid black lines: they are left so.
void lines_back() {
    vsl_type(vdi_handle, 1);
    vsl_color(vdi_handle, BLACK);
}

}  // namespace

void edit_draw_marks(EDITWIN* ed, const EditView& v) {
    // The letter lies under the cursor and the frame.
    edit_draw_letter(ed, v);
    GRECT s{};
    const bool selection = edit_selection_rect(ed, &s);
    const bool cursor = ed->cursor_on != 0 && edit_view_shows(v, ed->cur_x, ed->cur_y);
    if (!selection && !cursor) return;
    vswr_mode(vdi_handle, MD_REPLACE);
    if (selection) {
        for (int x = s.g_x; x < s.g_x + s.g_w; ++x)
            for (int y : {int(s.g_y), s.g_y + s.g_h - 1})
                if (edit_view_shows(v, x, y)) frame_part(v, s, x, y);
        for (int y = s.g_y + 1; y < s.g_y + s.g_h - 1; ++y)
            for (int x : {int(s.g_x), s.g_x + s.g_w - 1})
                if (edit_view_shows(v, x, y)) frame_part(v, s, x, y);
    }
    if (cursor) cursor_mark(v, ed->cur_x, ed->cur_y);
    lines_back();
}

void edit_draw_marks_on(EDITWIN* ed, const EditView& v, const EditCell* cells, size_t count) {
    edit_draw_letter_on(ed, v, cells, count);
    GRECT s{};
    const bool selection = edit_selection_rect(ed, &s);
    const bool cursor = ed->cursor_on != 0 && edit_view_shows(v, ed->cur_x, ed->cur_y);
    if (!selection && !cursor) return;
    bool cursor_drawn = false;
    vswr_mode(vdi_handle, MD_REPLACE);
    for (size_t k = 0; k < count; ++k) {
        const int x = cells[k].x, y = cells[k].y;
        if (!edit_view_shows(v, x, y)) continue;
        if (selection && on_border(s, x, y)) frame_part(v, s, x, y);
        cursor_drawn = cursor_drawn || (cursor && x == ed->cur_x && y == ed->cur_y);
    }
    if (cursor_drawn) cursor_mark(v, ed->cur_x, ed->cur_y);
    lines_back();
}

void edit_draw_area(EDITWIN* ed, const GRECT& r) {
    EditView v;
    if (!edit_view(ed, &v)) return;
    const bool whole = int32_t(r.g_w) * r.g_h * 2 > int32_t(v.cols) * v.rows;
    edit_draw_direct(ed->handle, edit_object_rect(ED_CANVAS), [&](const GRECT& part) {
        if (whole) {
            objc_draw(editor_tree, ED_CANVAS, 1, part.g_x, part.g_y, part.g_w, part.g_h);
            return;
        }
        EditCellBatch batch(ed);
        for (int y = r.g_y; y < r.g_y + r.g_h; ++y)
            for (int x = r.g_x; x < r.g_x + r.g_w; ++x)
                if (edit_view_shows(v, x, y)) batch.add(int16_t(x), int16_t(y));
    });
}
