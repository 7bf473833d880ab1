// After a change of an editor's planes or colours: the device-form planes
// follow the edited ones, and the preview and swatches are redrawn later
// through messages to ourselves, limited to what changed in them.
#include "editor/edit_direct_draw.h"
#include "editor/edit_follow.h"
#include "editor/edit_table.h"
#include "editor/edit_draw.h"
#include "editor/edit_pixels.h"
#include "editor/edit_swatches.h"
#include "editor/edit_window.h"
#include "base/bitmaps.h"
#include "base/gem_handles.h"
#include "base/rects.h"
#include "base/windows_util.h"
#include "tambex_rsc.h"

namespace {
// The device-form planes the preview draws follow the edited ones, and the
// mark of changes of its own in the title comes and goes with them. False
// without a window to show them in.
bool follow_planes(EDITWIN* ed) {
    ICONBLK& ib = ed->icon_blk;
    if (ed->mask_std != nullptr && ib.ib_wicon > 0 && ib.ib_hicon > 0) {
        const int16_t wb = edit_row_bytes(ed);
        to_device_form(ed->mask_std, wb, ib.ib_pmask, wb, ib.ib_hicon);
        to_device_form(ed->data_std, wb, ib.ib_pdata, wb, ib.ib_hicon);
    }
    if (ed->handle <= 0) return false;
    edit_retitle(edit_slot_of(ed));
    return true;
}
}  // namespace

void edit_refresh_cells(EDITWIN* ed, const GRECT& cells) {
    if (ed == nullptr || editor_tree == nullptr || cells.g_w <= 0 || cells.g_h <= 0) return;
    if (!follow_planes(ed)) return;
    // The preview shows the icon at its real size: its pixels of those cells
    // are all that change, and they are drawn at once. The swatches show
    // colours, and the caption and the letter stay where they are. The
    // preview's white box lies over everything behind it, so inside the box
    // the box alone is drawn again; the preview is cut to the box, as a
    // redraw cuts it.
    GRECT r, box;
    obj_rect(editor_tree, ED_PREVIEW, &r);
    obj_rect(editor_tree, ED_PREVIEW_BOX, &box);
    const ICONBLK& ib = ed->icon_blk;
    GRECT part{int16_t(r.g_x + ib.ib_xicon + cells.g_x), int16_t(r.g_y + ib.ib_yicon + cells.g_y), cells.g_w,
               cells.g_h};
    if (!rc_intersect(GRECT{int16_t(box.g_x + 1), int16_t(box.g_y + 1), int16_t(box.g_w - 2), int16_t(box.g_h - 2)},
                      part))
        return;
    edit_draw_direct(ed->handle, part, [](const GRECT& in) {
        objc_draw(editor_tree, ED_PREVIEW_BOX, MAX_DEPTH, in.g_x, in.g_y, in.g_w, in.g_h);
    });
}

void edit_refresh_preview(EDITWIN* ed) {
    if (ed == nullptr || editor_tree == nullptr || !follow_planes(ed)) return;
    GRECT r;
    obj_rect(editor_tree, ED_PREVIEW_BOX, &r);
    post_redraw(ed->handle, r);
}

void edit_refresh(EDITWIN* ed) {
    if (ed == nullptr || editor_tree == nullptr) return;
    edit_set_swatches(ed->icon_blk);
    edit_refresh_preview(ed);
    if (ed->handle <= 0) return;
    GRECT r;
    // Swatch 15 lies right beside swatch 14 and is as large: one rectangle covers both.
    obj_rect(editor_tree, ED_FG, &r);
    r.g_w = int16_t(2 * r.g_w);
    post_redraw(ed->handle, r);
}
