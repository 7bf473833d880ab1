// One row of a fill pattern written straight into the framebuffer: the fast
// path of shapes whose pixels are each reached once (rectangles, and the runs
// of the shapes collected in a mask). A pattern row is a word that repeats
// every 16 pixels, so a span goes eight pixels a step, or as one copy of a
// row of the pattern made once.
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TAMBEX_SHUFFLES 1
#endif

#include "gem/vdi/pixel_words.h"
#include "gem/vdi/screen.h"
#include "gem/vdi/vdi_internal.h"

namespace vdi {
namespace {

// The pattern word as pixel masks for 24 pixels from a multiple of 16, so
// that the mask of any eight pixels x .. x + 7 is one load at x mod 16.
struct Tile {
    uint8_t mask[24];
    explicit Tile(uint16_t pattern) {
        const uint64_t left = kBitBytes[pattern >> 8], right = kBitBytes[pattern & 0xFF];
        store8(mask, left);
        store8(mask + 8, right);
        store8(mask + 16, left);
    }
    uint64_t at(int x) const { return load8(mask + (x & 15)); }
    bool bit(int x) const { return mask[x & 15] != 0; }
};

// Rows of the screen's width in one pattern and colour, made on first use:
// the fills of a window repeat a few pattern rows over and over.
class PatternRows {
public:
    const uint8_t* row(uint16_t pattern, uint8_t colour) {
        for (Entry& e : entries_)
            if (e.made && e.pattern == pattern && e.colour == colour) return e.pixels;
        Entry& e = entries_[next_];
        next_ = (next_ + 1) % kEntries;
        const Tile t(pattern);
        const uint64_t c8 = splat8(colour), a = c8 & t.at(0), b = c8 & t.at(8);
        for (int x = 0; x < gemscreen::W; x += 16) {
            store8(e.pixels + x, a);
            store8(e.pixels + x + 8, b);
        }
        e.pattern = pattern;
        e.colour = colour;
        e.made = true;
        return e.pixels;
    }

private:
    static constexpr int kEntries = 16;  // a hatch has 16 different rows
    static_assert(gemscreen::W % 16 == 0);
    struct Entry {
        bool made = false;
        uint16_t pattern = 0;
        uint8_t colour = 0;
        uint8_t pixels[gemscreen::W];
    };
    Entry entries_[kEntries];
    int next_ = 0;
};
PatternRows g_rows;

// Replace: set bits in the colour, clear bits in colour 0.
void replace_span(uint8_t* row, int x1, int x2, uint16_t pattern, uint8_t colour) {
    const size_t n = size_t(x2 - x1 + 1);
    if (pattern == 0xFFFF || pattern == 0 || colour == 0) {
        std::memset(row + x1, pattern ? colour : 0, n);
        return;
    }
    std::memcpy(row + x1, g_rows.row(pattern, colour) + x1, n);
}

// Transparent and reverse transparent: only the pixels of `hits` change.
void colour_where(uint8_t* row, int x1, int x2, uint16_t hits, uint8_t colour) {
    if (hits == 0) return;
    if (hits == 0xFFFF) {
        std::memset(row + x1, colour, size_t(x2 - x1 + 1));
        return;
    }
    const Tile t(hits);
    const uint64_t c8 = splat8(colour);
    int x = x1;
    for (; x + 7 <= x2; x += 8) {
        const uint64_t m = t.at(x);
        store8(row + x, (load8(row + x) & ~m) | (c8 & m));
    }
    for (; x <= x2; ++x)
        if (t.bit(x)) row[x] = colour;
}

#ifdef TAMBEX_SHUFFLES
// Sixteen pixels a step where the processor has byte shuffles: the inversion
// of a colour index is a table of 16, one shuffle for all 16 pixels. `hits`
// holds the pattern's pixel masks twice over, so that any 16 from x mod 16
// are one load. Returns where the scalar part goes on.
__attribute__((target("ssse3"))) int invert_16(uint8_t* row, int x, int x2, const uint8_t* hits) {
    static const __m128i inverse = [] {
        alignas(16) uint8_t t[16];
        for (int i = 0; i < 16; ++i) t[i] = invert_colour(uint8_t(i));
        return _mm_load_si128(reinterpret_cast<const __m128i*>(t));
    }();
    const __m128i low = _mm_set1_epi8(15);
    for (; x + 15 <= x2; x += 16) {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i old = _mm_loadu_si128(at);
        const __m128i inv = _mm_shuffle_epi8(inverse, _mm_and_si128(old, low));
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hits + (x & 15)));
        _mm_storeu_si128(at, _mm_or_si128(_mm_andnot_si128(m, old), _mm_and_si128(inv, m)));
    }
    return x;
}

bool has_shuffles() {
    static const bool yes = __builtin_cpu_supports("ssse3");
    return yes;
}
#endif

void invert_where(uint8_t* row, int x1, int x2, uint16_t pattern) {
    if (pattern == 0) return;
    const Tile t(pattern);
    int x = x1;
#ifdef TAMBEX_SHUFFLES
    if (x2 - x1 >= 15 && has_shuffles()) {
        uint8_t hits[32];
        std::memcpy(hits, t.mask, 16);
        std::memcpy(hits + 16, t.mask, 16);
        x = invert_16(row, x, x2, hits);
    }
#endif
    for (; x + 7 <= x2; x += 8) {
        const uint64_t m = t.at(x), old = load8(row + x);
        store8(row + x, (old & ~m) | (invert8(old) & m));
    }
    for (; x <= x2; ++x)
        if (t.bit(x)) row[x] = invert_colour(row[x]);
}

}  // namespace

void paint_span(int y, int x1, int x2, uint16_t pattern, uint8_t colour, int16_t mode) {
    if (x1 > x2) return;
    uint8_t* row = gemscreen::pixels() + size_t(y) * gemscreen::W;
    switch (mode) {
    case 2: colour_where(row, x1, x2, pattern, colour); break;
    case 3: invert_where(row, x1, x2, pattern); break;
    case 4: colour_where(row, x1, x2, uint16_t(~pattern), colour); break;
    default: replace_span(row, x1, x2, pattern, colour); break;
    }
}

void paint_block(int y1, int y2, int x1, int x2, const uint16_t rows[16], uint8_t colour, int16_t mode) {
    if (x1 > x2) return;
    if (mode != MD_REPLACE) {
        for (int y = y1; y <= y2; ++y) paint_span(y, x1, x2, rows[y & 15], colour, mode);
        return;
    }
    const size_t n = size_t(x2 - x1 + 1);
    uint8_t* row = gemscreen::pixels() + size_t(y1) * gemscreen::W + size_t(x1);
    // Spans of eight pixels or fewer (the cells of a magnified picture) are
    // one word each, the pixels beside them written back as they were; the
    // word of the screen's last row may not reach past its end.
    if (n <= 8 && size_t(y2) * gemscreen::W + size_t(x1) + 8 <= size_t(gemscreen::W) * gemscreen::H) {
        const uint64_t span = n == 8 ? ~0ull : (1ull << (8 * n)) - 1, c8 = splat8(colour) & span;
        const int turn = x1 & 15;
        for (int y = y1; y <= y2; ++y, row += gemscreen::W) {
            const uint16_t p = rows[y & 15];
            const uint16_t from_x1 = turn ? uint16_t(p << turn | p >> (16 - turn)) : p;
            store8(row, (load8(row) & ~span) | (c8 & kBitBytes[from_x1 >> 8]));
        }
        return;
    }
    const uint8_t* from[16] = {};
    for (int y = y1; y <= y2; ++y, row += gemscreen::W) {
        const uint16_t pattern = rows[y & 15];
        if (pattern == 0xFFFF || pattern == 0 || colour == 0) {
            std::memset(row, pattern ? colour : 0, n);
            continue;
        }
        const uint8_t*& src = from[y & 15];
        if (src == nullptr) src = g_rows.row(pattern, colour) + x1;
        std::memcpy(row, src, n);
    }
}

}  // namespace vdi
