// A button event in the current editor goes to the object under the pointer.
#include "editor/edit_direct_draw.h"
#include "editor/edit_draw.h"
#include "editor/edit_tools.h"
#include "editor/edit_window.h"
#include "base/event_outputs.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"

namespace {
// The colour popup ends at the press that chose in it, with the button still
// down, or at once when a press held down opened it. The rest of that press
// reaches nothing: not what lies under the pointer then (a cell of the canvas
// would be painted), nor the swatch again (its popup would open and close
// with every redraw the last one caused).
bool press_spent = false;
}  // namespace

void edit_click(int16_t slot) {
    if (slot < 0 || slot >= MAX_EDITS || !edit_win[slot].in_use || editor_tree == nullptr) return;
    if (!button_still_down) press_spent = false;
    if (press_spent) return;
    EDITWIN* ed = &edit_win[slot];
    // A press on the canvas goes on wherever the pointer goes while the
    // button stays down, over other windows too.
    if (edit_dragging(ed)) {
        edit_bind(slot);
        edit_paint(ed, ED_CANVAS);
        return;
    }
    // The current editor need not be the top window (a document opened over
    // it and closed again leaves it current): a click on a window lying over
    // the editor is not meant for it.
    if (wind_find(mouse_x, mouse_y) != ed->handle) {
        edit_end_stroke();
        return;
    }
    edit_bind(slot);
    int16_t obj = objc_find(editor_tree, ROOT, MAX_DEPTH, mouse_x, mouse_y);
    // A pen's label is part of its button.
    if (obj >= PEN0_LABEL && obj <= PEN3_LABEL) obj = int16_t(PEN0 + (obj - PEN0_LABEL));
    if (obj != ED_CANVAS) edit_end_stroke();
    // The right button paints on the canvas and presses none of the panel's buttons.
    if (obj == NIL || (obj != ED_CANVAS && (mouse_button & 1) == 0)) return;
    const GRECT r = edit_object_rect(obj);
    switch (obj) {
    case ED_CANVAS: edit_paint(ed, obj); break;
    case PEN0:
    case PEN1:
    case PEN2:
    case PEN3: edit_choose_pen(obj, ed); break;
    case ED_CAPTION_BTN: edit_caption_dialog(ed); break;
    case ED_PEN2:
        if (!button_still_down) edit_choose_pen2(ed, int16_t((ed->pen2 + 1) & 3));
        break;
    case ED_FG:
    case ED_BG:
        edit_choose_colour(ed, &r, obj == ED_FG ? 0 : 1);
        press_spent = true;
        break;
    default:
        if (obj >= TOOL_DRAW_BTN && obj <= TOOL_SELECT_BTN && !button_still_down)
            edit_choose_tool(ed, int16_t(obj - TOOL_DRAW_BTN));
        break;
    }
}
