// Editors following their icons through removals and moves in a document.
#include "editor/edit_follow.h"

#include <cstdio>
#include <new>

#include "documents/doc_listener.h"
#include "documents/doc_store.h"
#include "editor/edit_open.h"
#include "editor/edit_window.h"
#include "base/current_windows.h"
#include "base/windows_util.h"

namespace {

// The title for the icon's new place; made without memory, so that every
// editor's record follows its icon before any window is told.
void make_title(EDITWIN& ed) { edit_make_title(&ed, ed.src_doc != nullptr ? ed.src_doc->title : "", ed.src_index); }

// The AES keeps the title's address and shows the new text once told again.
// Telling it draws the title bar, which may find no memory; the bar is then
// told once more, as far as memory allows.
void show_title(const EDITWIN& ed) {
    if (ed.handle <= 0) return;
    try {
        wind_set_str(ed.handle, WF_NAME, ed.title);
    } catch (const std::bad_alloc&) {
        try {
            wind_set_str(ed.handle, WF_NAME, ed.title);
        } catch (const std::bad_alloc&) {
        }
    }
}

// The editor's icon has been deleted: there is nothing left to store into.
// Closing a window never fails for memory.
void close_unstored(int16_t slot) {
    EDITWIN& ed = edit_win[slot];
    if (ed.handle > 0) {
        wind_close(ed.handle);
        wind_delete(ed.handle);
    }
    ed.handle = -1;
    if (cur_edit == slot) cur_edit = -1;
    edit_release(slot);
}

void follow_removal(int16_t doc_slot, int16_t index) {
    const DOCWIN* doc = &doc_win[doc_slot];
    bool closing[MAX_EDITS] = {}, moved[MAX_EDITS] = {};
    for (int16_t slot = 0; slot < MAX_EDITS; ++slot) {
        EDITWIN& ed = edit_win[slot];
        if (!ed.in_use || ed.src_doc != doc) continue;
        if (ed.src_index == index) {
            // From here on it stands for no icon, whatever becomes of its window.
            ed.src_doc = nullptr;
            closing[slot] = true;
        } else if (ed.src_index > index) {
            --ed.src_index;
            make_title(ed);
            moved[slot] = true;
        }
    }
    bool closed = false;
    for (int16_t slot = 0; slot < MAX_EDITS; ++slot) {
        if (closing[slot]) {
            close_unstored(slot);
            closed = true;
        } else if (moved[slot]) {
            show_title(edit_win[slot]);
        }
    }
    if (closed) pick_current();
}

void follow_move(int16_t from_slot, int16_t index, int16_t to_slot, int16_t to_index) {
    const DOCWIN* from = &doc_win[from_slot];
    DOCWIN* to = &doc_win[to_slot];
    bool moved[MAX_EDITS] = {};
    for (int16_t slot = 0; slot < MAX_EDITS; ++slot) {
        EDITWIN& ed = edit_win[slot];
        if (!ed.in_use || ed.src_doc != from || ed.src_index != index) continue;
        ed.src_doc = to;
        ed.src_index = to_index;
        make_title(ed);
        moved[slot] = true;
    }
    for (int16_t slot = 0; slot < MAX_EDITS; ++slot)
        if (moved[slot]) show_title(edit_win[slot]);
}

void follow_insertion(int16_t doc_slot, int16_t index) {
    const DOCWIN* doc = &doc_win[doc_slot];
    bool moved[MAX_EDITS] = {};
    for (int16_t slot = 0; slot < MAX_EDITS; ++slot) {
        EDITWIN& ed = edit_win[slot];
        if (!ed.in_use || ed.src_doc != doc || ed.src_index < index) continue;
        ++ed.src_index;
        make_title(ed);
        moved[slot] = true;
    }
    for (int16_t slot = 0; slot < MAX_EDITS; ++slot)
        if (moved[slot]) show_title(edit_win[slot]);
}

void forget_doc(int16_t doc_slot) {
    const DOCWIN* doc = &doc_win[doc_slot];
    for (EDITWIN& ed : edit_win)
        if (ed.in_use && ed.src_doc == doc) ed.src_doc = nullptr;
}

const DOC_LISTENER editor_listener = {
    follow_insertion, follow_removal, follow_move, nullptr, nullptr, nullptr, forget_doc,
};

}  // namespace

void edit_follow_documents() { doc_listen(&editor_listener); }
