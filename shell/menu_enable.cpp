// Menu items that need a current document or a current editor.
#include "shell/menu_enable.h"

#include "gem/gem.h"
#include "base/gem_handles.h"
#include "base/current_windows.h"
#include "doc_windows/doc_hit_icon.h"
#include "editor/edit_window.h"
#include "shell/save_commands.h"
#include "shell/undo_commands.h"
#include "shell/window_menu.h"
#include "tambex_rsc.h"

void update_menu() {
    static const int16_t doc_items[] = {SAVE, SAVE_AS};
    static const int16_t clip_items[] = {COPY, PASTE, CUT};
    static const int16_t edit_items[] = {MIRROR,     FLIP,        SWAP,       ROTATE_CW, ROTATE_ACW, SHIFT_UP,
                                         SHIFT_DOWN, SHIFT_RIGHT, SHIFT_LEFT, TEXT_UP,   TEXT_DOWN};
    static const int16_t letter_items[] = {LETTER_UP, LETTER_DOWN, LETTER_RIGHT, LETTER_LEFT, LETTER_SET};
    const int16_t has_doc = cur_doc != -1;
    const int16_t has_edit = cur_edit != -1;
    // An icon without a letter has none to move or change.
    const int16_t has_letter = int16_t(has_edit && (edit_win[cur_edit].icon_blk.ib_char & 0xFF) != 0);
    for (int16_t item : letter_items) menu_ienable(menu_tree, item, has_letter);
    // An editor saves its icon's collection.
    for (int16_t item : doc_items) menu_ienable(menu_tree, item, int16_t(saved_collection() >= 0));
    for (int16_t item : clip_items) menu_ienable(menu_tree, item, int16_t(has_doc || has_edit));
    for (int16_t item : edit_items) menu_ienable(menu_tree, item, has_edit);
    // Delete acts on an editor's selection or else its whole icon, and in a
    // collection on the selected icon alone: with none there it has nothing.
    menu_ienable(menu_tree, DELETE, int16_t(has_edit || (has_doc && doc_selected_icon(cur_doc) >= 0)));
    update_undo_items();
    update_window_menu();
}
