// Popup menus: any object tree run at a screen position, or a menu of text
// entries built at run time.
#pragma once
#include <cstdint>

#include "gem/gem.h"

// Runs tree (its root a box, its entries the root's children) with its top
// left corner at (x, y), kept inside the desktop work area. Returns the
// chosen entry (1 and up), 0 for a click on the box outside every entry, -1
// for none. The root's position is overwritten.
int16_t popup_run(int16_t x, int16_t y, OBJECT* tree);

// A menu of n text entries (not copied: they must outlive the call). Returns
// the chosen entry (1 to n), -1 for none, -2 when no tree could be made.
int16_t popup_menu(int16_t x, int16_t y, int16_t n, const char* const entries[]);
