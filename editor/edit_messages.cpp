// The editor window's answers to topping, sizing, moving and fulling.
#include "editor/edit_draw.h"
#include "editor/edit_table.h"
#include "editor/edit_view.h"
#include "editor/edit_window.h"
#include "base/current_windows.h"
#include "base/desktop.h"
#include "base/rects.h"
#include "base/windows_util.h"

namespace {

// Null both for a slot without a record and for one whose window has no handle, so the handlers
// below need just one test.
EDITWIN* window_editor(int16_t slot) {
    EDITWIN* ed = edit_slot(slot);
    return ed != nullptr && ed->handle > 0 ? ed : nullptr;
}

// The outer rectangle a requested one becomes: on the desktop, its work area
// on a word boundary and, when asked for, no smaller than the panel needs.
GRECT settle(int16_t slot, const void* param, bool minimum) {
    edit_bind(slot);
    GRECT r = msg_rect(param);
    rect_constrain(desk_work, r);
    GRECT wk;
    // The minimum and the word boundary apply to the work area, so the outer rectangle is turned
    // into it here and back again below.
    wind_calc(WC_WORK, EDIT_WINDOW_KIND, r.g_x, r.g_y, r.g_w, r.g_h, &wk.g_x, &wk.g_y, &wk.g_w, &wk.g_h);
    if (minimum) {
        if (wk.g_w < edit_min_work_w()) wk.g_w = edit_min_work_w();
        if (wk.g_h < edit_min_work_h()) wk.g_h = edit_min_work_h();
    }
    wk.g_x = word_align_x(wk.g_x);
    wk.g_w = word_align_x(wk.g_w);
    wind_calc(WC_BORDER, EDIT_WINDOW_KIND, wk.g_x, wk.g_y, wk.g_w, wk.g_h, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    // The settled rectangle also replaces the requested one in the message, so param must not be
    // null; both callers test it first.
    set_msg_rect(param, r);
    return r;
}

}  // namespace

void edit_topped(int16_t slot, const void*) {
    EDITWIN* ed = window_editor(slot);
    if (ed == nullptr) return;
    wind_set_str(ed->handle, WF_TOP, nullptr);
    // An editor and a document are not current together: the same pair is set when an editor
    // window opens.
    cur_edit = slot;
    cur_doc = -1;
}

void edit_untopped(int16_t slot, const void*) {
    // Another editor may already be current: if slot 2 was topped first, untopping slot 1 leaves
    // cur_edit at 2.
    if (cur_edit == slot) cur_edit = -1;
}

void edit_sized(int16_t slot, const void* param) {
    EDITWIN* ed = window_editor(slot);
    if (ed == nullptr || param == nullptr) return;
    const GRECT r = settle(slot, param, true);
    wind_set(ed->handle, WF_CURRXYWH, r.g_x, r.g_y, r.g_w, r.g_h);
    edit_layout(slot);
    edit_sync_sliders(ed);
    // The whole window is redrawn, since the AES asks for no redraw when a window only shrinks,
    // while an icon fitted to the window changes its cell size.
    post_redraw(ed->handle, r);
}

void edit_moved(int16_t slot, const void* param) {
    EDITWIN* ed = window_editor(slot);
    if (ed == nullptr || param == nullptr) return;
    // A move does not enforce the panel's minimum, and neither syncs the sliders nor posts a
    // redraw.
    const GRECT r = settle(slot, param, false);
    wind_set(ed->handle, WF_CURRXYWH, r.g_x, r.g_y, r.g_w, r.g_h);
    edit_layout(slot);
}

void edit_fulled(int16_t slot, const void*) {
    EDITWIN* ed = window_editor(slot);
    if (ed == nullptr) return;
    toggle_full(ed->handle);
    edit_layout(slot);
    edit_sync_sliders(ed);
    // No rectangle is taken from toggle_full, so the redraw covers ed->work, read after the layout
    // has run.
    post_redraw(ed->handle, ed->work);
}
