// A menu item carried out on an editor: the change, then the preview and the
// canvas shown anew. Copy changes nothing on the screen.
#include "editor/edit_direct_draw.h"
#include "editor/edit_draw.h"
#include "editor/edit_letter.h"
#include "editor/edit_selection.h"
#include "editor/edit_shapes.h"
#include "editor/edit_tools.h"
#include "editor/edit_transforms.h"
#include "editor/edit_undo.h"
#include "editor/edit_window.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"

namespace {
// Cut, Copy, Paste and Delete on the selection (Paste always: what it pastes
// lands as a selection that can be moved); false for the items that act on
// the whole icon.
bool edit_selection_command(EDITWIN* ed, int16_t item) {
    GRECT before{};
    const bool had = edit_selection_rect(ed, &before);
    switch (item) {
    case COPY: return edit_selection_copy(ed);
    case DELETE:
        if (!edit_selection_delete(ed)) return false;
        // Only the cells it covered change: nothing else is drawn.
        edit_draw_area(ed, before);
        edit_refresh_cells(ed, before);
        return true;
    case CUT:
        if (!edit_selection_cut(ed)) return false;
        break;
    case PASTE:
        if (!edit_selection_paste(ed, ed->col0, ed->row0)) return true;  // nothing to paste
        // Floating or, without memory for that, put down at once: the canvas
        // shows it. What is pasted is there to be moved: the pointer takes it
        // with the selection's tool, whatever tool was in use.
        if (edit_selection_floating(ed)) edit_show_tool(ed, TOOL_SELECT);
        edit_draw_area(ed, GRECT{0, 0, ed->icon_blk.ib_wicon, ed->icon_blk.ib_hicon});
        edit_refresh(ed);
        return true;
    default: return false;
    }
    GRECT after{};
    if (edit_selection_rect(ed, &after)) edit_draw_area(ed, after);
    if (had) edit_draw_area(ed, before);
    edit_refresh(ed);
    return true;
}
}  // namespace

void edit_command(int16_t slot, int16_t item) {
    if (slot < 0 || slot >= MAX_EDITS || !edit_win[slot].in_use || editor_tree == nullptr) return;
    EDITWIN* ed = &edit_win[slot];
    edit_bind(slot);
    if (item == LETTER_SET) {
        edit_letter_dialog(ed);
        return;
    }
    // Each item that changes the icon is one step of the editor's history.
    const char* name = edit_command_name(item);
    if (name != nullptr) edit_undo_before(ed);
    if (edit_selection_command(ed, item)) {
        if (name != nullptr) edit_undo_after(ed, name);
        return;
    }
    // Every other command acts on the whole icon: floating cells are fixed first.
    edit_drop_selection_frame(ed);
    const int16_t letter_x = ed->icon_blk.ib_xchar, letter_y = ed->icon_blk.ib_ychar;
    if (!edit_apply_command(ed, item)) return;
    if (name != nullptr) edit_undo_after(ed, name);
    // The caption lies below the picture, outside the canvas: only the preview
    // shows its move. The letter's marks lie on the cells under its glyph.
    switch (item) {
    case TEXT_UP:
    case TEXT_DOWN: edit_refresh_preview(ed); return;
    case LETTER_UP:
    case LETTER_DOWN:
    case LETTER_RIGHT:
    case LETTER_LEFT: edit_letter_moved(ed, letter_x, letter_y); return;
    default: break;
    }
    edit_refresh(ed);
    // The whole canvas at once, after the whole change.
    edit_draw_direct(ed->handle, edit_object_rect(ROOT),
                     [](const GRECT& r) { objc_draw(editor_tree, ED_CANVAS, 1, r.g_x, r.g_y, r.g_w, r.g_h); });
}
