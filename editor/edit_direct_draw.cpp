#include "editor/edit_direct_draw.h"

#include <new>

#include "base/gem_handles.h"
#include "base/rects.h"
#include "base/windows_util.h"

namespace {
// The pointer hidden and the workstation clipped while drawing, both given
// back on every way out: also when the window system runs out of memory in
// the middle.
class DirectDrawing {
public:
    DirectDrawing() { graf_mouse(M_OFF, nullptr); }
    ~DirectDrawing() {
        int16_t none[4] = {0, 0, 0, 0};
        vs_clip(vdi_handle, 0, none);
        graf_mouse(M_ON, nullptr);
    }
    DirectDrawing(const DirectDrawing&) = delete;
    DirectDrawing& operator=(const DirectDrawing&) = delete;
};

void draw_visible_parts(int16_t handle, const GRECT& area, EditDrawPart draw, void* context) {
    const DirectDrawing drawing;
    GRECT r{0, 0, 0, 0};
    wind_get(handle, WF_FIRSTXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    while (r.g_w > 0 && r.g_h > 0) {
        if (rc_intersect(area, r)) {
            int16_t pxy[4];
            grect_to_pxy(r, pxy);
            vs_clip(vdi_handle, 1, pxy);
            draw(r, context);
        }
        wind_get(handle, WF_NEXTXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    }
}

}  // namespace

void edit_draw_parts(int16_t handle, const GRECT& area, EditDrawPart draw, void* context) {
    try {
        draw_visible_parts(handle, area, draw, context);
    } catch (const std::bad_alloc&) {
        // The change that is being shown is whole; what the window system had
        // no memory to draw now is drawn by the redraw the window is sent.
        post_redraw(handle, area);
    }
}

GRECT edit_object_rect(int16_t obj) {
    GRECT r{0, 0, editor_tree[obj].ob_width, editor_tree[obj].ob_height};
    objc_offset(editor_tree, obj, &r.g_x, &r.g_y);
    return r;
}
