// The two pixel operations every change of an editor's planes goes through,
// on the standard-form planes: rows of 16-bit words stored low byte first,
// bit 15 the leftmost pixel. Callers keep 0 <= x < ib_wicon, 0 <= y < ib_hicon.
#pragma once
#include <cstdint>

struct EDITWIN;

// The data and mask bits of pixel (x, y): nonzero where the bit is set.
void edit_get_pixel(const EDITWIN* ed, int16_t x, int16_t y, uint8_t* d, uint8_t* m);
// Sets the data bit when d is nonzero and clears it otherwise; likewise the mask from m.
void edit_set_pixel(EDITWIN* ed, int16_t x, int16_t y, int d, int m);
