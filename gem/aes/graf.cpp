// graf_handle, the pointer, and the boxes that follow or animate.
#include "gem/aes.h"
#include "gem/aes/aes_internal.h"
#include "gem/aes/wm_core.h"
#include "gem/host/host.h"
#include "gem/records.h"

namespace aes {
namespace {
int g_hidden = 0;  // M_OFF calls not yet matched by M_ON
}  // namespace

// Resets the count alone; the host is not told to show or hide anything.
void pointer_reset() { g_hidden = 0; }

}  // namespace aes

int16_t graf_handle(int16_t* wchar, int16_t* hchar, int16_t* wbox, int16_t* hbox) {
    if (wchar) *wchar = aes::WCHAR;
    if (hchar) *hchar = aes::HCHAR;
    if (wbox) *wbox = aes::WBOX;
    if (hbox) *hbox = aes::HBOX;
    return aes::vdi();
}

int16_t graf_mouse(int16_t shape, const MFORM* form) {
    if (!gemhost::installed()) return 0;
    gemhost::Host& host = gemhost::current();
    if (shape == M_OFF) {
        // The host hears only of the step from 0 to 1. After two M_OFF calls the count is 2, and
        // it takes two M_ON calls to bring the pointer back.
        if (aes::g_hidden++ == 0) host.show_pointer(false);
        return 1;
    }
    if (shape == M_ON) {
        // An M_ON with nothing to match leaves the count at 0. Below zero, it would make a later
        // M_OFF fail to hide the pointer.
        if (aes::g_hidden > 0 && --aes::g_hidden == 0) host.show_pointer(true);
        return 1;
    }
    // An unknown shape, or USER_DEF without a form, falls back to the arrow; a form given with any
    // other shape is ignored.
    const bool known = (shape >= ARROW && shape <= OUTLN_CROSS) || (shape == USER_DEF && form);
    host.set_pointer(known ? shape : int16_t(ARROW), known && shape == USER_DEF ? form : nullptr);
    return 1;
}

int16_t graf_mkstate(int16_t* mx, int16_t* my, int16_t* mbutton, int16_t* kstate) {
    aes::poll_input();
    aes::mouse_state(mx, my, mbutton, kstate);
    return 1;
}

// The zooming boxes are decoration: the outlines would be drawn and erased
// before anyone could see them, so the calls only answer.
int16_t graf_growbox(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return 1; }
int16_t graf_shrinkbox(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return 1; }
int16_t graf_movebox(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return 1; }

int16_t graf_watchbox(OBJECT* tree, int16_t obj, int16_t instate, int16_t outstate) {
    if (!tree) return 0;
    wind_update(BEG_UPDATE);
    int16_t x = 0, y = 0;
    objc_offset(tree, obj, &x, &y);
    const GRECT r{x, y, tree[obj].ob_width, tree[obj].ob_height};
    auto inside_now = [&] {
        int16_t px = 0, py = 0;
        aes::mouse_state(&px, &py, nullptr, nullptr);
        return aes::rect_contains(r, px, py);
    };
    bool inside = inside_now();
    // Drawn once before the loop, so the object shows the right state even if the button is
    // already up.
    objc_change(tree, obj, 0, 0, 0, SCREEN_W, SCREEN_H, inside ? instate : outstate, 1);
    gemhost::Event ev;
    for (;;) {
        int16_t b = 0;
        aes::mouse_state(nullptr, nullptr, &b, nullptr);
        // The button is tested before waiting, so a release that has already happened does not
        // block. A failed wait also leaves by the break, which keeps the wind_update pair
        // balanced.
        if (!(b & 1) || !aes::next_input(ev, -1)) break;
        const bool now = inside_now();
        if (now != inside) {
            inside = now;
            objc_change(tree, obj, 0, 0, 0, SCREEN_W, SCREEN_H, inside ? instate : outstate, 1);
        }
    }
    wind_update(END_UPDATE);
    // The object keeps the state last drawn; nothing here puts its earlier one back.
    return inside ? 1 : 0;
}
