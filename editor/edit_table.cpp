// The table of editor windows and the release of a slot.
#include "editor/edit_table.h"

#include "editor/edit_open.h"
#include "editor/edit_selection.h"
#include "editor/edit_undo.h"
#include "editor/edit_window.h"
#include "base/gem_handles.h"
#include "base/memory.h"
#include "tambex_rsc.h"

EDITWIN edit_win[MAX_EDITS];

EDITWIN* edit_slot(int16_t slot) {
    if (slot < 0 || slot >= MAX_EDITS || !edit_win[slot].in_use) return nullptr;
    return &edit_win[slot];
}

// Compares addresses without looking at in_use, so the record of a free slot still gives its
// index.
int16_t edit_slot_of(const EDITWIN* ed) {
    for (int16_t i = 0; i < MAX_EDITS; ++i)
        if (ed == &edit_win[i]) return i;
    return -1;
}

int16_t edit_min_work_w() {
    if (editor_tree == nullptr) return 0;
    const OBJECT& panel = editor_tree[ED_PANEL];
    // A panel 100 wide and 80 high asks for 180.
    return int16_t(panel.ob_width + panel.ob_height);
}

int16_t edit_min_work_h() { return editor_tree == nullptr ? 0 : editor_tree[ED_PANEL].ob_height; }

void edit_release(int16_t slot) {
    if (slot < 0 || slot >= MAX_EDITS) return;
    EDITWIN* ed = &edit_win[slot];
    // A second release of the same slot ends here, so nothing is freed twice.
    if (!ed->in_use) return;
    edit_undo_close(slot);  // its history ends with it
    edit_selection_drop(ed);
    // The four planes are one block that starts at mask_dev.
    if (ed->mask_dev != nullptr) mem_free(ed->mask_dev);
    // The other three pointers lead into the freed block, so all four are cleared together.
    ed->mask_dev = ed->data_dev = ed->mask_std = ed->data_std = nullptr;
    ed->in_use = 0;
    ed->handle = -1;
}

void edit_discard_all() {
    for (int16_t i = 0; i < MAX_EDITS; ++i) {
        EDITWIN* ed = edit_slot(i);
        if (ed == nullptr) continue;
        // GEM's window 0 is the desktop and a negative handle is no window. The handle is used
        // before edit_release sets it to -1.
        if (ed->handle > 0) {
            wind_close(ed->handle);
            wind_delete(ed->handle);
        }
        edit_release(i);
    }
}
