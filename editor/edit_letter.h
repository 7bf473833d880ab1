// The icon's drive letter as the canvas shows it.
#pragma once
#include <cstdint>

struct EDITWIN;
struct EditView;

// Whether the letter's glyph covers the icon's cell (x, y).
bool edit_letter_ink(const EDITWIN* ed, int x, int y);
// The letter's marks over the cells shown (all) or over cell (column, row) alone.
void edit_draw_letter(const EDITWIN* ed, const EditView& v, int16_t all, int16_t column, int16_t row);
// The preview and the whole canvas shown anew after the letter changed or moved.
void edit_letter_changed(EDITWIN* ed);
