#include "editor/edit_direct_draw.h"

#include "shell/gem_handles.h"
#include "shell/rects.h"

void edit_draw_direct(int16_t handle, const GRECT& area, const std::function<void(const GRECT&)>& draw) {
    graf_mouse(M_OFF, nullptr);
    GRECT r{0, 0, 0, 0};
    wind_get(handle, WF_FIRSTXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    while (r.g_w > 0 && r.g_h > 0) {
        if (rc_intersect(area, r)) {
            int16_t pxy[4];
            grect_to_pxy(r, pxy);
            vs_clip(vdi_handle, 1, pxy);
            draw(r);
        }
        wind_get(handle, WF_NEXTXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    }
    int16_t none[4] = {0, 0, 0, 0};
    vs_clip(vdi_handle, 0, none);
    graf_mouse(M_ON, nullptr);
}

GRECT edit_object_rect(int16_t obj) {
    GRECT r{0, 0, editor_tree[obj].ob_width, editor_tree[obj].ob_height};
    objc_offset(editor_tree, obj, &r.g_x, &r.g_y);
    return r;
}
