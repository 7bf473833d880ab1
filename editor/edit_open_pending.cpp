// Stand-in until editor windows open: there is never an editor to fill.
#include "editor/edit_open.h"

int16_t edit_cascade_x = 0;
int16_t edit_cascade_y = 0;

void edit_open(int16_t, DOCWIN*, const GRECT*) {}
int16_t edit_open_window(int16_t) { return -1; }
void edit_store_back(int16_t) {}
void edit_release(int16_t) {}
void edit_drop_icon(DOCWIN*, EDITWIN*, int16_t) {}
