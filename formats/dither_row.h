// Rows of an image turned into plane bits through the ordered dither: the
// picture's inner loops, eight pixels a plane byte. Plane rows are rows of
// little-endian words: the byte of pixels 8b to 8b + 7 goes to out[b ^ 1],
// bit 7 the left pixel, so out must hold the row's bytes rounded up to even.
#pragma once
#include <cstdint>

// Lightness 0-63 of a colour by the weights of the 16-colour rule.
inline int dither_lightness(int blue, int green, int red) { return (3 * blue + 3 * green + 2 * red) >> 5; }

// `groups` groups of four bytes of `in` (eight pixels of 4 bits, the left
// pixel of each byte in its high half) as `groups` plane bytes, bit 7 the
// left pixel, written as a plane row of little-endian words: group b goes to
// out[b ^ 1], so out must hold `groups` rounded up to even bytes. A pixel is
// set where the pattern byte set[colour] has the bit of the pixel's column.
void dither_row(const uint8_t* in, int32_t groups, const uint8_t set[16], uint8_t* out);

// The same a pixel at a time, for processors without byte shuffles.
void dither_row_plain(const uint8_t* in, int32_t groups, const uint8_t set[16], uint8_t* out);

// w pixels of palette indices, a byte each: a pixel is set where set[index]
// has the bit of its column.
void dither_index_row(const uint8_t* px, int32_t w, const uint8_t set[256], uint8_t* out);

// w true-colour pixels of `step` bytes, blue at byte `blue` (0 for blue,
// green, red; 2 for red, green, blue), green at byte 1: a pixel is set where
// pattern[its lightness] has the bit of its column.
void dither_colour_row(const uint8_t* px, int32_t w, int32_t step, int32_t blue, const uint8_t pattern[64],
                       uint8_t* out);

// The mask bits of w pixels of `step` bytes: set where the alpha byte, at
// byte `alpha` of the pixel, is at least 128.
void alpha_row(const uint8_t* px, int32_t w, int32_t step, int32_t alpha, uint8_t* out);
