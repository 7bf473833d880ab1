// Popup menus: any object tree run at a screen position, or a menu of text
// entries built at run time.
#pragma once
#include <cstdint>

#include "gem/gem.h"

// Runs tree (its root a box, its entries the root's children) with its top
// left corner at (x, y), kept inside the desktop work area. Returns the
// chosen entry (1 and up), 0 for a click on the box outside every entry, -1
// for none. The root's position is overwritten. A usable start entry (1 and
// up) is highlighted at the opening, so that the current value shows;
// without one the entry under the pointer, or the first, is.
int16_t popup_run(int16_t x, int16_t y, OBJECT* tree, int16_t start = 0);

// A menu of n text entries (not copied: they must outlive the call). Returns
// the chosen entry (1 to n), -1 for none, -2 when no tree could be made.
int16_t popup_menu(int16_t x, int16_t y, int16_t n, const char* const entries[]);
