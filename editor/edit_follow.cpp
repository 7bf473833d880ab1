// Editors following their icons through removals and moves in a document.
#include "editor/edit_follow.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "documents/doc_listener.h"
#include "documents/doc_store.h"
#include "editor/edit_open.h"
#include "editor/edit_store.h"
#include "editor/edit_window.h"
#include "base/current_windows.h"
#include "base/windows_util.h"

namespace {

// The title for the icon's new place; made without memory, so that every
// editor's record follows its icon before any window is told.
void make_title(EDITWIN& ed) { edit_make_title(&ed); }

// The AES keeps the title's address and shows the new text once told again,
// as far as memory allows.
void show_title(const EDITWIN& ed) {
    if (ed.handle > 0) wind_set_name(ed.handle, ed.title);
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

// The collection's icons changed in place or by a step of its history: an
// editor's icon may differ from its collection's now, or no longer.
void retitle_on(int16_t doc_slot) {
    for (int16_t slot = 0; slot < MAX_EDITS; ++slot)
        if (edit_win[slot].in_use && edit_win[slot].src_doc == &doc_win[doc_slot]) edit_retitle(slot);
}
void retitle_replaced(int16_t doc_slot, int16_t) { retitle_on(doc_slot); }
void retitle_stepped(int16_t doc_slot, int16_t, int16_t) { retitle_on(doc_slot); }

const DOC_LISTENER editor_listener = {
    follow_insertion, follow_removal, follow_move, retitle_replaced, retitle_on, retitle_stepped, forget_doc,
};

void (*tell_retitled)(int16_t doc) = nullptr;

}  // namespace

void edit_follow_documents() { doc_listen(&editor_listener); }

void edit_tell_retitled(void (*retitled)(int16_t doc)) { tell_retitled = retitled; }

void edit_retitle(int16_t slot) {
    if (slot < 0 || slot >= MAX_EDITS || !edit_win[slot].in_use) return;
    EDITWIN& ed = edit_win[slot];
    char before[sizeof ed.title];
    std::memcpy(before, ed.title, sizeof before);
    edit_make_title(&ed);
    if (std::strcmp(before, ed.title) == 0) return;
    show_title(ed);
    const int16_t doc = edit_source_doc(slot);
    if (tell_retitled != nullptr && doc >= 0) tell_retitled(doc);
}

void edit_retitle_all() {
    for (int16_t slot = 0; slot < MAX_EDITS; ++slot) edit_retitle(slot);
}
