// What part of an icon the canvas shows and where: square cells of the
// editor's zoom (or of the size that fits the icon to the window), from the
// first column and row the sliders chose.
#pragma once
#include <cstdint>

#include "gem/gem.h"

struct EDITWIN;

constexpr int16_t EDIT_ZOOM_MIN = 1, EDIT_ZOOM_MAX = 16;

struct EditView {
    int16_t ox, oy;                // screen origin of the canvas
    int16_t cell;                  // side of a cell in pixels
    int16_t col0, row0;            // the icon's cell in the canvas's top left corner
    int16_t cols, rows;            // whole cells shown across and down
    int16_t x_max, y_max;          // the canvas's last pixel column and row
    int16_t grid;                  // 1 where grid lines run between cells (cells over a pixel)
    int16_t room_cols, room_rows;  // whole cells the canvas has room for
};

// The view of the bound editor's canvas object; false for an icon of no size
// or a canvas with no room.
bool edit_view(const EDITWIN* ed, EditView* v);
// The cell size that fits the whole icon in the canvas, 1-16.
int16_t edit_fit_cell(const EDITWIN* ed);
// The icon's cell under screen point (px, py), or false off the cells shown.
bool edit_view_cell(const EditView& v, int px, int py, int16_t* x, int16_t* y);
// The same, the point first moved onto the nearest cell shown.
void edit_view_nearest(const EditView& v, int px, int py, int16_t* x, int16_t* y);
// Whether the icon's cell (x, y) is among those shown.
inline bool edit_view_shows(const EditView& v, int x, int y) {
    return x >= v.col0 && y >= v.row0 && x < v.col0 + v.cols && y < v.row0 + v.rows;
}

// After a zoom or a size: the first column and row kept so that the canvas
// stays filled.
void edit_clamp_scroll(EDITWIN* ed);
// The same, and the sliders set to match where they do not.
void edit_sync_sliders(EDITWIN* ed);
// Moves the view so that cell (x, y) is shown; true when it moved.
bool edit_scroll_to(EDITWIN* ed, int x, int y);
// Sets the zoom (clamped to 1-16), keeping the cell at the canvas's middle
// in place where it can, and redraws the canvas.
void edit_set_zoom(EDITWIN* ed, int16_t cell);
// The canvas drawn anew through a redraw message, the sliders set to match.
void edit_show_view(EDITWIN* ed);
// The info line: the cell under the pointer (or the cursor), the icon's size
// and the zoom.
void edit_show_info(EDITWIN* ed, int x, int y);
