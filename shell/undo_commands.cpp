// Undo and Redo for the current window, and what the two menu items say.
#include "shell/undo_commands.h"

#include <cstring>

#include "documents/doc_store.h"
#include "documents/doc_undo.h"
#include "doc_windows/doc_window.h"
#include "editor/edit_store.h"
#include "editor/edit_undo.h"
#include "editor/edit_window.h"
#include "gem/gem.h"
#include "base/current_windows.h"
#include "base/gem_handles.h"
#include "base/resource_strings.h"
#include "tambex_rsc.h"
#include "undo/undo_history.h"

namespace {

// The item's text is its label ("Undo"), then what it undoes, then its
// shortcut at the right end, within the width the resource gives it. The
// label and the shortcut are read from the item itself, which keeps both
// whatever was added in between. Runs after every message: it takes no memory.
void name_item(int16_t item, const char* what) {
    char* text = reinterpret_cast<char*>(menu_tree[item].ob_spec);
    if (text == nullptr) return;
    constexpr size_t ROOM = 80;
    const size_t width = std::strlen(text);
    if (width >= ROOM) return;
    size_t label = 0;
    while (label < width && text[label] == ' ') ++label;
    if (label == width) return;
    while (label < width && text[label] != ' ') ++label;
    const char* caret = std::strrchr(text, '^');
    const size_t tail = caret != nullptr && size_t(caret - text) >= label ? width - size_t(caret - text) : 0;
    if (label + tail > width) return;
    char out[ROOM];
    std::memcpy(out, text, label);
    size_t at = label;
    const size_t extra = what != nullptr ? 1 + std::strlen(what) : 0;
    if (what != nullptr && label + extra + 1 + tail <= width) {
        out[at++] = ' ';
        std::memcpy(out + at, what, extra - 1);
        at += extra - 1;
    }
    std::memset(out + at, ' ', width - tail - at);
    std::memcpy(out + width - tail, text + width - tail, tail);
    out[width] = '\0';
    if (std::strcmp(out, text) != 0) menu_text(menu_tree, item, out);
}

constexpr int16_t BUTTON_GO_ON = 1;
constexpr int16_t BUTTON_CANCEL = 2;

// An icon the step takes out closes its editors unstored: true when one of
// them holds changes of its own.
bool loses_edits(const UNDO_HISTORY* h, bool redo) {
    DOC_PLACE places[2];
    const int16_t n = doc_step_removals(h, redo, places);
    for (int16_t i = 0; i < n; ++i)
        for (int16_t slot = 0; slot < MAX_EDITS; ++slot) {
            const EDITWIN& ed = edit_win[slot];
            if (ed.in_use && ed.src_doc == &doc_win[places[i].doc] && ed.src_index == places[i].index &&
                edit_differs(slot))
                return true;
        }
    return false;
}

// The user's word before a step loses an editor's changes.
bool may_lose_edits(const UNDO_HISTORY* h, bool redo) {
    if (!(redo ? undo_can_redo(h) : undo_can_undo(h)) || !loses_edits(h, redo)) return true;
    const std::string text = rsrc_string_with(AL_UNDO_LOSES_EDIT, redo ? "Redo" : "Undo");
    // A resource file without the string cannot ask: nothing is lost unasked.
    return !text.empty() && form_alert(BUTTON_CANCEL, text.c_str()) == BUTTON_GO_ON;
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
    if (cur_doc >= 0 && !may_lose_edits(h, redo)) return;
    if (redo) undo_redo(h);
    else undo_undo(h);
    // A document's modified flag follows where its history stands now, and
    // its title's mark follows the flag.
    doc_sync_modified();
    for (int16_t doc = 0; doc < MAX_DOCS; ++doc) doc_show_title(doc);
}

void update_undo_items() {
    if (menu_tree == nullptr) return;
    const UNDO_HISTORY* h = current_history();
    menu_ienable(menu_tree, UNDO, int16_t(undo_can_undo(h)));
    menu_ienable(menu_tree, REDO, int16_t(undo_can_redo(h)));
    name_item(UNDO, undo_undo_name(h));
    name_item(REDO, undo_redo_name(h));
}
