// Stand-in until the editing tools and commands exist: clicks and menu items
// reach an open editor but change nothing.
#include "editor/edit_window.h"

void edit_click(int16_t) {}
void edit_command(int16_t, int16_t) {}
