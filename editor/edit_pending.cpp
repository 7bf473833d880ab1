// Stand-in until the icon editor exists: no editor window can be opened, so its
// table stays empty and its handlers have nothing to do.
#include "editor/edit_window.h"

EDITWIN edit_win[MAX_EDITS];

void edit_redraw(int16_t, const void*) {}
void edit_topped(int16_t, const void*) {}
void edit_closed(int16_t, const void*) {}
void edit_fulled(int16_t, const void*) {}
void edit_sized(int16_t, const void*) {}
void edit_moved(int16_t, const void*) {}
void edit_untopped(int16_t, const void*) {}
