// Flood fill: the area of cells of one state that can be reached from a cell
// by steps left, right, up and down (never diagonally) takes a new state.
#pragma once
#include <cstdint>

struct EDITWIN;

// Fills from cell (x, y) with `state`; false when nothing changed (the cell
// is outside the icon or already in that state). With no memory for its
// work list the fill stops part way; what it has filled stays filled.
bool edit_fill(EDITWIN* ed, int16_t x, int16_t y, int state);
