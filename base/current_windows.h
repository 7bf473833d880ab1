// The current document window and the current editor window, as slot indices,
// -1 for none; at most one of them is current at a time.
#pragma once
#include <cstdint>

extern int16_t cur_doc;
extern int16_t cur_edit;

// After a window has gone: makes another one current if none is. Which one
// is for the floor that knows every kind of window to say, with
// set_current_picker; until it has, nothing is picked.
void pick_current();
void set_current_picker(void (*pick)());
