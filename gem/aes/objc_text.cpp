// The text of TEDINFO objects: filling a template with the raw text and
// placing the result in the object.
#include <algorithm>
#include <cstring>

#include "gem/aes/objects.h"

namespace aes {

std::string shown_text(const TEDINFO& ted, bool formatted) {
    const char* text = ted.te_ptext ? ted.te_ptext : "";
    if (!formatted) return text;
    // A leading '@' marks an empty field.
    if (text[0] == '@') text = "";
    // Without a template the text stands alone, already emptied if it began with '@'.
    if (ted.te_ptmplt == nullptr) return text;
    std::string out = ted.te_ptmplt;
    const int len = int(std::strlen(text));
    if (ted.te_just == TE_RIGHT) {
        // Filled from the right end: the last characters take the last slots.
        int i = len - 1;
        // With template "__:__" and text "123" this gives "_1:23": literals are stepped over and
        // slots left without a character keep their '_'.
        for (int c = int(out.size()) - 1; c >= 0; --c)
            if (out[size_t(c)] == '_' && i >= 0) out[size_t(c)] = text[i--];
        return out;
    }
    int i = 0;
    // The same template and text give "12:3_" here. Characters beyond the last slot are dropped.
    for (char& c : out)
        if (c == '_' && i < len) c = text[i++];
    return out;
}

int slot_count(const char* tmplt) {
    if (tmplt == nullptr) return 0;
    return int(std::count(tmplt, tmplt + std::strlen(tmplt), '_'));
}

// Slots count from 0: in "__:__" slot 2 is column 3, and slot 4, past the end, gives 5. Without a
// template, column and slot are the same.
int slot_column(const char* tmplt, int slot) {
    if (tmplt == nullptr) return slot;
    int seen = 0, last = -1;
    for (int c = 0; tmplt[c] != '\0'; ++c) {
        if (tmplt[c] != '_') continue;
        if (seen == slot) return c;
        ++seen;
        last = c;
    }
    return last + 1;
}

// The object must have a TEDINFO, as its spec is read unchecked. Only an inward border narrows the
// box; an outward one counts as 0. The width measured is that of the filled template, so unfilled
// slots affect centring too.
void text_origin(const OBJECT* tree, int16_t obj, const GRECT& r, int16_t* x, int16_t* y) {
    const OBJECT& ob = tree[obj];
    const auto* ted = reinterpret_cast<const TEDINFO*>(object_spec(tree, obj));
    const uint16_t type = ob.ob_type & 0xFF;
    const bool formatted = type == G_FTEXT || type == G_FBOXTEXT;
    const bool small = ted->te_font == SMALL;
    const int16_t th = std::max<int16_t>(object_look(tree, obj).th, 0);
    const int inner_x = r.g_x + th, inner_y = r.g_y + th;
    const int inner_w = r.g_w - 2 * th, inner_h = r.g_h - 2 * th;
    const int width = int(shown_text(*ted, formatted).size()) * cell_w(small);
    *x = justified_x(inner_x, inner_w, width, ted->te_just);
    *y = int16_t(inner_y + (inner_h - cell_h(small) + 1) / 2);
}

// With x 10, w 21 and text 16 wide the room is 5, so centred text starts at 13 and right-justified
// text at 15. Any other justification value is treated as left.
int16_t justified_x(int x, int w, int text_w, int16_t just) {
    const int room = w - text_w;
    if (room <= 0) return int16_t(x);
    if (just == TE_RIGHT) return int16_t(x + room);
    if (just == TE_CNTR) return int16_t(x + (room + 1) / 2);
    return int16_t(x);
}

}  // namespace aes
