// One row of a 16-colour image turned into plane bits through the ordered
// dither: the picture's inner loop, eight pixels a plane byte.
#pragma once
#include <cstdint>

// `groups` groups of four bytes of `in` (eight pixels of 4 bits, the left
// pixel of each byte in its high half) as `groups` plane bytes, bit 7 the
// left pixel, written as a plane row of little-endian words: group b goes to
// out[b ^ 1], so out must hold `groups` rounded up to even bytes. A pixel is
// set where the pattern byte set[colour] has the bit of the pixel's column.
void dither_row(const uint8_t* in, int32_t groups, const uint8_t set[16], uint8_t* out);

// The same a pixel at a time, for processors without byte shuffles.
void dither_row_plain(const uint8_t* in, int32_t groups, const uint8_t set[16], uint8_t* out);
