// The keyboard in form_do: Return for the default button, Tab and the arrows
// between fields, every other key to the field with the cursor.
#include "gem/aes.h"
#include "gem/aes/forms.h"
#include "gem/aes/keys.h"
#include "gem/aes/objects.h"
#include "gem/aes/wm_core.h"

namespace aes {
namespace {

// The first usable DEFAULT object in array order.
int16_t default_object(const OBJECT* tree) {
    for (int16_t obj = 0; obj < LINK_LIMIT; ++obj) {
        if ((tree[obj].ob_flags & DEFAULT) && form_usable(tree, obj)) return obj;
        if (last_object(tree, obj)) break;
    }
    return NIL;
}

}  // namespace

bool form_usable(const OBJECT* tree, int16_t obj) {
    return !(tree[obj].ob_flags & HIDETREE) && !(tree[obj].ob_state & DISABLED);
}

int16_t form_next_field(const OBJECT* tree, int16_t obj, int dir) {
    if (dir > 0 && obj >= 0 && last_object(tree, obj)) return NIL;
    for (int16_t o = int16_t(obj + dir); o > ROOT && o < LINK_LIMIT; o = int16_t(o + dir)) {
        if ((tree[o].ob_flags & EDITABLE) && form_usable(tree, o)) return o;
        if (dir > 0 && last_object(tree, o)) break;
    }
    return NIL;
}

void form_set_field(Form& f, int16_t obj) {
    if (obj == f.field) return;
    if (f.field > 0) objc_edit(f.tree, f.field, 0, &f.idx, ED_END);
    f.field = obj;
    f.idx = 0;
    if (f.field > 0) objc_edit(f.tree, f.field, 0, &f.idx, ED_INIT);
}

int16_t form_key(Form& f, uint16_t key, int16_t kstate) {
    const int16_t focused = form_focus_key(f, key);
    if (focused != FOCUS_PASS) return focused;
    if ((key & 0xFF) == CHAR_RETURN) {
        // Without a default button Return does nothing.
        const int16_t def = default_object(f.tree);
        if (def == NIL) return NIL;
        const GRECT s = screen_rect();
        objc_change(f.tree, def, 0, s.g_x, s.g_y, s.g_w, s.g_h, int16_t(f.tree[def].ob_state | SELECTED), 1);
        return def;
    }
    const bool shift = (kstate & (K_LSHIFT | K_RSHIFT)) != 0;
    if (key == KEY_TAB || key == KEY_SHIFT_TAB) {
        form_focus_step(f, key == KEY_TAB && !shift ? 1 : -1);
        return NIL;
    }
    int dir = 0;
    if (key == KEY_DOWN) dir = 1;
    if (key == KEY_UP) dir = -1;
    if (dir != 0) {
        // At the first or last field the cursor stays where it is.
        if (f.field > 0) {
            const int16_t next = form_next_field(f.tree, f.field, dir);
            if (next != NIL) form_set_field(f, next);
        }
        return NIL;
    }
    if (f.field > 0) objc_edit(f.tree, f.field, int16_t(key), &f.idx, ED_CHAR);
    return NIL;
}

}  // namespace aes
