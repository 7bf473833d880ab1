// objc_edit: typing into an editable text field within its template and
// validation string, with the text cursor.
#include <algorithm>
#include <cstring>

#include "gem/aes/objects.h"
#include "gem/aes/keys.h"
#include "gem/aes/wm_core.h"
#include "gem/aes.h"

namespace aes {
namespace {

bool digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool upper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool letter(unsigned char c) { return upper(c) || (c >= 'a' && c <= 'z'); }
bool high(unsigned char c) { return c >= 128; }

// Characters a DOS file name may hold.
bool name_char(unsigned char c) {
    return letter(c) || digit(c) || high(c) || (c != 0 && std::strchr("_!#$%&'()-@^`{}~", c) != nullptr);
}
bool path_char(unsigned char c) { return name_char(c) || c == '\\' || c == ':' || c == '.'; }

// The character a validation class lets into its slot (upper-cased where the
// class says so), or 0 when it refuses it.
unsigned char validate(char cls, unsigned char c) {
    if (c >= 'a' && c <= 'z' && std::strchr("ANFfPpx", cls) != nullptr) c = uint8_t(c - 'a' + 'A');
    bool ok = true;
    switch (cls) {
    case '9': ok = digit(c); break;
    case 'A': ok = upper(c) || c == ' '; break;
    case 'a': ok = letter(c) || c == ' ' || high(c); break;
    case 'N': ok = digit(c) || upper(c) || c == ' '; break;
    case 'n': ok = digit(c) || letter(c) || c == ' ' || high(c); break;
    case 'F': ok = name_char(c) || c == '?' || c == '*' || c == ':'; break;
    case 'f': ok = name_char(c); break;
    case 'P': ok = path_char(c) || c == '?' || c == '*'; break;
    case 'p': ok = path_char(c); break;
    default: break;  // X, x and anything unknown take every character
    }
    return ok ? c : 0;
}

// Validation class of a slot: a short string goes on with its last character.
char slot_class(const TEDINFO& ted, int slot) {
    const char* v = ted.te_pvalid;
    if (v == nullptr || *v == '\0') return 'X';
    const int n = int(std::strlen(v));
    return v[std::min(slot, n - 1)];
}

// Characters the text can hold: the buffer less its terminator, and no more than the slots.
int capacity(const TEDINFO& ted) {
    int most = std::max(ted.te_txtlen - 1, 0);
    if (ted.te_ptmplt != nullptr) most = std::min(most, slot_count(ted.te_ptmplt));
    return most;
}

GRECT cursor_rect(const OBJECT* tree, int16_t obj, int16_t idx) {
    const auto* ted = reinterpret_cast<const TEDINFO*>(object_spec(tree, obj));
    int16_t x = 0, y = 0;
    text_origin(tree, obj, object_rect(tree, obj), &x, &y);
    const bool small = ted->te_font == SMALL;
    int slot = idx;
    if (ted->te_just == TE_RIGHT && ted->te_ptmplt != nullptr) {
        const char* text = ted->te_ptext[0] == '@' ? "" : ted->te_ptext;
        slot = slot_count(ted->te_ptmplt) - int(std::strlen(text)) + idx;
    }
    const int col = ted->te_ptmplt ? slot_column(ted->te_ptmplt, slot) : slot;
    return GRECT{int16_t(x + col * cell_w(small)), int16_t(y - 3), 1, int16_t(cell_h(small) + 6)};
}

void toggle_cursor(const OBJECT* tree, int16_t obj, int16_t idx) {
    DrawScope scope(screen_rect());
    paint_xor(cursor_rect(tree, obj, idx));
}

// Repaints the field's text area and the old cursor from the root down, so
// that what lies behind a transparent text shows again.
void redraw_field(OBJECT* tree, int16_t obj, const GRECT& old_cursor) {
    const GRECT r = object_rect(tree, obj);
    const GRECT area = rect_union(effect_rect(r, object_look(tree, obj).th), old_cursor);
    objc_draw(tree, ROOT, MAX_DEPTH, area.g_x, area.g_y, area.g_w, area.g_h);
}

bool insert(const TEDINFO& ted, unsigned char c, int16_t& idx) {
    char* text = ted.te_ptext;
    const int len = int(std::strlen(text)), most = capacity(ted);
    if (most <= 0) return false;
    if (len < most) {
        std::memmove(text + idx + 1, text + idx, size_t(len - idx + 1));
        text[idx++] = char(c);
        return true;
    }
    // A full field takes a character only at its end, over its last one.
    if (idx < most) return false;
    text[most - 1] = char(c);
    idx = int16_t(most);
    return true;
}

// A refused character that is a literal further on in the template moves the
// cursor to the slot after it, padding the text with spaces on the way.
bool skip_to_literal(const TEDINFO& ted, unsigned char c, int16_t& idx) {
    const char* t = ted.te_ptmplt;
    if (t == nullptr || c == '_') return false;
    int slots = 0;
    for (int col = 0; t[col] != '\0'; ++col) {
        if (t[col] == '_') {
            ++slots;
        } else if (uint8_t(t[col]) == c && slots >= idx && slots > 0) {
            if (slots > capacity(ted)) return false;
            char* text = ted.te_ptext;
            int len = int(std::strlen(text));
            while (len < slots) text[len++] = ' ';
            text[len] = '\0';
            idx = int16_t(slots);
            return true;
        }
    }
    return false;
}

// One key; true when the text changed.
bool edit_key(const TEDINFO& ted, uint16_t key, int16_t& idx) {
    char* text = ted.te_ptext;
    const int len = int(std::strlen(text));
    switch (key) {
    case KEY_BACKSPACE:
        if (idx == 0) return false;
        std::memmove(text + idx - 1, text + idx, size_t(len - idx + 1));
        --idx;
        return true;
    case KEY_DELETE:
        if (idx >= len) return false;
        std::memmove(text + idx, text + idx + 1, size_t(len - idx));
        return true;
    case KEY_LEFT:
        if (idx > 0) --idx;
        return false;
    case KEY_RIGHT:
        if (idx < len) ++idx;
        return false;
    case KEY_ESCAPE:
        idx = 0;
        if (len == 0) return false;
        text[0] = '\0';
        return true;
    default: break;
    }
    // Keys without a character (arrows, function keys) and control characters
    // (Tab, Return) are the form's business, not the field's.
    const auto c = uint8_t(key & 0xFF);
    if (c < 0x20 || c == 0x7F) return false;
    const int slot = std::min<int>(idx, std::max(capacity(ted) - 1, 0));
    const unsigned char ok = validate(slot_class(ted, slot), c);
    if (ok != 0) return insert(ted, ok, idx);
    return skip_to_literal(ted, c, idx);
}

}  // namespace
}  // namespace aes

int16_t objc_edit(OBJECT* tree, int16_t obj, int16_t ch, int16_t* idx, int16_t kind) {
    if (tree == nullptr || obj <= 0 || idx == nullptr) return 0;
    const uint16_t type = tree[obj].ob_type & 0xFF;
    if (type != G_FTEXT && type != G_FBOXTEXT && type != G_TEXT && type != G_BOXTEXT) return 0;
    auto* ted = reinterpret_cast<TEDINFO*>(aes::object_spec(tree, obj));
    if (ted == nullptr || ted->te_ptext == nullptr) return 0;
    const int16_t len = int16_t(std::strlen(ted->te_ptext));
    *idx = std::clamp<int16_t>(*idx, 0, len);
    switch (kind) {
    case ED_INIT:
        // A field marked empty with '@' starts empty.
        if (ted->te_ptext[0] == '@') ted->te_ptext[0] = '\0';
        *idx = int16_t(std::strlen(ted->te_ptext));
        aes::toggle_cursor(tree, obj, *idx);
        return 1;
    case ED_END: aes::toggle_cursor(tree, obj, *idx); return 1;
    case ED_CHAR: {
        const int16_t before = *idx;
        const GRECT old_cursor = aes::cursor_rect(tree, obj, before);
        if (aes::edit_key(*ted, uint16_t(ch), *idx)) {
            aes::redraw_field(tree, obj, old_cursor);  // the old cursor goes with it
        } else {
            if (*idx == before) return 1;
            aes::toggle_cursor(tree, obj, before);
        }
        aes::toggle_cursor(tree, obj, *idx);
        return 1;
    }
    default: return 1;
    }
}
