// What a click in the current editor does: painting, the pens, the colour
// popups and the caption dialog.
#pragma once
#include <cstdint>

#include "gem/gem.h"

struct EDITWIN;

// Paints the cell under the pointer with the current pen; while the button
// stays down, with the cells on the line from the cell painted last.
void edit_paint(EDITWIN* ed, int16_t canvas);
// Forgets the cell painted last: the next paint starts a new stroke.
void edit_end_stroke();
// Makes the pen of button object 4-7 current and redraws the buttons.
void edit_choose_pen(int16_t object, EDITWIN* ed);
// Runs the colour popup at the swatch for the foreground (which 0) or
// background (which 1) colour.
void edit_choose_colour(EDITWIN* ed, const GRECT* swatch, int16_t which);
// Edits the caption in the caption dialog.
void edit_caption_dialog(EDITWIN* ed);
