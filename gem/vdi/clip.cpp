// Clipping: the rectangle all output of a workstation is limited to.
#include <algorithm>

#include "gem/vdi.h"
#include "gem/vdi/screen.h"
#include "gem/vdi/vdi_internal.h"

namespace vdi {

// The corners are inclusive and are written even when the result is false, so test the result
// before using them. A clip from x 700 to 800 gives x1 = 700 and x2 = 639, hence false. With the
// clip off, the area is the whole screen.
bool drawable_area(const Workstation& w, int& x1, int& y1, int& x2, int& y2) {
    x1 = 0;
    y1 = 0;
    x2 = gemscreen::W - 1;
    y2 = gemscreen::H - 1;
    if (w.clip.on) {
        x1 = std::max(x1, int(w.clip.x1));
        y1 = std::max(y1, int(w.clip.y1));
        x2 = std::min(x2, int(w.clip.x2));
        y2 = std::min(y2, int(w.clip.y2));
    }
    return x1 <= x2 && y1 <= y2;
}

Clip get_clip(int16_t handle) {
    Workstation* w = ws(handle);
    return w ? w->clip : Clip{};
}

void set_clip(int16_t handle, const Clip& clip) {
    if (Workstation* w = ws(handle)) w->clip = clip;
}

}  // namespace vdi

void vs_clip(int16_t handle, int16_t flag, const int16_t* pxy) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr) return;
    if (flag == 0 || pxy == nullptr) {
        // The old corners stay in place, but drawable_area does not read them while the clip is
        // off.
        w->clip.on = false;
        return;
    }
    // Corners may come in either order.
    w->clip.on = true;
    w->clip.x1 = std::min(pxy[0], pxy[2]);
    w->clip.x2 = std::max(pxy[0], pxy[2]);
    w->clip.y1 = std::min(pxy[1], pxy[3]);
    w->clip.y2 = std::max(pxy[1], pxy[3]);
}
