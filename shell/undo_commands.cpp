// Undo and Redo for the current window, and what the two menu items say.
#include "shell/undo_commands.h"

#include <cstring>
#include <string>

#include "documents/doc_store.h"
#include "documents/doc_undo.h"
#include "editor/edit_undo.h"
#include "gem/gem.h"
#include "shell/current_windows.h"
#include "shell/gem_handles.h"
#include "shell/menu_enable.h"
#include "tambex_rsc.h"
#include "undo/undo_history.h"

namespace {

// The item's text is its label ("Undo"), then what it undoes, then its
// shortcut at the right end, within the width the resource gives it. The
// label and the shortcut are read from the item itself, which keeps both
// whatever was added in between.
void name_item(int16_t item, const char* what) {
    const char* text = reinterpret_cast<const char*>(menu_tree[item].ob_spec);
    if (text == nullptr) return;
    const std::string now = text;
    const size_t lead = now.find_first_not_of(' ');
    if (lead == std::string::npos) return;
    const size_t word_end = now.find(' ', lead);
    const std::string label = now.substr(0, word_end == std::string::npos ? now.size() : word_end);
    const size_t caret = now.rfind('^');
    const std::string tail = caret == std::string::npos || caret < label.size() ? std::string() : now.substr(caret);
    std::string head = label;
    if (what != nullptr && label.size() + 1 + std::strlen(what) + 1 + tail.size() <= now.size())
        head += std::string(" ") + what;
    if (head.size() + tail.size() > now.size()) return;
    const std::string out = head + std::string(now.size() - head.size() - tail.size(), ' ') + tail;
    if (out != now) menu_text(menu_tree, item, out.c_str());
}

}  // namespace

UNDO_HISTORY* current_history() {
    if (cur_doc >= 0) return doc_history(cur_doc);
    if (cur_edit >= 0) return edit_history(cur_edit);
    return nullptr;
}

void undo_command(bool redo) {
    UNDO_HISTORY* h = current_history();
    if (h == nullptr) return;
    if (redo)
        undo_redo(h);
    else
        undo_undo(h);
    // A document's modified flag follows where its history stands now.
    doc_sync_modified();
    update_menu();
}

void update_undo_items() {
    if (menu_tree == nullptr) return;
    const UNDO_HISTORY* h = current_history();
    menu_ienable(menu_tree, UNDO, int16_t(undo_can_undo(h)));
    menu_ienable(menu_tree, REDO, int16_t(undo_can_redo(h)));
    name_item(UNDO, undo_undo_name(h));
    name_item(REDO, undo_redo_name(h));
}
