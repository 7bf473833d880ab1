// Rotations: a square icon turns a quarter, ring by ring, four pixels at a
// time; an icon of other proportions cannot turn a quarter within its own
// size, so it turns half way round.
#include <cstdint>

#include "editor/edit_pixels.h"
#include "editor/edit_transforms.h"
#include "editor/edit_window.h"

namespace {
struct PIXEL {
    int16_t x, y;
};

struct BITS {
    uint8_t d, m;
};

BITS bits_of(const EDITWIN* ed, PIXEL p) {
    BITS b{};
    edit_get_pixel(ed, p.x, p.y, &b.d, &b.m);
    return b;
}

void put_bits(EDITWIN* ed, PIXEL p, BITS b) { edit_set_pixel(ed, p.x, p.y, b.d, b.m); }

// Moves the bits of each of the four pixels to the next one, the last to the first.
void cycle(EDITWIN* ed, const PIXEL (&p)[4]) {
    const BITS last = bits_of(ed, p[3]);
    for (int k = 3; k > 0; --k) put_bits(ed, p[k], bits_of(ed, p[k - 1]));
    put_bits(ed, p[0], last);
}

// Square of side n: clockwise the top row becomes the right column,
// new(x, y) = old(y, n-1-x); anticlockwise new(x, y) = old(n-1-y, x).
void quarter_turn(EDITWIN* ed, int16_t n, bool clockwise) {
    for (int16_t i = 0; i < n / 2; ++i) {
        const auto edge = static_cast<int16_t>(n - 1 - i);
        for (int16_t j = i; j < edge; ++j) {
            const auto back = static_cast<int16_t>(n - 1 - j);
            // Around the ring clockwise: top, right, bottom, left.
            const PIXEL top{j, i}, right{edge, j}, bottom{back, edge}, left{i, back};
            if (clockwise)
                cycle(ed, {top, right, bottom, left});
            else
                cycle(ed, {left, bottom, right, top});
        }
    }
}
}  // namespace

void edit_rotate(EDITWIN* ed, bool clockwise) {
    const int16_t w = ed->icon_blk.ib_wicon;
    const int16_t h = ed->icon_blk.ib_hicon;
    // Only a square whose every column is addressable turns a quarter.
    if (w == h && edit_pixel_width(ed) == w) {
        quarter_turn(ed, w, clockwise);
        return;
    }
    edit_mirror(h, ed);
    edit_flip(h, edit_row_bytes(ed), ed);
}
