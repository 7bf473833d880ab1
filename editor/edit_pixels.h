// The two pixel operations every change of an editor's planes goes through,
// on the standard-form planes: rows of 16-bit words stored low byte first,
// bit 15 the leftmost pixel. Callers keep 0 <= x < ib_wicon, 0 <= y < ib_hicon.
#pragma once
#include <cstddef>
#include <cstdint>

struct EDITWIN;

// The data and mask bits of pixel (x, y): nonzero where the bit is set.
void edit_get_pixel(const EDITWIN* ed, int16_t x, int16_t y, uint8_t* d, uint8_t* m);
// Sets the data bit when d is nonzero and clears it otherwise; likewise the mask from m.
void edit_set_pixel(EDITWIN* ed, int16_t x, int16_t y, int d, int m);

// The same as one of the four pixel states the pens paint: 0 data and mask,
// 1 mask only, 2 neither (transparent), 3 data only.
constexpr int EDIT_CLEAR_STATE = 2;  // what a cut or a moved selection leaves
int edit_get_state(const EDITWIN* ed, int16_t x, int16_t y);
void edit_set_state(EDITWIN* ed, int16_t x, int16_t y, int state);
// Whether (x, y) is a pixel the two operations reach.
bool edit_pixel_inside(const EDITWIN* ed, int x, int y);

// The part of the planes the two operations reach. A row holds whole 16-bit
// words only, so pixels of a width that is not a multiple of 16 beyond its
// last whole word are not addressable (reading gives 0, writing does
// nothing) and no access ever lands in the next row or past the plane.
int16_t edit_pixel_width(const EDITWIN* ed);   // ib_wicon rounded down to 16, 0 when negative
int16_t edit_pixel_height(const EDITWIN* ed);  // ib_hicon, 0 when negative
int16_t edit_row_bytes(const EDITWIN* ed);     // ib_wicon / 8, 0 when negative
size_t edit_plane_bytes(const EDITWIN* ed);    // row bytes * rows: one plane
