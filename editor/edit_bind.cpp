// One editor at a time lives in the shared editor tree: its data are plugged
// in before anything draws or reads the tree, and the tree is fitted to its window.
#include "editor/edit_draw.h"
#include "editor/edit_shapes.h"
#include "editor/edit_swatches.h"
#include "editor/edit_table.h"
#include "editor/edit_view.h"
#include "editor/edit_window.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"

namespace {
// All editors share one user-object record for the canvas; only the bound
// editor is ever drawn from the tree.
APPLBLK canvas_block{edit_draw_canvas, 0};
}  // namespace

void edit_bind(int16_t slot) {
    EDITWIN* ed = edit_slot(slot);
    if (ed == nullptr || editor_tree == nullptr) return;
    OBJECT* tree = editor_tree;
    tree[ED_PREVIEW].ob_spec = reinterpret_cast<OBSPEC>(&ed->icon_blk);
    tree[ED_CAPTION].ob_spec = reinterpret_cast<OBSPEC>(&ed->caption_ted);
    for (int k = 0; k < 4; ++k) tree[PEN0 + k].ob_spec = ed->pen_spec[k];
    edit_set_swatches(ed->icon_blk);

    OBJECT& canvas = tree[ED_CANVAS];
    canvas.ob_type = uint16_t((canvas.ob_type & 0xFF00u) | G_PROGDEF);
    canvas_block.ab_parm = reinterpret_cast<intptr_t>(ed);
    canvas.ob_spec = reinterpret_cast<OBSPEC>(&canvas_block);

    edit_mark_pen(ed);
    edit_layout(slot);
}

void edit_mark_pen(EDITWIN* ed) {
    if (ed == nullptr || editor_tree == nullptr) return;
    for (int k = 0; k < 4; ++k) {
        uint16_t& state = editor_tree[PEN0 + k].ob_state;
        state = uint16_t(state & ~(CHECKED | SELECTED));
        if (k == ed->pen) state = uint16_t(state | CHECKED);
    }
    for (int16_t t = 0; t < TOOL_COUNT; ++t) {
        uint16_t& state = editor_tree[TOOL_DRAW_BTN + t].ob_state;
        state = uint16_t(t == ed->tool ? state | SELECTED : state & ~SELECTED);
    }
    // The right button's pen box looks like that pen's button.
    editor_tree[ED_PEN2].ob_spec =
        (editor_tree[ED_PEN2].ob_spec & ~OBSPEC(0xFFFF)) | (ed->pen_spec[ed->pen2 & 3] & OBSPEC(0xFFFF));
}

namespace {
// The real-size preview stands where the resource puts it, in its box; a
// picture too wide or too tall for the box is moved, across or down, so that
// its top-left corner shows at the box's inside corner rather than a part of
// it from the middle of the box on (the box cuts off the rest).
void place_preview(const EDITWIN* ed, OBJECT* tree) {
    static const int16_t given_x = tree[ED_PREVIEW].ob_x, given_y = tree[ED_PREVIEW].ob_y;
    const ICONBLK& ib = ed->icon_blk;
    const OBJECT& box = tree[ED_PREVIEW_BOX];
    OBJECT& preview = tree[ED_PREVIEW];
    const bool wide = given_x + ib.ib_xicon + ib.ib_wicon > box.ob_width - 1;
    const bool tall = given_y + ib.ib_yicon + ib.ib_hicon > box.ob_height - 1;
    preview.ob_x = wide ? int16_t(1 - ib.ib_xicon) : given_x;
    preview.ob_y = tall ? int16_t(1 - ib.ib_yicon) : given_y;
}
}  // namespace

void edit_layout(int16_t slot) {
    EDITWIN* ed = edit_slot(slot);
    if (ed == nullptr || editor_tree == nullptr) return;
    if (ed->handle > 0) wind_get(ed->handle, WF_WORKXYWH, &ed->work.g_x, &ed->work.g_y, &ed->work.g_w, &ed->work.g_h);
    OBJECT* tree = editor_tree;
    tree[ED_ROOT].ob_x = ed->work.g_x;
    tree[ED_ROOT].ob_y = ed->work.g_y;
    tree[ED_ROOT].ob_width = ed->work.g_w;
    tree[ED_ROOT].ob_height = ed->work.g_h;
    tree[ED_CANVAS].ob_width = int16_t(ed->work.g_w - tree[ED_PANEL].ob_width);
    tree[ED_CANVAS].ob_height = ed->work.g_h;
    tree[ED_PANEL].ob_x = int16_t(tree[ED_CANVAS].ob_x + tree[ED_CANVAS].ob_width);
    place_preview(ed, tree);
    edit_clamp_scroll(ed);
}
