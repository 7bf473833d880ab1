// The menu commands; the shell's own are carried out here.
#include "shell/menu_command.h"
#include "shell/format_dialogs.h"
#include "shell/prefs_dialog.h"
#include "doc_windows/doc_new_window.h"
#include "documents/doc_store.h"
#include "editor/edit_window.h"
#include "shell/load_icon_file.h"
#include "gem/gem.h"
#include "shell/about_box.h"
#include "shell/arrange.h"
#include "shell/event_loop.h"
#include "shell/file_select.h"
#include "base/gem_handles.h"
#include "base/event_outputs.h"
#include "base/current_windows.h"
#include "tambex_rsc.h"
#include "shell/quit_command.h"
#include "shell/routing.h"
#include "shell/save_commands.h"
#include "shell/undo_commands.h"
#include "shell/window_menu.h"
#include "doc_windows/doc_window.h"

#include <cstring>

namespace {
// Resource files and PNG pictures are opened for their icons; TAMBEX writes neither.
const char* const OPEN_PATTERN = "*.IC?,*.RSC,*.PNG";
// Static, so what one Open leaves here is still there at the next; Save as keeps a buffer of its
// own.
char path_buf[GEM_PATH_MAX];

// Each file picked gets a window of its own, in the list's order.
void open_command() {
    // load_icon_file takes over the stream, so nothing is closed here.
    open_files(path_buf, OPEN_PATTERN, "Open", [](const char* name, FILE* f) { load_icon_file(name, f); });
}

void new_command() {
    BlankSet blank;
    const int16_t kind = new_dialog(&blank);
    // A kind below 1 makes no collection.
    if (kind >= 1) doc_new(kind, blank);
}

// Only a confirmed Quit gives 1. The results of the saves are dropped, so a cancelled or failed
// save just returns to the event loop.
int16_t file_command(int16_t item) {
    switch (item) {
    case QUIT: return quit_confirmed() ? 1 : 0;
    case OPEN: open_command(); break;
    case NEW: new_command(); break;
    // With no collection to save this passes -1, which both save commands turn away before they
    // ask or write anything.
    case SAVE: save_command(saved_collection()); break;
    case SAVE_AS: save_as_command(saved_collection()); break;
    default: break;
    }
    return 0;
}

void to_editor(int16_t item) {
    // Slots count from 0; -1 means that no editor is current.
    if (cur_edit >= 0) edit_command(cur_edit, item);
}
}  // namespace

// Each case ends in a break, not a return, so that the title and the mouse form are put back below
// whatever the item did. The host window's close button arrives here as T_FILE with QUIT.
int16_t menu_command(int16_t title, int16_t item) {
    graf_mouse(ARROW, nullptr);
    int16_t result = 0;
    switch (title) {
    case T_DESK:
        if (item == ABOUT_ITEM) about_box();
        break;
    case T_FILE:
    case T_WINDOW:
        // File items reach the editor too, after the window arrangements.
        if (title == T_FILE) result = file_command(item);
        if (item == TILE) tile_windows();
        if (item == CASCADE) cascade_windows();
        if (title == T_WINDOW) window_menu_command(item);
        to_editor(item);
        break;
    case T_EDIT:
        // Order matters: preferences, undo and redo need no current window, while Copy, Paste and
        // Delete go to a current collection first. What is left, such as Cut, reaches an editor or
        // does nothing.
        if (item == PREFS) prefs_dialog();
        else if (item == UNDO || item == REDO) undo_command(item == REDO);
        else if (cur_doc >= 0 && item == COPY) doc_copy_command(cur_doc);
        else if (cur_doc >= 0 && item == PASTE) doc_paste_command(cur_doc);
        else if (cur_doc >= 0 && item == DELETE) doc_delete_command(cur_doc);
        else to_editor(item);
        break;
    case T_IMAGE:
    case T_TEXT: to_editor(item); break;
    default: break;
    }
    menu_tnormal(menu_tree, title, 1);
    // Undoes the arrow set on entry for the dialogs and alerts.
    graf_mouse(work_mouse.shape, work_mouse.form);
    return result;
}
