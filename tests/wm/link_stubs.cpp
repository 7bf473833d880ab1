// Stand-ins for the menu bar and object calls until those pieces are merged;
// weak, so the real ones win wherever they are linked.
#include "gem/aes/aes_internal.h"
#include "gem/gem.h"

namespace aes {
__attribute__((weak)) int16_t menu_bar_height() { return 0; }
__attribute__((weak)) bool menu_track(int16_t, int16_t) { return false; }
__attribute__((weak)) void menu_redraw(const GRECT&) {}
__attribute__((weak)) void menu_reset() {}
}  // namespace aes

__attribute__((weak)) int16_t objc_offset(OBJECT* tree, int16_t obj, int16_t* x, int16_t* y) {
    *x = tree[obj].ob_x;
    *y = tree[obj].ob_y;
    return 1;
}
__attribute__((weak)) int16_t objc_change(OBJECT*, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t,
                                          int16_t) {
    return 1;
}
