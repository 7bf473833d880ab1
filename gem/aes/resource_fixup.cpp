// Character coordinates of resource objects into pixels (rsrc_obfix).
#include "gem/aes/aes_internal.h"
#include "gem/aes/resource_parse.h"

namespace aes {

// Rewrites an object's packed position and size as pixels, in place. A second pass over the same
// object would read the pixel results as packed words again, so each object is converted once.
int16_t cells_to_pixels(uint16_t v, int16_t cell, bool is_width) {
    const int cells = v & 0xFF;
    // The sign matters: 0xFF02 with an 8-pixel cell gives 2 * 8 - 1 = 15.
    const int extra = int8_t(uint8_t(v >> 8));
    const int base = is_width && cells == 80 ? SCREEN_W : cells * cell;
    return int16_t(base + extra);
}

}  // namespace aes

int16_t rsrc_obfix(OBJECT* tree, int16_t obj) {
    if (tree == nullptr || obj < 0) return 0;
    OBJECT& o = tree[obj];
    o.ob_x = aes::cells_to_pixels(uint16_t(o.ob_x), aes::WCHAR, false);
    o.ob_y = aes::cells_to_pixels(uint16_t(o.ob_y), aes::HCHAR, false);
    o.ob_width = aes::cells_to_pixels(uint16_t(o.ob_width), aes::WCHAR, true);
    o.ob_height = aes::cells_to_pixels(uint16_t(o.ob_height), aes::HCHAR, false);
    return 1;
}
