// What changed between two versions of a pair of icon planes, kept as runs of
// the two versions' XOR: the same record turns either version into the
// other, and bytes that did not change take no room.
#pragma once
#include <cstddef>
#include <cstdint>

// Two planes of n bytes each, read as one string of 2n bytes (at most 65535).
struct PLANE_PAIR {
    uint8_t* plane[2];
    size_t n;
};
struct CONST_PLANE_PAIR {
    const uint8_t* plane[2];
    size_t n;
};

// Bytes the runs from `was` to `now` take; 0 when the two are equal. Both
// pairs have the same n.
size_t diff_size(const CONST_PLANE_PAIR& now, const CONST_PLANE_PAIR& was);
// Writes those runs into out, which has diff_size bytes of room.
void diff_write(const CONST_PLANE_PAIR& now, const CONST_PLANE_PAIR& was, uint8_t* out);
// Turns one version of the planes into the other. False, with nothing
// changed, when the runs do not fit planes of this size.
bool diff_apply(const PLANE_PAIR& target, const uint8_t* runs, size_t size);
// Calls visit(at, x) for every byte of runs that changes something: at is its
// place in the 2n bytes of the pair, x the bits it changes. The runs are
// those diff_apply took.
template <typename Visit>
void diff_each(const uint8_t* runs, size_t size, Visit visit) {
    constexpr size_t head = 4;
    for (size_t p = 0; p + head <= size;) {
        const size_t off = size_t(runs[p]) | size_t(runs[p + 1]) << 8;
        const size_t len = size_t(runs[p + 2]) | size_t(runs[p + 3]) << 8;
        if (size - p - head < len) return;
        for (size_t i = 0; i < len; ++i)
            if (runs[p + head + i] != 0) visit(off + i, runs[p + head + i]);
        p += head + len;
    }
}
