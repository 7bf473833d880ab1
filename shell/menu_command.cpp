// The menu commands; the shell's own are carried out here.
#include "dialogs/format_dialogs.h"
#include "dialogs/prefs_dialog.h"
#include "docs/doc_new.h"
#include "docs/doc_store.h"
#include "editor/edit_window.h"
#include "formats/icon_file.h"
#include "gem/gem.h"
#include "shell/about_box.h"
#include "shell/arrange.h"
#include "shell/event_loop.h"
#include "shell/file_select.h"
#include "shell/globals.h"
#include "shell/menu_enable.h"
#include "shell/save_commands.h"

#include <string>

namespace {
const char* const ICON_PATTERN = "*.IC?";
char path_buf[GEM_PATH_MAX];

void open_command() {
    FILE* f = file_select(true, path_buf, ICON_PATTERN, "rb");
    if (f != nullptr) load_icon_file(path_buf, f);
    update_menu();
}

void new_command() {
    const int16_t kind = new_dialog();
    if (kind >= 1) doc_new(kind);
    update_menu();
}

// The document's own file: its title without the spaces around it.
void save_command() {
    if (cur_doc < 0) return;
    std::string name = doc_win[cur_doc].title;
    if (name.size() < 2) return;
    name = name.substr(1, name.size() - 2);
    save_document(cur_doc, name.c_str(), -1);
}

void save_as_command() {
    if (cur_doc < 0) return;
    const int16_t format = saveas_dialog();
    if (format < 0) return;
    // Cancel, or OK without a name: nothing is written.
    if (!file_choose(path_buf, ICON_PATTERN) || !path_names_file(path_buf)) return;
    save_document(cur_doc, path_buf, format);
}

int16_t file_command(int16_t item) {
    switch (item) {
    case MI_QUIT: return 1;
    case MI_OPEN: open_command(); break;
    case MI_NEW: new_command(); break;
    case MI_SAVE: save_command(); break;
    case MI_SAVEAS: save_as_command(); break;
    default: break;
    }
    return 0;
}

void to_editor(int16_t item) {
    if (cur_edit >= 0) edit_command(cur_edit, item);
}
}  // namespace

int16_t menu_command(int16_t title, int16_t item) {
    graf_mouse(ARROW, nullptr);
    int16_t result = 0;
    switch (title) {
    case MT_DESK:
        if (item == MI_ABOUT) about_box();
        break;
    case MT_FILE:
    case MT_WINDOW:
        // File items reach the editor too, after the window arrangements.
        if (title == MT_FILE) result = file_command(item);
        if (item == MI_TILE) tile_windows();
        if (item == MI_CASCADE) cascade_windows();
        to_editor(item);
        break;
    case MT_EDIT:
        if (item == MI_PREFS)
            prefs_dialog();
        else
            to_editor(item);
        break;
    case MT_TRANSFORM:
    case MT_COLOURS:
        to_editor(item);
        break;
    default:
        break;
    }
    menu_tnormal(menu_tree, title, 1);
    graf_mouse(work_mouse.shape, work_mouse.form);
    return result;
}
