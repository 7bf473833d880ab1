// A popup of text entries, built for one question and freed after it: a white
// box with a thin black frame, one line per entry, as wide as the longest.
#include <cstring>

#include "dialogs/popup.h"
#include "base/memory.h"

namespace {

// No character, frame one pixel outside the box, black frame and text,
// transparent, hollow white fill.
constexpr OBSPEC POPUP_BOX = 0x00FF1100;

// Sizes are in character cells until rsrc_obfix makes them pixels.
void fill_tree(OBJECT* tree, int16_t n, const char* const entries[]) {
    int16_t longest = 1;
    for (int16_t i = 0; i < n; ++i) {
        const auto len = int16_t(std::strlen(entries[i]));
        if (len > longest) longest = len;
    }
    tree[ROOT] = OBJECT{NIL, 1, n, G_BOX, 0, 0, POPUP_BOX, 0, 0, longest, n};
    for (int16_t i = 1; i <= n; ++i) {
        const int16_t next = i == n ? ROOT : int16_t(i + 1);
        const uint16_t flags = i == n ? LASTOB : 0;
        tree[i] = OBJECT{next,           NIL,     NIL, G_STRING, flags, 0, reinterpret_cast<OBSPEC>(entries[i - 1]), 0,
                         int16_t(i - 1), longest, 1};
    }
}

}  // namespace

int16_t popup_menu(int16_t x, int16_t y, int16_t n, const char* const entries[]) {
    // Without entries the box would name children it does not have.
    if (n < 1) return -1;
    auto* tree = static_cast<OBJECT*>(mem_alloc(size_t(n + 1) * sizeof(OBJECT)));
    if (tree == nullptr) return -2;
    std::memset(static_cast<void*>(tree), 0, size_t(n + 1) * sizeof(OBJECT));
    fill_tree(tree, n, entries);
    for (int16_t i = 0; i <= n; ++i) rsrc_obfix(tree, i);
    const int16_t result = popup_run(x, y, tree);
    mem_free(tree);
    return result;
}
