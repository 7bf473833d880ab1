// The Window menu lists the open windows in one order, the order of Tile and
// Cascade (collections, then editors, as they lie in their tables); choosing
// one tops it. Control-Tab and Control-Shift-Tab go through the same list.
#include "shell/window_menu.h"

#include <cstdio>
#include <cstring>

#include "base/current_windows.h"
#include "base/gem_handles.h"
#include "doc_windows/doc_window.h"
#include "gem/gem.h"
#include "shell/arrange.h"
#include "shell/routing.h"
#include "tambex_rsc.h"

namespace {

constexpr int16_t WINDOW_ITEMS = WIN_16 - WIN_1 + 1;
static_assert(WINDOW_ITEMS >= MAX_DOCS + MAX_EDITS, "an item for every window there can be");

const char* title_of(int16_t handle) {
    for (const DOCWIN& d : doc_win)
        if (d.in_use && d.handle == handle) return d.title;
    for (const EDITWIN& e : edit_win)
        if (e.in_use && e.handle == handle) return e.title;
    return "";
}

}  // namespace

void update_window_menu() {
    if (menu_tree == nullptr) return;
    const int16_t n = collect_windows();
    const int16_t current = current_handle();
    for (int16_t i = 0; i < WINDOW_ITEMS; ++i) {
        OBJECT& item = menu_tree[WIN_1 + i];
        if (i >= n) {
            item.ob_flags |= HIDETREE;
            continue;
        }
        item.ob_flags &= uint16_t(~HIDETREE);
        // Two places for the check, then the title without its framing spaces.
        char text[64];
        const char* title = title_of(win_list[i]);
        while (*title == ' ') ++title;
        std::snprintf(text, sizeof text, "  %.*s", int(sizeof text - 3), title);
        for (size_t len = std::strlen(text); len > 2 && text[len - 1] == ' '; --len) text[len - 1] = '\0';
        menu_text(menu_tree, int16_t(WIN_1 + i), text);
        menu_icheck(menu_tree, int16_t(WIN_1 + i), win_list[i] == current);
    }
    if (n > 0) menu_tree[WIN_SEP].ob_flags &= uint16_t(~HIDETREE);
    else menu_tree[WIN_SEP].ob_flags |= HIDETREE;
    const int16_t line = menu_tree[TILE].ob_height;
    menu_tree[M_WINDOW].ob_height = int16_t(line * (n > 0 ? 3 + n : 2));
}

void window_menu_command(int16_t item) {
    const int16_t i = int16_t(item - WIN_1);
    if (i < 0 || i >= WINDOW_ITEMS || i >= collect_windows()) return;
    top_window(win_list[i]);
}

void cycle_windows(int dir) {
    const int16_t n = collect_windows();
    if (n == 0) return;
    const int16_t current = current_handle();
    int16_t at = -1;
    for (int16_t i = 0; i < n; ++i)
        if (win_list[i] == current) at = i;
    // Without a current window the first (or, backwards, the last) comes up.
    const int16_t next = at < 0 ? int16_t(dir > 0 ? 0 : n - 1) : int16_t((at + dir + n) % n);
    top_window(win_list[next]);
}

void close_current_window() {
    const int16_t current = current_handle();
    if (current > 0) route_window(current, nullptr, doc_closed, edit_closed);
}
