// One menu item carried out, from the menu bar or a control-key shortcut.
#pragma once
#include <cstdint>

// Returns 1 when the item asks the program to end.
int16_t menu_command(int16_t title, int16_t item);
