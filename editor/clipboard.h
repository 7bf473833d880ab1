// The program's one clipboard, shared by all editors and held only in memory:
// a data plane and a mask plane in standard form, and how many of the
// planes' columns were copied (an icon's width, or a selection's).
#pragma once
#include <cstdint>

void clip_copy(int16_t w, int16_t h, const uint8_t* data, const uint8_t* mask);
void clip_paste(int16_t w, int16_t h, uint8_t* data, uint8_t* mask);
// Empties the clipboard (at shutdown, and between tests).
void clip_clear();

// A part of an icon, w x h cells, each in one of the four pixel states.
void clip_copy_cells(int16_t w, int16_t h, const uint8_t* states);
// The size in cells of what the clipboard holds; false when it is empty.
bool clip_size(int16_t* w, int16_t* h);
// The state of cell (x, y) of what it holds (inside the size).
int clip_state(int16_t x, int16_t y);
