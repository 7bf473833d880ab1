// Tiling and cascading the open windows, each through its own WM_SIZED handler.
#include "shell/arrange.h"

#include <algorithm>

#include "base/current_windows.h"
#include "base/desktop.h"
#include "base/windows_util.h"
#include "doc_windows/doc_window.h"
#include "editor/edit_table.h"
#include "shell/routing.h"

// Gathers the handles of all open windows, works out a rectangle for each and passes it to that
// window's own sized handler. Tiling and cascading both refill this shared array through
// collect_windows before reading it. The extra element leaves room for the closing 0 when every
// slot is in use.
int16_t win_list[MAX_DOCS + MAX_EDITS + 1];

int16_t collect_windows() {
    int16_t n = 0;
    for (const DOCWIN& d : doc_win)
        if (d.in_use && d.handle > 0) win_list[n++] = d.handle;
    for (const EDITWIN& e : edit_win)
        if (e.in_use && e.handle > 0) win_list[n++] = e.handle;
    win_list[n] = 0;
    return n;
}

namespace {

GRECT outer_of(int16_t handle) {
    GRECT r{};
    wind_get(handle, WF_CURRXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    return r;
}

bool is_editor(int16_t handle) {
    for (const EDITWIN& e : edit_win)
        if (e.in_use && e.handle == handle) return true;
    return false;
}

// The smallest outer height a window keeps whatever it is asked: an editor's
// panel must fit; a collection can be as short as its frame.
int16_t smallest_h(int16_t handle) {
    if (!is_editor(handle)) return 0;
    GRECT r{};
    wind_calc(WC_BORDER, EDIT_WINDOW_KIND, 0, 0, edit_min_work_w(), edit_min_work_h(), &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    return r.g_h;
}

int16_t smallest_w(int16_t handle) {
    if (!is_editor(handle)) return 0;
    GRECT r{};
    wind_calc(WC_BORDER, EDIT_WINDOW_KIND, 0, 0, word_align_x(edit_min_work_w()), edit_min_work_h(), &r.g_x, &r.g_y,
              &r.g_w, &r.g_h);
    return r.g_w;
}

// An outer x whose work area (one pixel in) starts on a word, at or left of x.
int16_t word_left(int x) { return int16_t(((x + 1) & ~15) - 1); }

// As if the AES had sent WM_SIZED with these message words.
void size_window(int16_t handle, const GRECT& r) {
    int16_t words[4] = {r.g_x, r.g_y, r.g_w, r.g_h};
    route_window(handle, words, doc_sized, edit_sized);
}

// Sizes a window to r, then keeps it on the desktop: the handlers round the
// work area out to whole words and an editor keeps the size its panel needs,
// so what reaches past the right or bottom edge is shrunk by the excess and,
// where it will not shrink, moved in. The frame may share the screen's edge
// pixel, as the first column's does on the left.
void place(int16_t handle, GRECT r) {
    const int right = desk_area.g_x + desk_area.g_w + 1;
    const int bottom = desk_area.g_y + desk_area.g_h;
    for (int pass = 0; pass < 2; ++pass) {
        size_window(handle, r);
        const GRECT got = outer_of(handle);
        const int over_x = got.g_x + got.g_w - right;
        const int over_y = got.g_y + got.g_h - bottom;
        if (over_x <= 0 && over_y <= 0) return;
        r = got;
        if (pass == 0) {
            if (over_x > 0) r.g_w = int16_t(r.g_w - ((over_x + 15) & ~15));
            if (over_y > 0) r.g_h = int16_t(r.g_h - over_y);
        }
    }
    // It did not shrink far enough: move it in, as far as the top left allows.
    GRECT got = outer_of(handle);
    if (got.g_x + got.g_w > right)
        got.g_x = std::max(word_left(right - got.g_w), int16_t(word_align_x(desk_area.g_x) - 1));
    if (got.g_y + got.g_h > bottom) got.g_y = std::max<int16_t>(int16_t(bottom - got.g_h), desk_area.g_y);
    size_window(handle, got);
}

// count windows from win_list[first] stacked downwards in one column.
void column(int16_t first, int16_t count, int16_t x, int16_t w) {
    const int16_t h = int16_t(desk_area.g_h / count);
    for (int16_t i = 0; i < count; ++i) place(win_list[first + i], {x, int16_t(desk_area.g_y + i * h), w, h});
}

// The height of a title bar: a window further down by at least this leaves it uncovered.
int16_t title_bar_h() {
    GRECT wk{};
    wind_calc(WC_WORK, NAME, 0, 0, 100, 100, &wk.g_x, &wk.g_y, &wk.g_w, &wk.g_h);
    return wk.g_y;
}

}  // namespace

int16_t current_handle() {
    if (cur_doc >= 0) return doc_win[cur_doc].handle;
    if (cur_edit >= 0) return edit_win[cur_edit].handle;
    return 0;
}

void top_window(int16_t handle) { route_window(handle, nullptr, doc_topped, edit_topped); }

void tile_windows() {
    const int16_t n = collect_windows();
    if (n == 0) return;
    if (n == 1) {
        route_window(win_list[0], nullptr, doc_fulled, edit_fulled);
        return;
    }
    // With 5 windows, 2 go left and 3 right. Having at least 2 here keeps both counts above 0, so
    // column never divides by zero.
    const int16_t left = int16_t(n / 2);
    const int16_t w = int16_t(desk_area.g_w / 2);
    column(0, left, int16_t(word_align_x(desk_area.g_x) - 1), w);
    column(left, int16_t(n - left), int16_t(word_align_x(int16_t(desk_area.g_x + w)) - 1), w);
}

// The windows step down and right in the Window menu's order, the current one
// moved to the end, and are topped in that order: each lies over the one
// before it no higher than a title bar's height further down, so every title
// stays in view, and the current one ends in front, as it was.
void cascade_windows() {
    int16_t n = collect_windows();
    if (n == 0) return;
    const int16_t current = current_handle();
    int16_t order[MAX_DOCS + MAX_EDITS];
    int16_t k = 0;
    for (int16_t i = 0; i < n; ++i)
        if (win_list[i] != current) order[k++] = win_list[i];
    if (k < n) order[k++] = current;

    int16_t w = int16_t(desk_area.g_w / 2);
    int16_t h = int16_t(desk_area.g_h / 2);
    int16_t tallest = 0, widest = 0;
    for (int16_t i = 0; i < n; ++i) {
        tallest = std::max(tallest, smallest_h(order[i]));
        widest = std::max(widest, smallest_w(order[i]));
    }
    const int16_t bar = title_bar_h();
    int16_t dy = std::max<int16_t>(int16_t(h / n), bar);
    // Shorter windows make room for the steps; only with more windows than
    // the desktop has room for do the steps get shorter than a title bar.
    if (n > 1) {
        h = int16_t(std::min<int>(h, desk_area.g_h - (n - 1) * dy));
        h = std::max(h, tallest);
        dy = int16_t(std::min<int>(dy, (desk_area.g_h - h) / (n - 1)));
    }
    w = std::max(w, widest);
    int16_t dx = int16_t(desk_area.g_w / 2 / n);
    if (n > 1) dx = int16_t(std::max(0, std::min<int>(dx, (desk_area.g_w - w) / (n - 1))));
    for (int16_t i = 0; i < n; ++i)
        place(order[i],
              {int16_t(word_align_x(int16_t(desk_area.g_x + i * dx)) - 1), int16_t(desk_area.g_y + i * dy), w, h});
    for (int16_t i = 0; i < n; ++i) top_window(order[i]);
}
