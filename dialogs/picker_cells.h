// The self-drawn cells of the colour and pattern pickers, and the two drawing
// operations they share.
#pragma once
#include <cstdint>

#include "gem/gem.h"

// Bit of a cell's parameter asking for its number to be drawn in it.
constexpr intptr_t CELL_LABEL = 0x10000;

// The workstation each picker's cells draw on, set by the picker before it runs.
extern int16_t colour_cell_vdi;
extern int16_t pattern_cell_vdi;

// Paints r in bg, then the given interior and style in fg over it.
void fill_cell(int16_t handle, int16_t fg, const GRECT& r, int16_t bg, int16_t interior, int16_t style);
// Draws r's edge in the current line attributes.
void outline_rect(int16_t handle, const GRECT& r);

// Drawing routines of the cells (G_PROGDEF); pb_parm holds the colour or
// pattern number in its low word, with CELL_LABEL.
int16_t colour_cell(PARMBLK* pb);
int16_t pattern_cell(PARMBLK* pb);
