// One row of a fill pattern written straight into the framebuffer: the fast
// path of shapes whose pixels are each reached once (rectangles).
#include <cstring>

#include "gem/vdi/screen.h"
#include "gem/vdi/vdi_internal.h"

namespace vdi {
namespace {

// The pattern word as one byte per pixel.
struct Tile {
    uint8_t bit[16];
    explicit Tile(uint16_t pattern) {
        for (int i = 0; i < 16; ++i) bit[i] = (pattern & (0x8000 >> i)) ? 1 : 0;
    }
};

// Replace: set bits in the colour, clear bits in colour 0, whole tiles at a time.
void replace_span(uint8_t* row, int x1, int x2, uint16_t pattern, uint8_t colour) {
    if (pattern == 0xFFFF || pattern == 0) {
        std::memset(row + x1, pattern ? colour : 0, size_t(x2 - x1 + 1));
        return;
    }
    // 64 pixels a step from a run of 80 that starts at any phase of the pattern.
    const Tile t(pattern);
    uint8_t run[80];
    for (int i = 0; i < 80; ++i) run[i] = t.bit[i & 15] ? colour : 0;
    for (int x = x1; x <= x2; x += 64) {
        const int n = x2 - x + 1 < 64 ? x2 - x + 1 : 64;
        std::memcpy(row + x, run + (x & 15), size_t(n));
    }
}

// Transparent and reverse transparent: only the pixels whose bit is `want` change.
void colour_where(uint8_t* row, int x1, int x2, uint16_t pattern, uint8_t colour, bool want) {
    const uint16_t hits = want ? pattern : uint16_t(~pattern);
    if (hits == 0) return;
    if (hits == 0xFFFF) {
        std::memset(row + x1, colour, size_t(x2 - x1 + 1));
        return;
    }
    const Tile t(hits);
    for (int x = x1; x <= x2; ++x)
        if (t.bit[x & 15]) row[x] = colour;
}

void invert_where(uint8_t* row, int x1, int x2, uint16_t pattern) {
    if (pattern == 0) return;
    const Tile t(pattern);
    for (int x = x1; x <= x2; ++x)
        if (t.bit[x & 15]) row[x] = invert_colour(row[x]);
}

}  // namespace

void paint_span(int y, int x1, int x2, uint16_t pattern, uint8_t colour, int16_t mode) {
    if (x1 > x2) return;
    uint8_t* row = gemscreen::pixels() + size_t(y) * gemscreen::W;
    switch (mode) {
        case 2: colour_where(row, x1, x2, pattern, colour, true); break;
        case 3: invert_where(row, x1, x2, pattern); break;
        case 4: colour_where(row, x1, x2, pattern, colour, false); break;
        default: replace_span(row, x1, x2, pattern, colour); break;
    }
}

}  // namespace vdi
