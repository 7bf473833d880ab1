// The part of the icon the canvas shows, the sliders that choose it, the
// zoom and the info line.
#include "editor/edit_view.h"

#include <cstdio>

#include "editor/edit_draw.h"
#include "editor/edit_window.h"
#include "base/bitmaps.h"
#include "base/gem_handles.h"
#include "base/windows_util.h"
#include "tambex_rsc.h"

namespace {
// The comparison is done in int and narrowed only afterwards, so an out-of-range intermediate is
// bounded before it becomes 16 bits.
int16_t clamp(int v, int lo, int hi) { return int16_t(v < lo ? lo : v > hi ? hi : v); }

// A zoom of 0 is worked out afresh from the canvas's present size at each call, so a fitted icon
// follows the window. The result is at least 1, which lets callers divide by it.
int16_t cell_of(const EDITWIN* ed) { return ed->zoom > 0 ? ed->zoom : edit_fit_cell(ed); }

// Slider position and size in thousandths for `first` of `count` with `shown` of them in view.
void set_slider(int16_t handle, int16_t pos_field, int16_t size_field, int first, int count, int shown) {
    // With 20 of 32 columns in view the size is 625; when everything fits it is the full 1000. The
    // product is widened because 1000 times even 33 cells passes 16 bits.
    const int size = count > 0 && shown < count ? int(int32_t(shown) * 1000 / count) : 1000;
    // The position is a share of the distance that can be scrolled, not of the whole count: with
    // 20 of 32 shown, first = 6 gives 500 and first = 12 gives 1000.
    const int pos = count > shown ? int(int32_t(first) * 1000 / (count - shown)) : 0;
    // Only a change is set: setting a slider redraws it.
    int16_t now = 0, unused = 0;
    wind_get(handle, size_field, &now, &unused, &unused, &unused);
    if (now != (size < 1 ? 1 : size)) wind_set(handle, size_field, int16_t(size < 1 ? 1 : size), 0, 0, 0);
    wind_get(handle, pos_field, &now, &unused, &unused, &unused);
    if (now != clamp(pos, 0, 1000)) wind_set(handle, pos_field, clamp(pos, 0, 1000), 0, 0, 0);
}
}  // namespace

// The tighter direction decides: a 32 x 32 icon on a 320 x 200 canvas allows 10 across and 6 down,
// so the cell is 6. An icon larger than the canvas gives 0, raised to 1, and then only part of it
// shows.
int16_t edit_fit_cell(const EDITWIN* ed) {
    const OBJECT& obj = editor_tree[ED_CANVAS];
    const int w = ed->icon_blk.ib_wicon, h = ed->icon_blk.ib_hicon;
    if (w <= 0 || h <= 0) return EDIT_ZOOM_MIN;
    const int across = uint16_t(obj.ob_width) / w, down = uint16_t(obj.ob_height) / h;
    return clamp(across < down ? across : down, EDIT_ZOOM_MIN, EDIT_ZOOM_MAX);
}

// Fills the geometry that drawing and hit tests share. The scroll position is bounded only in the
// view; the editor's own col0 and row0 stay as they are until edit_clamp_scroll.
bool edit_view(const EDITWIN* ed, EditView* v) {
    if (ed == nullptr || editor_tree == nullptr) return false;
    const OBJECT& root = editor_tree[ED_ROOT];
    const OBJECT& obj = editor_tree[ED_CANVAS];
    const int16_t w = ed->icon_blk.ib_wicon, h = ed->icon_blk.ib_hicon;
    if (w <= 0 || h <= 0 || obj.ob_width <= 0 || obj.ob_height <= 0) return false;
    // Object coordinates are relative to the parent, so the root's position is added to reach the
    // screen.
    v->ox = int16_t(root.ob_x + obj.ob_x);
    v->oy = int16_t(root.ob_y + obj.ob_y);
    v->cell = cell_of(ed);
    v->room_cols = int16_t(obj.ob_width / v->cell);
    v->room_rows = int16_t(obj.ob_height / v->cell);
    v->col0 = clamp(ed->col0, 0, w - 1);
    v->row0 = clamp(ed->row0, 0, h - 1);
    // Near the icon's right edge fewer cells remain than there is room for: 32 columns from column
    // 20 leave 12, even with room for 20.
    v->cols = int16_t(w - v->col0 < v->room_cols ? w - v->col0 : v->room_cols);
    v->rows = int16_t(h - v->row0 < v->room_rows ? h - v->row0 : v->room_rows);
    v->x_max = int16_t(v->ox + obj.ob_width - 1);
    v->y_max = int16_t(v->oy + obj.ob_height - 1);
    v->grid = v->cell > 1 ? 1 : 0;
    return v->cols > 0 && v->rows > 0;
}

bool edit_view_cell(const EditView& v, int px, int py, int16_t* x, int16_t* y) {
    // Tested before dividing, because division rounds toward zero and a point just left of the
    // canvas would count as column 0.
    if (px < v.ox || py < v.oy) return false;
    const int i = (px - v.ox) / v.cell, j = (py - v.oy) / v.cell;
    if (i >= v.cols || j >= v.rows) return false;
    *x = int16_t(v.col0 + i);
    *y = int16_t(v.row0 + j);
    return true;
}

// Needs a view for which edit_view returned true: with no columns or rows the last cell shown
// would lie before the first.
void edit_view_nearest(const EditView& v, int px, int py, int16_t* x, int16_t* y) {
    const int i = px < v.ox ? 0 : (px - v.ox) / v.cell, j = py < v.oy ? 0 : (py - v.oy) / v.cell;
    *x = int16_t(v.col0 + (i < v.cols ? i : v.cols - 1));
    *y = int16_t(v.row0 + (j < v.rows ? j : v.rows - 1));
}

void edit_clamp_scroll(EDITWIN* ed) {
    if (ed == nullptr || editor_tree == nullptr) return;
    const int16_t cell = cell_of(ed);
    const OBJECT& obj = editor_tree[ED_CANVAS];
    const int w = ed->icon_blk.ib_wicon, h = ed->icon_blk.ib_hicon;
    const int room_cols = obj.ob_width / cell, room_rows = obj.ob_height / cell;
    // With 32 columns and room for 20, the first column is at most 12; an icon that fits is held
    // at 0.
    ed->col0 = clamp(ed->col0, 0, w > room_cols ? w - room_cols : 0);
    ed->row0 = clamp(ed->row0, 0, h > room_rows ? h - room_rows : 0);
}

void edit_sync_sliders(EDITWIN* ed) {
    if (ed == nullptr || editor_tree == nullptr || ed->handle <= 0) return;
    // Bounded first, since the slider positions are computed from col0 and row0.
    edit_clamp_scroll(ed);
    const int16_t cell = cell_of(ed);
    const OBJECT& obj = editor_tree[ED_CANVAS];
    const int w = ed->icon_blk.ib_wicon, h = ed->icon_blk.ib_hicon;
    const int room_cols = obj.ob_width / cell, room_rows = obj.ob_height / cell;
    set_slider(ed->handle, WF_HSLIDE, WF_HSLSIZE, ed->col0, w, room_cols);
    set_slider(ed->handle, WF_VSLIDE, WF_VSLSIZE, ed->row0, h, room_rows);
}

// Moves no further than needed: from column 0 with room for 20, asking for column 25 makes column
// 6 the first and puts 25 at the right edge. Neither sliders nor canvas are touched here, so the
// result tells the caller whether to refresh them.
bool edit_scroll_to(EDITWIN* ed, int x, int y) {
    EditView v;
    if (!edit_view(ed, &v)) return false;
    const int16_t col0 = ed->col0, row0 = ed->row0;
    if (x < v.col0) ed->col0 = int16_t(x);
    else if (x >= v.col0 + v.room_cols) ed->col0 = int16_t(x - v.room_cols + 1);
    if (y < v.row0) ed->row0 = int16_t(y);
    else if (y >= v.row0 + v.room_rows) ed->row0 = int16_t(y - v.room_rows + 1);
    edit_clamp_scroll(ed);
    return ed->col0 != col0 || ed->row0 != row0;
}

void edit_set_zoom(EDITWIN* ed, int16_t cell) {
    EditView before;
    if (!edit_view(ed, &before)) return;
    cell = clamp(cell, EDIT_ZOOM_MIN, EDIT_ZOOM_MAX);
    // An editor that fits its icon goes on even at the same cell size, so that its zoom becomes
    // fixed.
    if (cell == before.cell && ed->zoom != 0) return;
    // The middle is taken from the old view, before the zoom changes.
    const int mid_x = before.col0 + before.cols / 2, mid_y = before.row0 + before.rows / 2;
    ed->zoom = cell;
    const OBJECT& obj = editor_tree[ED_CANVAS];
    // On a 160 pixel canvas going from cell 8 to 16, middle column 10 gives first column 5. The
    // result may be negative or too large; edit_show_view has it bounded for an open window.
    ed->col0 = int16_t(mid_x - obj.ob_width / cell / 2);
    ed->row0 = int16_t(mid_y - obj.ob_height / cell / 2);
    edit_show_view(ed);
}

void edit_show_view(EDITWIN* ed) {
    edit_sync_sliders(ed);
    if (ed->handle > 0) {
        GRECT r;
        obj_rect(editor_tree, ED_CANVAS, &r);
        post_redraw(ed->handle, r);
    }
    edit_show_info(ed, ed->cur_x, ed->cur_y);
}

void edit_show_info(EDITWIN* ed, int x, int y) {
    if (ed == nullptr) return;
    char line[EDIT_INFO_LEN];
    const int cell = editor_tree != nullptr ? cell_of(ed) : 0;
    std::snprintf(line, sizeof line, " Cell %d, %d   Icon %d x %d   Zoom %d", x, y, ed->icon_blk.ib_wicon,
                  ed->icon_blk.ib_hicon, cell);
    // The window keeps the line by address: it is rewritten only when it changes.
    bool same = true;
    // The comparison ends at the terminator, as the bytes of line beyond it were never set.
    for (int i = 0; i < EDIT_INFO_LEN && same; ++i) {
        same = ed->info[i] == line[i];
        if (line[i] == '\0') break;
    }
    if (same) return;
    for (int i = 0; i < EDIT_INFO_LEN; ++i) ed->info[i] = line[i];
    // The editor's own buffer is passed, since line ceases to exist on return.
    if (ed->handle > 0) wind_set_str(ed->handle, WF_INFO, ed->info);
}
