// Resource files made for tests: numbers in either byte order, and a small
// file of one tree (a box holding icons and an image) and one free image,
// every section where its header says, for tests to damage at will.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "gem/gem.h"

namespace rsctest {

using Bytes = std::vector<uint8_t>;

inline uint16_t word_at(const Bytes& b, size_t at, bool big) {
    return big ? uint16_t((b[at] << 8) | b[at + 1]) : uint16_t(b[at] | (b[at + 1] << 8));
}
inline uint32_t long_at(const Bytes& b, size_t at, bool big) {
    const uint32_t first = word_at(b, at, big), second = word_at(b, at + 2, big);
    return big ? (first << 16) | second : (second << 16) | first;
}
inline void set_word(Bytes& b, size_t at, uint16_t v, bool big) {
    b[at + (big ? 1 : 0)] = uint8_t(v);
    b[at + (big ? 0 : 1)] = uint8_t(v >> 8);
}
inline void set_long(Bytes& b, size_t at, uint32_t v, bool big) {
    set_word(b, at + (big ? 2 : 0), uint16_t(v), big);
    set_word(b, at + (big ? 0 : 2), uint16_t(v >> 16), big);
}

// A plane of the file in standard form (words low byte first).
inline Bytes plane_at(const Bytes& b, size_t at, size_t bytes, bool big) {
    Bytes p(b.begin() + long(at), b.begin() + long(at + bytes));
    if (big)
        for (size_t i = 0; i + 1 < bytes; i += 2) std::swap(p[i], p[i + 1]);
    return p;
}

struct Built {
    bool big = false;
    Bytes b;
    size_t mask = 0, data = 0, bitmap = 0, text = 0;  // bytes the records point at
    size_t iconblk = 0, image = 0, free_image = 0;    // the first ICONBLK; the two BITBLKs
    size_t objects = 0, trindex = 0, frimg = 0;
    size_t object(int i) const { return objects + 24 * size_t(i); }
    void header(int word, uint16_t v) { set_word(b, 2 * size_t(word), v, big); }
};

// Header words, by their place.
enum {
    W_OBJECT = 1,
    W_ICONBLK = 3,
    W_BITBLK = 4,
    W_FRIMG = 8,
    W_TRINDEX = 9,
    W_NOBS = 10,
    W_NTREE = 11,
    W_NIB = 13,
    W_NBB = 14,
    W_NIMAGES = 16,
    W_RSSIZE = 17
};

// `icons` icons of 32 x 32 sharing their planes and caption "Disk", an image
// of 32 x 16 in the tree and a free image of 16 x 16.
inline Built build_rsc(bool big, int icons = 1) {
    Built r;
    r.big = big;
    r.b.assign(36, 0);
    auto take = [&](size_t n) {
        const size_t at = r.b.size();
        r.b.resize(at + n, 0);
        return at;
    };
    // Planes of 32 x 32 (mask, data), an image of 32 x 16 and a free image of 16 x 16.
    r.mask = take(128), r.data = take(128), r.bitmap = take(64);
    const size_t free_bitmap = take(32);
    // The same words in either byte order.
    for (size_t i = 36; i < free_bitmap + 32; i += 2) set_word(r.b, i, uint16_t(i * 0x9E37 + (i >> 3)), big);
    r.text = take(5);
    std::copy_n("Disk", 5, r.b.begin() + long(r.text));
    r.iconblk = take(34 * size_t(icons));
    for (int i = 0; i < icons; ++i) {
        const size_t at = r.iconblk + 34 * size_t(i);
        set_long(r.b, at, uint32_t(r.mask), big);
        set_long(r.b, at + 4, uint32_t(r.data), big);
        set_long(r.b, at + 8, uint32_t(r.text), big);
        set_word(r.b, at + 12, 0x2143, big);  // colours 2 on 1, letter C
        set_word(r.b, at + 14, 5, big);
        set_word(r.b, at + 16, 7, big);
        set_word(r.b, at + 18, 20, big);  // the picture 20 pixels in
        set_word(r.b, at + 22, 32, big);
        set_word(r.b, at + 24, 32, big);
        set_word(r.b, at + 28, 32, big);
        set_word(r.b, at + 30, 72, big);
        set_word(r.b, at + 32, 8, big);
    }
    r.image = take(14), r.free_image = take(14);
    set_long(r.b, r.image, uint32_t(r.bitmap), big);
    set_word(r.b, r.image + 4, 4, big);
    set_word(r.b, r.image + 6, 16, big);
    set_word(r.b, r.image + 12, 4, big);  // blue
    set_long(r.b, r.free_image, uint32_t(free_bitmap), big);
    set_word(r.b, r.free_image + 4, 2, big);
    set_word(r.b, r.free_image + 6, 16, big);
    set_word(r.b, r.free_image + 12, 1, big);
    const int count = icons + 2;  // the box, the icons, the image
    r.objects = take(24 * size_t(count));
    for (int i = 0; i < count; ++i) {
        const size_t o = r.object(i);
        const bool root = i == 0, last = i == count - 1;
        set_word(r.b, o, uint16_t(root ? -1 : last ? 0 : i + 1), big);
        set_word(r.b, o + 2, uint16_t(root ? 1 : -1), big);
        set_word(r.b, o + 4, uint16_t(root ? count - 1 : -1), big);
        set_word(r.b, o + 6, uint16_t(root ? G_BOX : last ? G_IMAGE : G_ICON), big);
        set_word(r.b, o + 8, last ? LASTOB : 0, big);
        set_long(r.b, o + 12, root ? 0x1100 : uint32_t(last ? r.image : r.iconblk + 34 * size_t(i - 1)), big);
    }
    r.trindex = take(4);
    set_long(r.b, r.trindex, uint32_t(r.objects), big);
    r.frimg = take(4);
    set_long(r.b, r.frimg, uint32_t(r.free_image), big);
    const uint16_t words[18] = {0,
                                uint16_t(r.objects),
                                36,
                                uint16_t(r.iconblk),
                                uint16_t(r.image),
                                36,
                                uint16_t(r.text),
                                36,
                                uint16_t(r.frimg),
                                uint16_t(r.trindex),
                                uint16_t(count),
                                1,
                                0,
                                uint16_t(icons),
                                2,
                                0,
                                1,
                                uint16_t(r.b.size())};
    for (int w = 0; w < 18; ++w) r.header(w, words[w]);
    return r;
}

}  // namespace rsctest
