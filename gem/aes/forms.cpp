// form_do with its buttons and fields, form_dial and form_center.
#include <cstdlib>

#include "gem/aes.h"
#include "gem/aes/aes_internal.h"
#include "gem/aes/forms.h"
#include "gem/aes/objects.h"
#include "gem/aes/wm_core.h"
#include "gem/host/host.h"

namespace aes {
namespace {

// Runs a modal dialog by turning each key or left press that evnt_multi reports into either an
// exit object or NIL, which keeps the loop going. Keys go to form_key and presses to form_press,
// and both work on one Form holding the tree, the text cursor and the focus ring. Selection lives
// only in each object's ob_state, so the caller reads the choices from the tree afterwards.
// form_dial and form_center stand apart from that loop.
constexpr int16_t DOUBLE_CLICK = int16_t(0x8000);

void change(OBJECT* tree, int16_t obj, uint16_t state) {
    const GRECT s = screen_rect();
    objc_change(tree, obj, 0, s.g_x, s.g_y, s.g_w, s.g_h, int16_t(state), 1);
}

}  // namespace

// Selects a radio button and deselects the other selected ones of its group,
// the radio buttons under the same parent.
void form_select_radio(OBJECT* tree, int16_t obj) {
    const int16_t parent = object_parent(tree, obj);
    if (parent != NIL) {
        int16_t o = tree[parent].ob_head;
        // The last child's ob_next leads back to the parent, which ends the walk; LINK_LIMIT stops
        // it on a malformed chain.
        for (int n = 0; o >= 0 && o != parent && n < LINK_LIMIT; ++n) {
            if (o != obj && (tree[o].ob_flags & RBUTTON) && (tree[o].ob_state & SELECTED))
                change(tree, o, uint16_t(tree[o].ob_state & ~SELECTED));
            o = tree[o].ob_next;
        }
    }
    change(tree, obj, uint16_t(tree[obj].ob_state | SELECTED));
}

namespace {

void beep() {
    if (gemhost::installed()) gemhost::current().beep();
}

// A press at (mx, my); returns the exit object or NIL to go on.
int16_t form_press(Form& f, int16_t mx, int16_t my, int16_t clicks) {
    OBJECT* tree = f.tree;
    const int16_t obj = objc_find(tree, ROOT, MAX_DEPTH, mx, my);
    if (obj == NIL) {
        beep();
        // Without this wait the button would still be down at the next evnt_multi, and the same
        // press would be reported again.
        wait_buttons_up();
        return NIL;
    }
    const uint16_t flags = tree[obj].ob_flags;
    if (tree[obj].ob_state & DISABLED) {
        wait_buttons_up();
        return NIL;
    }
    // The top bit marks a double click: object 5 comes back as 0x8005, which is -32763 as int16_t,
    // so a negative result need not be NIL.
    const int16_t dbl = clicks >= 2 ? DOUBLE_CLICK : 0;
    if (flags & SELECTABLE) {
        if (flags & RBUTTON) form_select_radio(tree, obj);
        else if (flags & TOUCHEXIT) change(tree, obj, uint16_t(tree[obj].ob_state ^ SELECTED));
        else {
            // Shows the toggled state while the pointer stays on it; keeps it if released there.
            const uint16_t state = tree[obj].ob_state;
            graf_watchbox(tree, obj, int16_t(state ^ SELECTED), int16_t(state));
        }
    }
    // A touch-exit object answers the press itself, before the release.
    if (flags & TOUCHEXIT) return int16_t(obj | dbl);
    wait_buttons_up();
    // The state is read afresh, since graf_watchbox may have changed it; an exit button left
    // unselected does not end the form.
    if ((flags & SELECTABLE) && (flags & EXIT) && (tree[obj].ob_state & SELECTED)) return int16_t(obj | dbl);
    if (flags & EDITABLE) form_set_field(f, obj);
    return NIL;
}

}  // namespace
}  // namespace aes

int16_t form_do(OBJECT* tree, int16_t start) {
    if (tree == nullptr) return NIL;
    // While these locks are held, evnt_multi keeps the menu bar and window parts from reacting.
    const aes::HeldLock update(BEG_UPDATE), mouse(BEG_MCTRL);
    aes::Form f;
    f.tree = tree;
    aes::form_focus_start(f, start);

    int16_t result = 0;
    for (bool done = false; !done;) {
        int16_t mx = 0, my = 0, mb = 0, ks = 0, key = 0, clicks = 0;
        const int16_t which = evnt_multi(MU_KEYBD | MU_BUTTON, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0,
                                         &mx, &my, &mb, &ks, &key, &clicks);
        int16_t exit = NIL;
        if (which & MU_KEYBD) exit = aes::form_key(f, uint16_t(key), ks);
        // A key that ends the form wins over a press from the same call. If evnt_multi returns 0,
        // neither branch runs and the loop waits again.
        if (exit == NIL && (which & MU_BUTTON)) exit = aes::form_press(f, mx, my, clicks);
        if (exit != NIL) {
            result = exit;
            done = true;
        }
    }
    // The ring is drawn by XOR, so drawing it once more at the same place removes it.
    aes::form_focus_end(f);
    return result;
}

int16_t form_dial(int16_t flag, int16_t xl, int16_t yl, int16_t wl, int16_t hl, int16_t xb, int16_t yb, int16_t wb,
                  int16_t hb) {
    switch (flag) {
    case FMD_START: return 1;
    case FMD_GROW: return graf_growbox(xl, yl, wl, hl, xb, yb, wb, hb);
    case FMD_SHRINK: return graf_shrinkbox(xl, yl, wl, hl, xb, yb, wb, hb);
    case FMD_FINISH: aes::wm_redraw_area(GRECT{xb, yb, wb, hb}); return 1;
    default: return 0;
    }
}

int16_t form_center(OBJECT* tree, int16_t* x, int16_t* y, int16_t* w, int16_t* h) {
    if (tree == nullptr) return 0;
    OBJECT& root = tree[ROOT];
    // Centred across the screen and in the height below the menu bar.
    root.ob_x = int16_t((SCREEN_W - root.ob_width) / 2);
    root.ob_y = int16_t(aes::HBOX + (SCREEN_H - aes::HBOX - root.ob_height) / 2);
    GRECT r{root.ob_x, root.ob_y, root.ob_width, root.ob_height};
    // The caller gets the area including the border, while ob_x and ob_y stay those of the box: a
    // 100 by 50 root at (20, 30) gives (17, 27), 106 by 56.
    if (root.ob_state & OUTLINED)
        r = GRECT{int16_t(r.g_x - 3), int16_t(r.g_y - 3), int16_t(r.g_w + 6), int16_t(r.g_h + 6)};
    if (root.ob_state & SHADOWED) {
        // The shadow adds only to width and height; th can be negative, so -2 adds 4.
        const int16_t s = int16_t(2 * std::abs(aes::object_look(tree, ROOT).th));
        r.g_w = int16_t(r.g_w + s);
        r.g_h = int16_t(r.g_h + s);
    }
    if (x) *x = r.g_x;
    if (y) *y = r.g_y;
    if (w) *w = r.g_w;
    if (h) *h = r.g_h;
    return 1;
}
