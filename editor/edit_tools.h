// What a click in the current editor does: painting, the pens, the colour
// popups and the caption dialog.
#pragma once
#include <cstdint>

#include "gem/gem.h"

struct EDITWIN;

// A button event on the canvas with the current tool (edit_paint.cpp).
void edit_paint(EDITWIN* ed, int16_t canvas);
// Forgets the cell painted last: the next paint starts a new stroke.
void edit_end_stroke();
// Whether a press on this editor's canvas is still going on: the button
// stays down, wherever the pointer is now.
bool edit_dragging(const EDITWIN* ed);
// A line, box or ellipse being dragged out is taken back, every cell as it
// was at the press, and the rest of the press paints nothing; false when no
// shape is under way.
bool edit_cancel_shape(EDITWIN* ed);
// The selection ends, its floating cells fixed, and its frame goes.
void edit_drop_selection_frame(EDITWIN* ed);
// Makes the pen of button object 4-7 current and redraws the buttons.
void edit_choose_pen(int16_t object, EDITWIN* ed);
// The right button's pen (0-3), shown in its box.
void edit_choose_pen2(EDITWIN* ed, int16_t pen);
// Makes tool (EditTool) current and redraws the tool buttons; floating
// cells are fixed first.
void edit_choose_tool(EDITWIN* ed, int16_t tool);
// The same, the selection left as it is (a paste lands in it, to be moved).
void edit_show_tool(EDITWIN* ed, int16_t tool);
// Runs the colour popup at the swatch for the foreground (which 0) or
// background (which 1) colour.
void edit_choose_colour(EDITWIN* ed, const GRECT* swatch, int16_t which);
// Edits the caption in the caption dialog.
void edit_caption_dialog(EDITWIN* ed);
// Edits the icon's letter in the same dialog (Text > Letter...).
void edit_letter_dialog(EDITWIN* ed);
