// The screen manager's answer to a press on a window: topping, and the message
// each part of the top window's frame sends. The AES itself changes nothing:
// the application acts on the message.
#include "gem/aes.h"
#include "gem/aes/aes_internal.h"
#include "gem/aes/wm_core.h"
#include "gem/records.h"

namespace aes {
namespace {

// Turns a press on a window into messages for the application, starting at wm_press. A window that
// is not on top is only asked for by message, while in the top window part_at names the part hit
// and act_on_top runs its drag or button tracking and then sends the result. No window field is
// written here; the frame moves, closes or scrolls only when the application answers with a wind_
// call.
void send(int16_t type, int16_t handle, int16_t a = 0, int16_t b = 0, int16_t c = 0, int16_t d = 0) {
    const int16_t msg[8] = {type, app_id(), 0, handle, a, b, c, d};
    post_message(msg);
}

bool pointer_in(const GRECT& r) {
    int16_t x = 0, y = 0;
    mouse_state(&x, &y, nullptr, nullptr);
    return rect_contains(r, x, y);
}

// A part that acts like a button: shown pressed while the pointer is over it
// with the button held; true when released over it.
bool track(const GRECT& part) {
    // The first inversion matches shown = true: the press that led here was on the part.
    const GRECT clip = desk_area();
    bool shown = true;
    invert_part(part, clip);
    gemhost::Event ev;
    for (;;) {
        int16_t b = 0;
        mouse_state(nullptr, nullptr, &b, nullptr);
        // The button is read before more input is asked for, so a button already up ends the loop
        // at once. A false from next_input ends it too.
        if (!(b & 1) || !next_input(ev, -1)) break;
        if (pointer_in(part) != shown) {
            shown = !shown;
            invert_part(part, clip);
        }
    }
    // Inverting twice restores the pixels, so the part is inverted back only if it is still shown
    // pressed.
    if (shown) invert_part(part, clip);
    return shown;
}

// Works along one axis, with offsets counted from the start of the track. The elevator can travel
// len - elen pixels, and elevator_position turns the final offset into 0 to 1000.
void slide(int16_t handle, const Window& w, const GRECT& track, const GRECT& elev, bool vertical) {
    const int16_t lo = vertical ? track.g_y : track.g_x;
    const int16_t len = vertical ? track.g_h : track.g_w;
    const int16_t elen = vertical ? elev.g_h : elev.g_w;
    const int16_t start = int16_t((vertical ? elev.g_y : elev.g_x) - lo);
    const int16_t off = drag_along(elev, vertical, lo, int16_t(len - elen), start);
    // An elevator left where it was keeps its position exactly.
    const int16_t current = vertical ? w.vslide : w.hslide;
    // With 150 pixels of room, position 3 is drawn at offset (450 + 500) / 1000 = 0, and reading
    // that offset back would give 0 instead of 3.
    const int16_t pos = off == start ? current : elevator_position(len, elen, off);
    send(vertical ? WM_VSLID : WM_HSLID, handle, pos);
}

void move_window(int16_t handle, const Window& w) {
    int16_t x = 0, y = 0;
    // The bounding box starts at x 0 and just below the menu bar, and its great size lets the
    // frame go past the right and bottom edges.
    graf_dragbox(w.curr.g_w, w.curr.g_h, w.curr.g_x, w.curr.g_y, 0, HBOX, 10000, 10000, &x, &y);
    send(WM_MOVED, handle, x, y, w.curr.g_w, w.curr.g_h);
}

void size_window(int16_t handle, const Window& w) {
    int16_t px = 0, py = 0, nw = 0, nh = 0;
    mouse_state(&px, &py, nullptr, nullptr);
    // Distance from the pointer to the frame's last pixel: a frame at x 10, 100 wide, pressed at
    // 105 gives 10 + 100 - 1 - 105 = 4.
    const int16_t offx = int16_t(w.curr.g_x + w.curr.g_w - 1 - px);
    const int16_t offy = int16_t(w.curr.g_y + w.curr.g_h - 1 - py);
    rubber(w.curr.g_x, w.curr.g_y, 7 * WBOX, 7 * HBOX, offx, offy, &nw, &nh);
    send(WM_SIZED, handle, w.curr.g_x, w.curr.g_y, nw, nh);
}

void act_on_top(int16_t handle, const Window& w, Part part, int16_t y, int16_t x) {
    const Layout l = layout(w);
    switch (part) {
    case Part::Closer:
        if ((w.kind & HOTCLOSE) || track(l.closer)) send(WM_CLOSED, handle);
        break;
    case Part::Fuller:
        if (track(l.fuller)) send(WM_FULLED, handle);
        break;
    case Part::Title:
        if (w.kind & MOVER) move_window(handle, w);
        break;
    case Part::Sizer: size_window(handle, w); break;
    case Part::Up: send(WM_ARROWED, handle, WA_UPLINE); break;
    case Part::Down: send(WM_ARROWED, handle, WA_DNLINE); break;
    case Part::Left: send(WM_ARROWED, handle, WA_LFLINE); break;
    case Part::Right: send(WM_ARROWED, handle, WA_RTLINE); break;
    case Part::VTrack: send(WM_ARROWED, handle, y < l.velev.g_y ? WA_UPPAGE : WA_DNPAGE); break;
    case Part::HTrack: send(WM_ARROWED, handle, x < l.helev.g_x ? WA_LFPAGE : WA_RTPAGE); break;
    case Part::VElevator: slide(handle, w, l.vtrack, l.velev, true); break;
    case Part::HElevator: slide(handle, w, l.htrack, l.helev, false); break;
    default: break;
    }
}

}  // namespace

// False means the press is not for the frame: it hit the desktop or the top window's work area. A
// press anywhere in a lower window, its work area included, is used up by the request to top it.
bool wm_press(int16_t x, int16_t y) {
    const int16_t handle = window_at(x, y);
    const Window* w = window(handle);
    if (!w) return false;
    const int16_t top = top_window();
    if (handle != top) {
        // The application decides whether to top it.
        if (top) send(WM_UNTOPPED, top);
        send(WM_TOPPED, handle);
    } else {
        const Part part = part_at(layout(*w), true, x, y);
        if (part == Part::Work) return false;
        act_on_top(handle, *w, part, y, x);
    }
    wait_buttons_up();
    return true;
}

}  // namespace aes
