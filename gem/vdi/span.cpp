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

// The pattern word in the colour as 80 pixels (five repeats), so that a span
// starting at any phase copies 64 at a time. Fills write row after row of a
// few patterns (one per row of four) in a few colours: the runs made last are
// kept for the rows that need them again.
const uint8_t* pattern_run(uint16_t pattern, uint8_t colour) {
    struct Run {
        bool made = false;
        uint16_t pattern = 0;
        uint8_t colour = 0;
        uint8_t px[80];
    };
    static Run runs[32];
    Run& r = runs[(pattern ^ (pattern >> 5) ^ (pattern >> 10) ^ (colour * 13u)) & 31u];
    if (!r.made || r.pattern != pattern || r.colour != colour) {
        const Tile t(pattern);
        for (int i = 0; i < 16; ++i) r.px[i] = t.bit[i] ? colour : 0;
        for (int i = 16; i < 80; i += 16) std::memcpy(r.px + i, r.px, 16);
        r.made = true;
        r.pattern = pattern;
        r.colour = colour;
    }
    return r.px;
}

// Replace: set bits in the colour, clear bits in colour 0, whole tiles at a time.
void replace_span(uint8_t* row, int x1, int x2, uint16_t pattern, uint8_t colour) {
    if (pattern == 0xFFFF || pattern == 0) {
        std::memset(row + x1, pattern ? colour : 0, size_t(x2 - x1 + 1));
        return;
    }
    // 64 pixels a step from a run of 80 that starts at any phase of the pattern.
    const uint8_t* run = pattern_run(pattern, colour);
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
