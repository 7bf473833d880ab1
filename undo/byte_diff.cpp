// Each run is its offset and length (16-bit words, low byte first) and the
// XOR of the two versions over that length. Runs closer than a run's header
// are joined: a few equal bytes inside a run cost less than a second header.
#include "undo/byte_diff.h"

namespace {

constexpr size_t HEAD = 4;

uint8_t at(const CONST_PLANE_PAIR& p, size_t i) { return i < p.n ? p.plane[0][i] : p.plane[1][i - p.n]; }

struct Changes {
    const CONST_PLANE_PAIR& now;
    const CONST_PLANE_PAIR& was;
    size_t total() const { return 2 * now.n; }
    uint8_t x(size_t i) const { return uint8_t(at(now, i) ^ at(was, i)); }

    // Calls emit(offset, length) for every run, in order.
    template <typename Emit>
    void each_run(Emit emit) const {
        size_t i = 0;
        while (i < total()) {
            if (x(i) == 0) {
                ++i;
                continue;
            }
            size_t end = i + 1;
            for (;;) {
                size_t k = end;
                while (k < total() && k - end <= HEAD && x(k) == 0) ++k;
                if (k == total() || k - end > HEAD) break;
                end = k + 1;
            }
            emit(i, end - i);
            i = end;
        }
    }
};

void put16(uint8_t* p, size_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
size_t get16(const uint8_t* p) { return size_t(p[0]) | size_t(p[1]) << 8; }

}  // namespace

size_t diff_size(const CONST_PLANE_PAIR& now, const CONST_PLANE_PAIR& was) {
    size_t size = 0;
    Changes{now, was}.each_run([&](size_t, size_t len) { size += HEAD + len; });
    return size;
}

void diff_write(const CONST_PLANE_PAIR& now, const CONST_PLANE_PAIR& was, uint8_t* out) {
    const Changes c{now, was};
    c.each_run([&](size_t off, size_t len) {
        put16(out, off);
        put16(out + 2, len);
        out += HEAD;
        for (size_t i = 0; i < len; ++i) *out++ = c.x(off + i);
    });
}

bool diff_apply(const PLANE_PAIR& target, const uint8_t* runs, size_t size) {
    const size_t total = 2 * target.n;
    for (size_t p = 0; p < size;) {
        if (size - p < HEAD) return false;
        const size_t off = get16(runs + p), len = get16(runs + p + 2);
        if (len == 0 || off + len > total || size - p - HEAD < len) return false;
        p += HEAD + len;
    }
    for (size_t p = 0; p < size;) {
        const size_t off = get16(runs + p), len = get16(runs + p + 2);
        const uint8_t* x = runs + p + HEAD;
        for (size_t i = 0; i < len; ++i) {
            const size_t j = off + i;
            uint8_t& b = j < target.n ? target.plane[0][j] : target.plane[1][j - target.n];
            b = uint8_t(b ^ x[i]);
        }
        p += HEAD + len;
    }
    return true;
}
