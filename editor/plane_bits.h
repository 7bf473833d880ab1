// One pixel of a standard-form plane: rows of wb bytes holding 16-bit words
// stored low byte first, bit 15 the leftmost pixel. Pixel (x, y) is bit
// 0x80 >> (x % 8) of byte wb * y + ((x / 8) ^ 1). A row of an odd number of
// bytes has no partner for its last byte; that pixel reads as clear and is
// never written, so no access leaves its own row.
#pragma once
#include <cstdint>

inline bool plane_bit_at(int16_t wb, int16_t x, int32_t* byte, uint8_t* bit) {
    const int32_t col = (x / 8) ^ 1;
    if (x < 0 || col >= wb) return false;
    *byte = col;
    *bit = uint8_t(0x80u >> (x % 8));
    return true;
}

inline bool plane_get(const uint8_t* plane, int16_t wb, int16_t x, int16_t y) {
    int32_t col;
    uint8_t bit;
    if (plane == nullptr || y < 0 || !plane_bit_at(wb, x, &col, &bit)) return false;
    return (plane[int32_t(wb) * y + col] & bit) != 0;
}

inline void plane_put(uint8_t* plane, int16_t wb, int16_t x, int16_t y, bool on) {
    int32_t col;
    uint8_t bit;
    if (plane == nullptr || y < 0 || !plane_bit_at(wb, x, &col, &bit)) return;
    uint8_t& b = plane[int32_t(wb) * y + col];
    b = on ? uint8_t(b | bit) : uint8_t(b & ~bit);
}
