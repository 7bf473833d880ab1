// Stand-in until editors draw: with no editor open there is nothing to draw.
#include "editor/edit_draw.h"

void edit_bind(int16_t) {}
void edit_layout(int16_t) {}
void edit_mark_pen(EDITWIN*) {}
int16_t edit_draw_canvas(PARMBLK*) { return 0; }
void edit_draw_cells(EDITWIN*, const ICONBLK*, int16_t, int16_t, int16_t, int16_t) {}
void edit_refresh(EDITWIN*) {}
