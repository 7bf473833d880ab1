// After a change of an editor's planes or colours: the device-form planes
// follow the edited ones, and the preview and swatches are redrawn later
// through messages to ourselves, limited to their rectangles.
#include "editor/edit_follow.h"
#include "editor/edit_table.h"
#include "editor/edit_draw.h"
#include "editor/edit_pixels.h"
#include "editor/edit_swatches.h"
#include "editor/edit_window.h"
#include "base/bitmaps.h"
#include "base/gem_handles.h"
#include "base/windows_util.h"
#include "tambex_rsc.h"

void edit_refresh(EDITWIN* ed) {
    if (ed == nullptr || editor_tree == nullptr) return;
    ICONBLK& ib = ed->icon_blk;
    edit_set_swatches(ib);
    if (ed->mask_std != nullptr && ib.ib_wicon > 0 && ib.ib_hicon > 0) {
        const int16_t wb = edit_row_bytes(ed);
        to_device_form(ed->mask_std, wb, ib.ib_pmask, wb, ib.ib_hicon);
        to_device_form(ed->data_std, wb, ib.ib_pdata, wb, ib.ib_hicon);
    }
    if (ed->handle <= 0) return;
    // The mark of changes of its own comes and goes with them.
    edit_retitle(edit_slot_of(ed));
    GRECT r;
    obj_rect(editor_tree, ED_PREVIEW_BOX, &r);
    post_redraw(ed->handle, r);
    // Swatch 15 lies right beside swatch 14 and is as large: one rectangle covers both.
    obj_rect(editor_tree, ED_FG, &r);
    r.g_w = int16_t(2 * r.g_w);
    post_redraw(ed->handle, r);
}
