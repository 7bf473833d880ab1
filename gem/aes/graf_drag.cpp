// Outlines that follow the pointer while the button is held: graf_dragbox,
// graf_rubberbox, graf_slidebox and the window manager's own drags.
#include <algorithm>

#include "gem/aes.h"
#include "gem/aes/aes_internal.h"
#include "gem/aes/wm_core.h"
#include "gem/records.h"
#include "gem/vdi.h"

namespace aes {
namespace {

// Each edge once, so that a second call restores every pixel.
void xor_line(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    const int16_t pxy[4] = {x0, y0, x1, y1};
    // Both end points are drawn, so a line from x0 to x1 covers x1 - x0 + 1 pixels.
    v_pline(vdi(), 2, pxy);
}

bool button_down() {
    int16_t b = 0;
    mouse_state(nullptr, nullptr, &b, nullptr);
    // Bit 0 is the left button, so holding only another button does not count.
    return (b & 1) != 0;
}

int16_t pointer(bool vertical) {
    int16_t x = 0, y = 0;
    mouse_state(&x, &y, nullptr, nullptr);
    return vertical ? y : x;
}

// Runs until the left button is up; moved() is told of every pointer report.
template <typename F>
void follow(F moved) {
    gemhost::Event ev;
    while (button_down()) {
        // A false return ends the drag even with the button still down. The event itself is not
        // used: the callbacks read the mouse state again, and return early when nothing has
        // changed.
        if (!next_input(ev, -1)) break;
        moved();
    }
}

}  // namespace

// Drawing and erasing are the same call, so callers must pass the identical rectangle twice to
// leave the screen as it was. An empty rectangle draws nothing, both times.
void xor_outline(const GRECT& r) {
    if (vdi() == 0 || r.g_w <= 0 || r.g_h <= 0) return;
    const int16_t all[4] = {0, 0, SCREEN_W - 1, SCREEN_H - 1};
    // The clip is the whole screen on each call, so the erasing pass touches the same pixels as
    // the drawing pass.
    vs_clip(vdi(), 1, all);
    vswr_mode(vdi(), MD_XOR);
    vsl_type(vdi(), 1);
    vsl_width(vdi(), 1);
    vsl_color(vdi(), BLACK);
    const int16_t x1 = int16_t(r.g_x + r.g_w - 1), y1 = int16_t(r.g_y + r.g_h - 1);
    xor_line(r.g_x, r.g_y, x1, r.g_y);
    if (r.g_h > 1) xor_line(r.g_x, y1, x1, y1);
    // The top and bottom rows own the corners and the sides run between them. With g_y = 10 and
    // g_h = 5 the rows are 10 and 14 and the sides cover 11 to 13; a corner drawn twice would
    // cancel itself out.
    if (r.g_h > 2) {
        xor_line(r.g_x, int16_t(r.g_y + 1), r.g_x, int16_t(y1 - 1));
        if (r.g_w > 1) xor_line(x1, int16_t(r.g_y + 1), x1, int16_t(y1 - 1));
    }
    vswr_mode(vdi(), MD_REPLACE);
}

void rubber(int16_t x, int16_t y, int16_t minw, int16_t minh, int16_t offx, int16_t offy, int16_t* endw,
            int16_t* endh) {
    wind_update(BEG_UPDATE);
    auto size_now = [&] {
        int16_t px = 0, py = 0;
        mouse_state(&px, &py, nullptr, nullptr);
        // The pixel under the pointer is included, hence the + 1: x = 100, px = 149 and offx = 0
        // give a width of 50. Left of or above the anchor, the minimum size holds.
        return GRECT{x, y, int16_t(std::max<int>(minw, px - x + 1 + offx)),
                     int16_t(std::max<int>(minh, py - y + 1 + offy))};
    };
    GRECT box = size_now();
    if (button_down()) {
        xor_outline(box);
        follow([&] {
            const GRECT next = size_now();
            if (next.g_w == box.g_w && next.g_h == box.g_h) return;
            xor_outline(box);
            box = next;
            xor_outline(box);
        });
        // The last outline is still on screen here; this takes it off.
        xor_outline(box);
    }
    // If the button was already up, this is the size measured on entry.
    if (endw) *endw = box.g_w;
    if (endh) *endh = box.g_h;
    wind_update(END_UPDATE);
}

// Returns the box's offset from lo along one axis. If the button is already up, start comes back
// as given, without clamping.
int16_t drag_along(const GRECT& box, bool vertical, int16_t lo, int16_t room, int16_t start) {
    wind_update(BEG_UPDATE);
    const int16_t press = pointer(vertical);
    int16_t offset = start;
    auto placed = [&](int16_t off) {
        GRECT r = box;
        (vertical ? r.g_y : r.g_x) = int16_t(lo + off);
        return r;
    };
    if (button_down()) {
        xor_outline(placed(offset));
        follow([&] {
            // Measured from the press, so the box does not jump to the pointer: start 20, press
            // 100 and pointer 130 give 50, or 40 when room is 40. The inner max keeps the upper
            // limit from falling below 0, which std::clamp requires.
            const int16_t next = int16_t(std::clamp<int>(start + pointer(vertical) - press, 0, std::max<int>(0, room)));
            if (next == offset) return;
            xor_outline(placed(offset));
            offset = next;
            xor_outline(placed(offset));
        });
        xor_outline(placed(offset));
    }
    wind_update(END_UPDATE);
    return offset;
}

}  // namespace aes

int16_t graf_dragbox(int16_t w, int16_t h, int16_t x, int16_t y, int16_t bx, int16_t by, int16_t bw, int16_t bh,
                     int16_t* endx, int16_t* endy) {
    using namespace aes;
    wind_update(BEG_UPDATE);
    int16_t px = 0, py = 0;
    mouse_state(&px, &py, nullptr, nullptr);
    // Where the pointer holds the box; keeping this distance stops the box's corner from snapping
    // to the pointer.
    const int offx = px - x, offy = py - y;
    // The box stays inside the bound; a box larger than the bound keeps its left/top edge in it.
    auto placed = [&] {
        int16_t mx = 0, my = 0;
        mouse_state(&mx, &my, nullptr, nullptr);
        // The order matters: with bx = 0 and bw = 100, a box 30 wide stops at 70, while one 120
        // wide gets -20 from the min and is raised to 0 by the max.
        const int nx = std::max<int>(bx, std::min<int>(mx - offx, bx + bw - w));
        const int ny = std::max<int>(by, std::min<int>(my - offy, by + bh - h));
        return GRECT{int16_t(nx), int16_t(ny), w, h};
    };
    // With no button down, this starting position is returned unclamped.
    GRECT box{x, y, w, h};
    if (button_down()) {
        box = placed();
        xor_outline(box);
        follow([&] {
            const GRECT next = placed();
            if (next.g_x == box.g_x && next.g_y == box.g_y) return;
            xor_outline(box);
            box = next;
            xor_outline(box);
        });
        xor_outline(box);
    }
    if (endx) *endx = box.g_x;
    if (endy) *endy = box.g_y;
    wind_update(END_UPDATE);
    return 1;
}

int16_t graf_rubberbox(int16_t x, int16_t y, int16_t minw, int16_t minh, int16_t* endw, int16_t* endh) {
    aes::rubber(x, y, minw, minh, 0, 0, endw, endh);
    return 1;
}

int16_t graf_slidebox(OBJECT* tree, int16_t parent, int16_t obj, int16_t vertical) {
    if (!tree) return 0;
    int16_t px = 0, py = 0, ox = 0, oy = 0;
    objc_offset(tree, parent, &px, &py);
    objc_offset(tree, obj, &ox, &oy);
    const OBJECT& p = tree[parent];
    const OBJECT& o = tree[obj];
    const GRECT box{ox, oy, o.ob_width, o.ob_height};
    const int16_t track = vertical ? p.ob_height : p.ob_width;
    const int16_t length = vertical ? o.ob_height : o.ob_width;
    const int16_t room = int16_t(track - length);
    // With no room to move there is no drag, and the result is 0.
    if (room <= 0) return 0;
    // Both offsets come from objc_offset, so their difference is the slider's place within its
    // parent, as drag_along expects with lo at the parent's edge.
    const int16_t start = int16_t(vertical ? oy - py : ox - px);
    const int16_t off = aes::drag_along(box, vertical != 0, vertical ? py : px, room, start);
    return aes::elevator_position(track, length, off);
}
