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
