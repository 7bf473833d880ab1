// Eight screen pixels (one colour index a byte) handled as one 64-bit word,
// and the expansion of eight bits of a pattern or bitmap into such a word:
// the VDI's spans, bitmap rows and text are written this way instead of a
// pixel at a time. Not for the program.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>

namespace vdi {

// Bits of one byte (bit 7 first) as eight bytes of 0xFF or 0 in pixel order.
extern const std::array<uint64_t, 256> kBitBytes;

// The two pixels of byte pair (a | b << 4), a and b colour indices, inverted
// (the first in the low byte): half as many look-ups as one a pixel.
extern const std::array<uint16_t, 256> kInvertPair;

inline uint64_t splat8(uint8_t c) { return 0x0101010101010101ull * c; }

inline uint64_t load8(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

inline void store8(uint8_t* p, uint64_t v) { std::memcpy(p, &v, 8); }

// Eight pixels each inverted as XOR drawing inverts them.
inline uint64_t invert8(uint64_t v) {
    uint64_t t = v & 0x0F0F0F0F0F0F0F0Full;
    t |= t >> 4;  // bytes 0, 2, 4 and 6 now hold the index of a pixel pair
    return uint64_t(kInvertPair[t & 0xFF]) | uint64_t(kInvertPair[(t >> 16) & 0xFF]) << 16 |
           uint64_t(kInvertPair[(t >> 32) & 0xFF]) << 32 | uint64_t(kInvertPair[(t >> 48) & 0xFF]) << 48;
}

// Eight bits of a row of bits (bit 7 of bits[0] first) starting at bit `at`,
// which is not a multiple of 8: they come from bytes at / 8 and at / 8 + 1.
inline uint8_t bits_at(const uint8_t* bits, int at) {
    const int j = at >> 3, s = at & 7;
    return uint8_t(((unsigned(bits[j]) << 8 | bits[j + 1]) << s) >> 8);
}

// Rows of bits (bit 7 of a row's first byte is bit 0) painted onto rows of
// pixels.
struct BitRows {
    uint8_t* dst;         // the first pixel painted
    size_t dst_stride;    // bytes from one row of pixels to the next
    const uint8_t* bits;  // the first row of bits
    size_t bits_stride;   // bytes from one row of bits to the next
    int skip;             // bits of each row before the first one painted
    int rows;
};

// n pixels of each row from the bits under writing mode `mode`: replace sets
// bits to fg and clear ones to bg, transparent only the set bits to fg, XOR
// inverts the set bits, erase only the clear bits to bg. Reads bytes 0 to
// (skip + n - 1) / 8 of each row of bits and nothing past them.
void paint_bits(const BitRows& b, int n, int16_t mode, uint8_t fg, uint8_t bg);

}  // namespace vdi
