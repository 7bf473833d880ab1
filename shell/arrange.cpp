// Tiling and cascading the open windows, each through its own WM_SIZED handler.
#include "shell/arrange.h"

#include "doc_windows/doc_window.h"
#include "base/desktop.h"
#include "base/windows_util.h"
#include "shell/routing.h"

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
// As if the AES had sent WM_SIZED with these message words.
void size_window(int16_t handle, int16_t x, int16_t y, int16_t w, int16_t h) {
    int16_t words[4] = {x, y, w, h};
    route_window(handle, words, doc_sized, edit_sized);
}

// count windows from win_list[first] stacked downwards in one column.
void column(int16_t first, int16_t count, int16_t x, int16_t w) {
    const int16_t h = int16_t(desk_area.g_h / count);
    for (int16_t i = 0; i < count; ++i)
        size_window(win_list[first + i], x, int16_t(desk_area.g_y + i * h), w, h);
}
}  // namespace

void tile_windows() {
    const int16_t n = collect_windows();
    if (n == 0) return;
    if (n == 1) {
        route_window(win_list[0], nullptr, doc_fulled, edit_fulled);
        return;
    }
    const int16_t left = int16_t(n / 2);
    const int16_t w = int16_t(desk_area.g_w / 2);
    column(0, left, int16_t(word_align_x(desk_area.g_x) - 1), w);
    column(left, int16_t(n - left), int16_t(word_align_x(int16_t(desk_area.g_x + w)) - 1), w);
}

void cascade_windows() {
    const int16_t n = collect_windows();
    if (n == 0) return;
    const int16_t w = int16_t(desk_area.g_w / 2);
    const int16_t h = int16_t(desk_area.g_h / 2);
    const int16_t dx = int16_t(w / n);
    const int16_t dy = int16_t(h / n);
    for (int16_t i = 0; i < n; ++i)
        size_window(win_list[i], int16_t(word_align_x(int16_t(desk_area.g_x + i * dx)) - 1),
                    int16_t(desk_area.g_y + i * dy), w, h);
}
