// A menu item carried out on an editor: the change, then the preview and the
// canvas shown anew. Copy changes nothing on the screen.
#include "editor/edit_direct_draw.h"
#include "editor/edit_draw.h"
#include "editor/edit_transforms.h"
#include "editor/edit_undo.h"
#include "editor/edit_window.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"

void edit_command(int16_t slot, int16_t item) {
    if (slot < 0 || slot >= MAX_EDITS || !edit_win[slot].in_use || editor_tree == nullptr) return;
    EDITWIN* ed = &edit_win[slot];
    edit_bind(slot);
    // Each item that changes the icon is one step of the editor's history.
    const char* name = edit_command_name(item);
    if (name != nullptr) edit_undo_before(ed);
    if (!edit_apply_command(ed, item)) return;
    if (name != nullptr) edit_undo_after(ed, name);
    edit_refresh(ed);
    // The whole canvas at once, after the whole change.
    edit_draw_direct(ed->handle, edit_object_rect(ROOT), [](const GRECT& r) {
        objc_draw(editor_tree, ED_CANVAS, 1, r.g_x, r.g_y, r.g_w, r.g_h);
    });
}
