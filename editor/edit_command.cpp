// A menu item carried out on an editor: the change, then the preview and the
// canvas shown anew. Copy changes nothing on the screen.
#include <new>

#include "editor/edit_direct_draw.h"
#include "editor/edit_draw.h"
#include "editor/edit_transforms.h"
#include "editor/edit_window.h"
#include "shell/gem_handles.h"
#include "shell/windows_util.h"
#include "tambex_rsc.h"

void edit_command(int16_t slot, int16_t item) {
    if (slot < 0 || slot >= MAX_EDITS || !edit_win[slot].in_use || editor_tree == nullptr) return;
    EDITWIN* ed = &edit_win[slot];
    edit_bind(slot);
    if (!edit_apply_command(ed, item)) return;
    edit_refresh(ed);
    // The whole canvas at once, after the whole change.
    try {
        edit_draw_direct(ed->handle, edit_object_rect(ROOT), [](const GRECT& r) {
            objc_draw(editor_tree, ED_CANVAS, 1, r.g_x, r.g_y, r.g_w, r.g_h);
        });
    } catch (const std::bad_alloc&) {
        // The change is whole; the canvas the window system had no memory to
        // draw now is drawn by the redraw it is sent.
        post_redraw(ed->handle, edit_object_rect(ED_CANVAS));
    }
}
