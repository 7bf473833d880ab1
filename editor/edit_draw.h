// Drawing an editor: the binding of one editor into the shared editor tree,
// its layout in the window, the magnified canvas and the refresh after a change.
#pragma once
#include <cstdint>

#include "gem/gem.h"

struct EDITWIN;
struct EditView;

// Plugs editor `slot` into the editor tree; everything that draws or reads
// the tree binds first.
void edit_bind(int16_t slot);
// Reads the work area and fits the tree to it.
void edit_layout(int16_t slot);
// CHECKED on the current pen's button only, SELECTED on none; SELECTED on
// the current tool's button; the right button's pen box in its pen's look.
void edit_mark_pen(EDITWIN* ed);
// The canvas's user-drawn routine; returns 0.
int16_t edit_draw_canvas(PARMBLK* pb);
// All cells and the grid (all != 0), or the one cell (column, row), of the
// canvas object `canvas` of the editor tree.
void edit_draw_cells(EDITWIN* ed, const ICONBLK* ib, int16_t all, int16_t column, int16_t row, int16_t canvas);
// Over the cells just drawn (all of them, or the one cell (column, row)):
// the keyboard's cursor and the selection's dotted frame where they fall.
void edit_draw_marks(EDITWIN* ed, const EditView& v, int16_t all, int16_t column, int16_t row);
// The cells of the icon's rectangle r drawn now, with their marks: the whole
// canvas at once when that is most of it.
void edit_draw_area(EDITWIN* ed, const GRECT& r);
// After a change of planes or colours: swatches updated, device planes
// regenerated, preview and swatches redrawn through posted redraws.
void edit_refresh(EDITWIN* ed);
