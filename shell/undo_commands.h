// Edit > Undo and Edit > Redo, from the menu and from Control-Z, Control-Y
// and Control-Shift-Z: they act on the current window's history.
#pragma once

struct UNDO_HISTORY;

// The history Undo and Redo act on: the current document's when a document
// is current (its window is the one on top), else the current editor's.
UNDO_HISTORY* current_history();
// Undoes (redo false) or redoes one step of the current history.
void undo_command(bool redo);
// Undo and Redo enabled when there is something to take back or make
// again, their texts naming it where the item's width allows.
void update_undo_items();
