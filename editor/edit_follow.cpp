// Editors following their icons through removals and moves in a document.
#include "editor/edit_follow.h"

#include <cstring>
#include <string>

#include "documents/doc_store.h"
#include "editor/edit_open.h"
#include "editor/edit_window.h"
#include "shell/current_windows.h"
#include "shell/menu_enable.h"
#include "shell/routing.h"
#include "shell/windows_util.h"

namespace {

// The title names the icon's place, which has changed: "[ NAME ] Icon N",
// cut to what the record holds. The AES keeps the title's address, so the
// window shows the new text once it is told again.
void retitle(EDITWIN& ed) {
    const std::string t = "[" + std::string(ed.src_doc != nullptr ? ed.src_doc->title : "") + "] Icon " +
                          std::to_string(int(ed.src_index) + 1);
    const size_t n = t.size() < sizeof ed.title - 1 ? t.size() : sizeof ed.title - 1;
    std::memcpy(ed.title, t.data(), n);
    ed.title[n] = '\0';
    if (ed.handle > 0) wind_set_str(ed.handle, WF_NAME, ed.title);
}

// The editor's icon has been deleted: there is nothing left to store into.
void close_unstored(int16_t slot) {
    EDITWIN& ed = edit_win[slot];
    if (ed.handle > 0) {
        wind_close(ed.handle);
        wind_delete(ed.handle);
    }
    ed.handle = -1;
    if (cur_edit == slot) cur_edit = -1;
    edit_release(slot);
    pick_current();
    update_menu();
}

}  // namespace

void edit_follow_removal(const DOCWIN* doc, int16_t index) {
    if (doc == nullptr) return;
    for (int16_t slot = 0; slot < MAX_EDITS; ++slot) {
        EDITWIN& ed = edit_win[slot];
        if (!ed.in_use || ed.src_doc != doc) continue;
        if (ed.src_index == index) {
            close_unstored(slot);
        } else if (ed.src_index > index) {
            --ed.src_index;
            retitle(ed);
        }
    }
}

void edit_follow_move(const DOCWIN* from, int16_t index, DOCWIN* to, int16_t to_index) {
    if (from == nullptr || to == nullptr) return;
    for (EDITWIN& ed : edit_win) {
        if (!ed.in_use || ed.src_doc != from || ed.src_index != index) continue;
        ed.src_doc = to;
        ed.src_index = to_index;
        retitle(ed);
    }
}
