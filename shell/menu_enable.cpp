// Menu items that need a current document or a current editor.
#include "shell/menu_enable.h"

#include "gem/gem.h"
#include "shell/globals.h"

void update_menu() {
    static const int16_t doc_items[] = {MI_SAVE, MI_SAVEAS};
    static const int16_t clip_items[] = {MI_COPY, MI_PASTE, MI_CUT};
    static const int16_t edit_items[] = {33, 34, 36, 37, 39, 40, 41, 42, 44, 47, 48, 49, 50, 51, 52};
    const int16_t has_doc = cur_doc != -1;
    const int16_t has_edit = cur_edit != -1;
    for (int16_t item : doc_items) menu_ienable(menu_tree, item, has_doc);
    for (int16_t item : clip_items) menu_ienable(menu_tree, item, int16_t(has_doc || has_edit));
    for (int16_t item : edit_items) menu_ienable(menu_tree, item, has_edit);
}
