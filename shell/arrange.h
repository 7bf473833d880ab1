// Arranging the program's windows over the desktop.
#pragma once
#include <cstdint>

#include "documents/doc_store.h"
#include "editor/edit_window.h"

// Window handles of the open documents, then of the open editors, ended by 0.
extern int16_t win_list[MAX_DOCS + MAX_EDITS + 1];
int16_t collect_windows();
// The current window's handle, 0 when there is none.
int16_t current_handle();
// Tops the window through its own WM_TOPPED handler.
void top_window(int16_t handle);
void tile_windows();
void cascade_windows();
