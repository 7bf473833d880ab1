// The Window menu's list of open windows, and going from window to window
// by the keyboard.
#pragma once
#include <cstdint>

// Every open window as an item under Tile and Cascade, by title, the
// current one checked; the box as tall as its items.
void update_window_menu();
// The window listed at item (WIN_1 on) becomes the top one.
void window_menu_command(int16_t item);
// The next (dir 1) or previous (-1) window of the list becomes the top one, wrapping.
void cycle_windows(int dir);
// The current window is closed as its close box would close it, with the
// questions that asks.
void close_current_window();
