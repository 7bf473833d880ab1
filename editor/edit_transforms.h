// What the Edit, Image and Text menu items do to an editor's copy of its icon,
// without drawing: the caller refreshes and redraws afterwards.
#pragma once
#include <cstdint>

struct EDITWIN;

// Carries out menu item `item` on the editor's standard-form planes and
// ICONBLK. Returns false for Copy, which changes nothing on screen, and true
// for every other item (unknown items change nothing but are still redrawn).
bool edit_apply_command(EDITWIN* ed, int16_t item);

// The reflections, also used by the rotations of non-square icons.
void edit_mirror(int16_t rows, EDITWIN* ed);
void edit_flip(int16_t rows, int16_t wb, EDITWIN* ed);

// A quarter turn of a square icon; any other icon is turned half way round.
void edit_rotate(EDITWIN* ed, bool clockwise);

// The image moved by one row or column; the row or column left behind
// becomes transparent (both bits clear) and the one pushed out is lost.
void edit_shift_up(EDITWIN* ed);
void edit_shift_down(EDITWIN* ed);
void edit_shift_right(EDITWIN* ed);
void edit_shift_left(EDITWIN* ed);

// Pixels with only the data bit or only the mask bit set get the other one.
void edit_swap(EDITWIN* ed);
