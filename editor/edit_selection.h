// The rectangular selection of each editor, on its planes, without drawing.
// A selection is first a frame over cells of the icon. Moving it lifts the
// cells out: they float over the rest of the picture (the planes show them
// where they are now, the cells they left take the clear state) until they
// are fixed, by Escape, a click outside, another command or another tool.
#pragma once
#include <cstdint>

#include "gem/gem.h"

struct EDITWIN;

// The selection's cells in icon coordinates; false when there is none.
bool edit_selection_rect(const EDITWIN* ed, GRECT* r);
bool edit_selection_floating(const EDITWIN* ed);
// The rectangle with corners (x0, y0) and (x1, y1), cut to the icon, becomes
// the selection; cells floating before are fixed first.
void edit_select(EDITWIN* ed, int x0, int y0, int x1, int y1);
// Moves the selection's cells so that its top left is at (x, y), lifting
// them first; false when nothing moved (or no memory to lift them).
bool edit_selection_move_to(EDITWIN* ed, int x, int y);
// Floating cells stay where they are; the selection ends.
void edit_selection_fix(EDITWIN* ed);
// The selection is forgotten as the planes are (after Undo or Redo, or when
// the editor closes).
void edit_selection_drop(EDITWIN* ed);
// Edit commands on the selection; false when there is none (Copy and Cut
// then act on the whole icon). Paste needs no selection: the clipboard lands
// as floating cells at the selection's corner, or at (x, y).
bool edit_selection_copy(EDITWIN* ed);
bool edit_selection_cut(EDITWIN* ed);
bool edit_selection_delete(EDITWIN* ed);
bool edit_selection_paste(EDITWIN* ed, int x, int y);
