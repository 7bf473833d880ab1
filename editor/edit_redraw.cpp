// WM_REDRAW for an editor window: the bound editor tree drawn rectangle by
// rectangle, with the program's own workstation clipped to each, since the
// canvas draws on that workstation.
#include "editor/edit_draw.h"
#include "editor/edit_table.h"
#include "editor/edit_window.h"
#include "base/bitmaps.h"
#include "base/display_settings.h"
#include "base/gem_handles.h"
#include "base/rects.h"
#include "tambex_rsc.h"

namespace {
// The pen buttons show the present colour and pattern of their states, so
// that a change in the preferences shows at the next redraw.
void update_pen_specs(EDITWIN* ed) {
    for (int k = 0; k < 4; ++k) {
        OBJECT& o = editor_tree[PEN0 + k];
        const OBSPEC look = OBSPEC((edit_shade[k] & 7) * 16 + (edit_colour[k] & 15));
        o.ob_spec = (o.ob_spec & ~OBSPEC(0x7F)) | look;
        ed->pen_spec[k] = o.ob_spec;
    }
}
// The tree in one rectangle. The real-size preview of an icon larger than
// its box would spill over the panel: it is drawn cut to the box's inside.
void draw_tree(const GRECT& r) {
    OBJECT& preview = editor_tree[ED_PREVIEW];
    const uint16_t flags = preview.ob_flags;
    preview.ob_flags |= HIDETREE;
    objc_draw(editor_tree, ED_ROOT, MAX_DEPTH, r.g_x, r.g_y, r.g_w, r.g_h);
    preview.ob_flags = flags;
    if (flags & HIDETREE) return;
    GRECT box;
    obj_rect(editor_tree, ED_PREVIEW_BOX, &box);
    GRECT inside{int16_t(box.g_x + 1), int16_t(box.g_y + 1), int16_t(box.g_w - 2), int16_t(box.g_h - 2)};
    if (rc_intersect(r, inside)) objc_draw(editor_tree, ED_PREVIEW, 0, inside.g_x, inside.g_y, inside.g_w, inside.g_h);
}
}  // namespace

void edit_redraw(int16_t slot, const void* param) {
    EDITWIN* ed = edit_slot(slot);
    if (ed == nullptr || ed->handle <= 0 || param == nullptr || editor_tree == nullptr) return;
    const int16_t* m = static_cast<const int16_t*>(param);
    const GRECT area{m[0], m[1], m[2], m[3]};
    edit_bind(slot);
    update_pen_specs(ed);

    GRECT r;
    wind_get(ed->handle, WF_FIRSTXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    while (r.g_w > 0 && r.g_h > 0) {
        if (rc_intersect(area, r)) {
            int16_t pxy[4];
            grect_to_pxy(r, pxy);
            vs_clip(vdi_handle, 1, pxy);
            draw_tree(r);
        }
        wind_get(ed->handle, WF_NEXTXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    }
    vs_clip(vdi_handle, 0, nullptr);
}
