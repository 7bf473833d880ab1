// The keyboard's way into the menu bar: F10 opens the first title's menu, Alt
// with a title's first letter opens that title's (the letter is underlined in
// the bar); from there the drop-down runs as with the mouse, its keys acting
// at once.
#include "gem/aes.h"
#include "gem/aes/aes_internal.h"
#include "gem/aes/keys.h"
#include "gem/aes/menu_tree.h"
#include "gem/records.h"
#include "gem/vdi.h"

namespace aes::menu {

namespace {

// The letters of the PC keyboard by scan code, as Alt gives them: the bare scan code.
char letter_of_scan(uint8_t scan) {
    static const char* const rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static const uint8_t starts[] = {0x10, 0x1E, 0x2C};
    for (int r = 0; r < 3; ++r) {
        const char* row = rows[r];
        for (int i = 0; row[i] != '\0'; ++i)
            if (scan == starts[r] + i) return row[i];
    }
    return 0;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The title's first letter and its place in the title's text, or 0.
char first_letter(OBJECT* tree, int16_t title, int* place) {
    const char* text = reinterpret_cast<const char*>(tree[title].ob_spec);
    if (text == nullptr) return 0;
    for (int i = 0; text[i] != '\0' && i < 64; ++i) {
        if (text[i] != ' ') {
            if (place) *place = i;
            return lower(text[i]);
        }
    }
    return 0;
}

int16_t nth_title(OBJECT* tree, int n) {
    int16_t t = tree[ACTIVE].ob_head;
    for (int i = 0; t > 0 && t != ACTIVE && i < MAX_TITLES; ++i, t = tree[t].ob_next)
        if (i == n) return t;
    return -1;
}

int16_t first_usable_title(OBJECT* tree) {
    for (int n = 0; n < MAX_TITLES; ++n) {
        const int16_t t = nth_title(tree, n);
        if (t < 0) return -1;
        if (!(tree[t].ob_state & DISABLED)) return t;
    }
    return -1;
}

}  // namespace

int16_t neighbour_title(OBJECT* tree, int16_t title, int dir) {
    int count = 0, place = -1;
    for (; count < MAX_TITLES && nth_title(tree, count) >= 0; ++count)
        if (nth_title(tree, count) == title) place = count;
    if (count == 0) return -1;
    if (place < 0) return nth_title(tree, 0);
    return nth_title(tree, (place + dir + count) % count);
}

int16_t title_of_key(OBJECT* tree, uint16_t key) {
    if ((key & 0xFF) != 0) return -1;
    const char letter = letter_of_scan(uint8_t(key >> 8));
    if (letter == 0) return -1;
    for (int n = 0; n < MAX_TITLES; ++n) {
        const int16_t t = nth_title(tree, n);
        if (t < 0) return -1;
        if (first_letter(tree, t, nullptr) == letter) return t;
    }
    return -1;
}

void underline_titles(OBJECT* tree, const GRECT& clip) {
    const int16_t h = aes::vdi();
    solid_fills_in(clip);
    for (int n = 0; n < MAX_TITLES; ++n) {
        const int16_t t = nth_title(tree, n);
        if (t < 0) break;
        int place = 0;
        if (first_letter(tree, t, &place) == 0) continue;
        const GRECT r = obj_rect(tree, t);
        // Under the glyph's baseline, in the colour of the title's text.
        const int16_t x = int16_t(r.g_x + place * WCHAR);
        const int16_t y = int16_t(r.g_y + (r.g_h - HCHAR) / 2 + HCHAR - 2);
        vsf_color(h, (tree[t].ob_state & SELECTED) ? WHITE : BLACK);
        const int16_t line[4] = {x, y, int16_t(x + WCHAR - 1), y};
        vr_recfl(h, line);
    }
    vs_clip(h, 0, nullptr);
}

}  // namespace aes::menu

namespace aes {

bool menu_key_opens(uint16_t key, int16_t) {
    OBJECT* tree = menu::shown();
    if (tree == nullptr) return false;
    if (key == KEY_F10) return menu::first_usable_title(tree) >= 0;
    const int16_t t = menu::title_of_key(tree, key);
    return t >= 0 && !(tree[t].ob_state & DISABLED);
}

void menu_keys(uint16_t key, int16_t) {
    OBJECT* tree = menu::shown();
    if (tree == nullptr || screen_locked() || mouse_owned()) return;
    const int16_t t = key == KEY_F10 ? menu::first_usable_title(tree) : menu::title_of_key(tree, key);
    if (t < 0 || (tree[t].ob_state & DISABLED)) return;
    menu::track(tree, t, true);
}

}  // namespace aes
