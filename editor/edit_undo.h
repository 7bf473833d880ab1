// Each editor's history: every change of its copy of the icon (a paint
// stroke, a command, a colour, the caption, an icon dropped on it) is one
// step. The history begins when the editor opens and ends when it closes.
#pragma once
#include <cstdint>

struct EDITWIN;
struct UNDO_HISTORY;

// The editor in slot has just been filled from its icon: its history starts
// from what it shows now. Without memory for that it keeps no history.
void edit_undo_open(int16_t slot);
void edit_undo_close(int16_t slot);
// The history of editor slot, or null.
UNDO_HISTORY* edit_history(int16_t slot);

// A change of the editor begins: a change still under way (a stroke) ends
// first, as a step of its own.
void edit_undo_before(EDITWIN* ed);
// The change made since edit_undo_before is one step, named for the menu;
// nothing is recorded when nothing changed.
void edit_undo_after(EDITWIN* ed, const char* name);
// A change goes on until the next change, Undo or Redo ends it: the cells a
// stroke paints while the button stays down are one step.
void edit_undo_continue(EDITWIN* ed, const char* name);

// The name of the step an editor menu item makes, or null for the items
// that change nothing (Copy and the items of other menus).
const char* edit_command_name(int16_t item);
