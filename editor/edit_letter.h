// The icon's drive letter as the canvas shows it.
#pragma once
#include <cstddef>
#include <cstdint>

struct EDITWIN;
struct EditView;
struct EditCell;

// Whether the letter's glyph covers the icon's cell (x, y).
bool edit_letter_ink(const EDITWIN* ed, int x, int y);
// The letter's marks over the cells shown.
void edit_draw_letter(const EDITWIN* ed, const EditView& v);
// The same over the cells listed.
void edit_draw_letter_on(const EDITWIN* ed, const EditView& v, const EditCell* cells, size_t count);
// The preview and the whole canvas shown anew after the letter changed.
void edit_letter_changed(EDITWIN* ed);
// The preview and the cells under the glyph where it was and where it is
// shown anew after the letter moved from (from_x, from_y).
void edit_letter_moved(EDITWIN* ed, int16_t from_x, int16_t from_y);
