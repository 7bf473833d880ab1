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

// Both planes of a square whose every column is addressable, read and
// written in place: byte wb * y + ((x / 8) XOR 1), bit 0x80 >> (x mod 8).
class Planes {
public:
    explicit Planes(EDITWIN* ed) : data_(ed->data_std), mask_(ed->mask_std), wb_(size_t(edit_row_bytes(ed))) {}
    bool valid() const { return data_ != nullptr && mask_ != nullptr; }
    // Bit 0 the data bit, bit 1 the mask bit.
    unsigned get(PIXEL p) const {
        const size_t at = byte_of(p);
        const uint8_t bit = bit_of(p);
        return ((data_[at] & bit) ? 1u : 0u) | ((mask_[at] & bit) ? 2u : 0u);
    }
    void put(PIXEL p, unsigned bits) {
        const size_t at = byte_of(p);
        const uint8_t bit = bit_of(p);
        data_[at] = uint8_t((bits & 1u) ? data_[at] | bit : data_[at] & ~bit);
        mask_[at] = uint8_t((bits & 2u) ? mask_[at] | bit : mask_[at] & ~bit);
    }

private:
    size_t byte_of(PIXEL p) const { return wb_ * size_t(p.y) + (size_t(p.x / 8) ^ 1u); }
    static uint8_t bit_of(PIXEL p) { return uint8_t(0x80 >> (p.x % 8)); }
    uint8_t* data_;
    uint8_t* mask_;
    size_t wb_;
};

// Moves the bits of each of the four pixels to the next one, the last to the first.
void cycle(Planes& planes, const PIXEL (&p)[4]) {
    const unsigned last = planes.get(p[3]);
    for (int k = 3; k > 0; --k) planes.put(p[k], planes.get(p[k - 1]));
    planes.put(p[0], last);
}

// Square of side n: clockwise the top row becomes the right column,
// new(x, y) = old(y, n-1-x); anticlockwise new(x, y) = old(n-1-y, x).
void quarter_turn(EDITWIN* ed, int16_t n, bool clockwise) {
    Planes planes(ed);
    if (!planes.valid()) return;
    for (int16_t i = 0; i < n / 2; ++i) {
        const auto edge = static_cast<int16_t>(n - 1 - i);
        for (int16_t j = i; j < edge; ++j) {
            const auto back = static_cast<int16_t>(n - 1 - j);
            // Around the ring clockwise: top, right, bottom, left.
            const PIXEL top{j, i}, right{edge, j}, bottom{back, edge}, left{i, back};
            if (clockwise) cycle(planes, {top, right, bottom, left});
            else cycle(planes, {left, bottom, right, top});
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
