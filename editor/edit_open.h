// Opening an editor on an icon and loading an icon dropped onto an open
// editor (storing it back: edit_store.h).
#pragma once
#include <cstdint>

#include "gem/gem.h"

struct DOCWIN;
struct EDITWIN;

// Where the next editor window opens, apart from the documents' cascade.
extern int16_t edit_cascade_x;
extern int16_t edit_cascade_y;

// Opens an editor on icon `index` of `doc`; `rect` is the icon's cell on
// screen (copied), the start of the grow box.
void edit_open(int16_t index, DOCWIN* doc, const GRECT* rect);
// " CAPTION - name.ico " for the editor's icon: its caption ("Icon N" when it
// has none) and the name of its collection's file ("Untitled" without one),
// "*" first while the icon differs from the collection's (edit_differs); cut
// to what the record holds; made without memory.
void edit_make_title(EDITWIN* ed);
// Creates and opens the window of a filled slot: 0, or -1 when none could be made.
int16_t edit_open_window(int16_t slot);
// Frees the slot's planes and marks the slot free.
void edit_release(int16_t slot);
// Loads icon `index` of `doc` into the open editor `ed`.
void edit_drop_icon(DOCWIN* doc, EDITWIN* ed, int16_t index);
