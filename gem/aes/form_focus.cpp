// The keyboard focus of form_do: Tab and Shift-Tab go round the editable
// fields, each group of radio buttons (as one stop, at its selected button)
// and the exit buttons, in the order of the tree; a ring outside a focused
// button shows where the focus is (a field shows its text cursor instead).
// The arrows move the choice within a radio group, Space and Return choose
// the focused button, and Escape is the Cancel button where there is one
// (in a field that holds text it first clears the field, as it always has).
#include <cctype>
#include <cstring>

#include "gem/aes.h"
#include "gem/aes/forms.h"
#include "gem/aes/keys.h"
#include "gem/aes/objects.h"
#include "gem/aes/wm_core.h"

namespace aes {
namespace {

bool is_exit_button(const OBJECT& ob) { return (ob.ob_flags & SELECTABLE) && (ob.ob_flags & EXIT); }
bool is_radio(const OBJECT& ob) { return (ob.ob_flags & SELECTABLE) && (ob.ob_flags & RBUTTON); }

// The radio button of obj's group a Tab stops at: the selected one, else the group's first.
int16_t group_stop(const OBJECT* tree, int16_t obj) {
    const int16_t parent = object_parent(tree, obj);
    if (parent == NIL) return obj;
    int16_t first = NIL;
    int16_t o = tree[parent].ob_head;
    for (int n = 0; o >= 0 && o != parent && n < LINK_LIMIT; ++n, o = tree[o].ob_next) {
        if (!is_radio(tree[o]) || !form_usable(tree, o)) continue;
        if (tree[o].ob_state & SELECTED) return o;
        if (first == NIL) first = o;
    }
    return first == NIL ? obj : first;
}

bool is_stop(const OBJECT* tree, int16_t obj) {
    const OBJECT& ob = tree[obj];
    if (!form_usable(tree, obj)) return false;
    if (ob.ob_flags & EDITABLE) return true;
    if (is_radio(ob)) return group_stop(tree, obj) == obj;
    return is_exit_button(ob) && !(ob.ob_flags & TOUCHEXIT);
}

int16_t count_objects(const OBJECT* tree) {
    int16_t n = 0;
    while (n < LINK_LIMIT && !last_object(tree, n)) ++n;
    return int16_t(n + 1);
}

GRECT ring_of(OBJECT* tree, int16_t obj) {
    int16_t x = 0, y = 0;
    objc_offset(tree, obj, &x, &y);
    // Outside the frame, even the thicker one of a default button.
    return GRECT{int16_t(x - 4), int16_t(y - 4), int16_t(tree[obj].ob_width + 8), int16_t(tree[obj].ob_height + 8)};
}

// The focus on obj (0: none): a field takes the text cursor, a button the ring.
void focus_on(Form& f, int16_t obj) {
    if (f.focus > 0) xor_outline(ring_of(f.tree, f.focus));
    f.focus = 0;
    if (obj > 0 && (f.tree[obj].ob_flags & EDITABLE)) {
        form_set_field(f, obj);
        return;
    }
    form_set_field(f, 0);
    f.focus = obj;
    if (f.focus > 0) xor_outline(ring_of(f.tree, f.focus));
}

int16_t current(const Form& f) { return f.focus > 0 ? f.focus : f.field; }

// The exit button whose text is "Cancel", or NIL.
int16_t cancel_button(const OBJECT* tree) {
    const int16_t n = count_objects(tree);
    for (int16_t o = 0; o < n; ++o) {
        const OBJECT& ob = tree[o];
        if (!is_exit_button(ob) || !form_usable(tree, o) || (ob.ob_type & 0xFF) != G_BUTTON) continue;
        const char* text = reinterpret_cast<const char*>(ob.ob_spec);
        if (text == nullptr) continue;
        while (*text == ' ') ++text;
        size_t len = std::strlen(text);
        while (len > 0 && text[len - 1] == ' ') --len;
        if (len == 6 && std::strncmp(text, "Cancel", 6) == 0) return o;
    }
    return NIL;
}

// The next radio button of the group, by place in the tree, wrapping.
int16_t radio_step(const OBJECT* tree, int16_t obj, int dir) {
    const int16_t parent = object_parent(tree, obj);
    if (parent == NIL) return obj;
    int16_t list[64];
    int count = 0, at = 0;
    int16_t o = tree[parent].ob_head;
    for (int n = 0; o >= 0 && o != parent && n < LINK_LIMIT && count < 64; ++n, o = tree[o].ob_next) {
        if (!is_radio(tree[o]) || !form_usable(tree, o)) continue;
        if (o == obj) at = count;
        list[count++] = o;
    }
    if (count == 0) return obj;
    return list[(at + dir + count) % count];
}

bool field_empty(const OBJECT* tree, int16_t obj) {
    const TEDINFO* ted = reinterpret_cast<const TEDINFO*>(tree[obj].ob_spec);
    return ted == nullptr || ted->te_ptext == nullptr || ted->te_ptext[0] == '\0' || ted->te_ptext[0] == '@';
}

int16_t choose(Form& f, int16_t obj) {
    const GRECT s = screen_rect();
    objc_change(f.tree, obj, 0, s.g_x, s.g_y, s.g_w, s.g_h, int16_t(f.tree[obj].ob_state | SELECTED), 1);
    return obj;
}

}  // namespace

void form_focus_start(Form& f, int16_t start) {
    f.focus = 0;
    if (start > 0) {
        focus_on(f, start);
        return;
    }
    // The first field; else the first radio group, whose choice the arrows then change.
    int16_t first = form_next_field(f.tree, ROOT, 1);
    if (first == NIL) {
        const int16_t n = count_objects(f.tree);
        for (int16_t o = 1; o < n && first == NIL; ++o)
            if (is_radio(f.tree[o]) && is_stop(f.tree, o)) first = o;
    }
    if (first != NIL) focus_on(f, first);
}

void form_focus_end(Form& f) { focus_on(f, 0); }

void form_focus_step(Form& f, int dir) {
    const int16_t n = count_objects(f.tree);
    int16_t o = current(f);
    for (int16_t i = 0; i < n; ++i) {
        o = int16_t(o + dir);
        if (o <= ROOT) o = int16_t(n - 1);
        if (o >= n) o = 1;
        if (is_stop(f.tree, o)) {
            focus_on(f, o);
            return;
        }
    }
}

int16_t form_focus_key(Form& f, uint16_t key) {
    const uint8_t ch = uint8_t(key & 0xFF);
    if (key == KEY_ESCAPE) {
        // In a field with text Escape clears it, as it always has; then it cancels.
        if (f.field > 0 && !field_empty(f.tree, f.field)) return FOCUS_PASS;
        const int16_t cancel = cancel_button(f.tree);
        return cancel != NIL ? choose(f, cancel) : int16_t(FOCUS_PASS);
    }
    if (f.focus <= 0) return FOCUS_PASS;
    const OBJECT& ob = f.tree[f.focus];
    if (is_exit_button(ob) && (ch == CHAR_RETURN || ch == ' ')) return choose(f, f.focus);
    if (is_radio(ob)) {
        int dir = 0;
        if (key == KEY_UP || key == KEY_LEFT) dir = -1;
        if (key == KEY_DOWN || key == KEY_RIGHT) dir = 1;
        if (dir != 0 || ch == ' ') {
            const int16_t next = dir != 0 ? radio_step(f.tree, f.focus, dir) : f.focus;
            focus_on(f, next);
            form_select_radio(f.tree, next);
            return NIL;
        }
    }
    return FOCUS_PASS;
}

}  // namespace aes
