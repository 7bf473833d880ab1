// Standard-form pixel addressing of an editor's planes: byte
// (ib_wicon / 8) * y + ((x / 8) XOR 1), bit 0x80 >> (x mod 8).
#include "editor/edit_pixels.h"

#include "editor/edit_window.h"

namespace {
// The byte offset and bit of pixel (x, y), or false when it is outside the
// addressable part of the planes (or the editor has no planes).
bool locate(const EDITWIN* ed, int16_t x, int16_t y, size_t* at, uint8_t* bit) {
    if (ed == nullptr || ed->data_std == nullptr || ed->mask_std == nullptr) return false;
    // Inside the whole words of a row (width rounded down to 16) and its rows:
    // the byte of the pixel and its partner are both in the row.
    const int w = ed->icon_blk.ib_wicon, h = ed->icon_blk.ib_hicon;
    if (x < 0 || y < 0 || x >= (w & ~15) || y >= h) return false;
    *bit = uint8_t(0x80u >> (x & 7));
    *at = size_t(w / 8) * size_t(y) + size_t((x >> 3) ^ 1);
    return true;
}

void put_bit(uint8_t* plane, size_t at, uint8_t bit, bool on) {
    if (on) plane[at] = static_cast<uint8_t>(plane[at] | bit);
    else plane[at] = static_cast<uint8_t>(plane[at] & ~bit);
}
}  // namespace

int16_t edit_pixel_width(const EDITWIN* ed) {
    const int16_t w = ed->icon_blk.ib_wicon;
    return w > 0 ? static_cast<int16_t>(w / 16 * 16) : 0;
}

int16_t edit_pixel_height(const EDITWIN* ed) {
    const int16_t h = ed->icon_blk.ib_hicon;
    return h > 0 ? h : 0;
}

int16_t edit_row_bytes(const EDITWIN* ed) {
    const int16_t w = ed->icon_blk.ib_wicon;
    return w > 0 ? static_cast<int16_t>(w / 8) : 0;
}

size_t edit_plane_bytes(const EDITWIN* ed) {
    return static_cast<size_t>(edit_row_bytes(ed)) * static_cast<size_t>(edit_pixel_height(ed));
}

void edit_get_pixel(const EDITWIN* ed, int16_t x, int16_t y, uint8_t* d, uint8_t* m) {
    size_t at = 0;
    uint8_t bit = 0;
    if (!locate(ed, x, y, &at, &bit)) {
        *d = 0;
        *m = 0;
        return;
    }
    *d = static_cast<uint8_t>(ed->data_std[at] & bit);
    *m = static_cast<uint8_t>(ed->mask_std[at] & bit);
}

void edit_set_pixel(EDITWIN* ed, int16_t x, int16_t y, int d, int m) {
    size_t at = 0;
    uint8_t bit = 0;
    if (!locate(ed, x, y, &at, &bit)) return;
    put_bit(ed->data_std, at, bit, d != 0);
    put_bit(ed->mask_std, at, bit, m != 0);
}

// The states go through one look-up of the pixel's byte: the drawing tools
// read and write hundreds of them at each move of the pointer.
int edit_get_state(const EDITWIN* ed, int16_t x, int16_t y) {
    size_t at = 0;
    uint8_t bit = 0;
    if (!locate(ed, x, y, &at, &bit)) return 2;  // neither bit
    const bool d = (ed->data_std[at] & bit) != 0;
    if ((ed->mask_std[at] & bit) != 0) return d ? 0 : 1;
    return d ? 3 : 2;
}

void edit_set_state(EDITWIN* ed, int16_t x, int16_t y, int state) {
    // Data and mask bit of states 0 to 3.
    static constexpr bool DATA[4] = {true, false, false, true}, MASK[4] = {true, true, false, false};
    size_t at = 0;
    uint8_t bit = 0;
    if (!locate(ed, x, y, &at, &bit)) return;
    put_bit(ed->data_std, at, bit, DATA[state & 3]);
    put_bit(ed->mask_std, at, bit, MASK[state & 3]);
}

bool edit_pixel_inside(const EDITWIN* ed, int x, int y) {
    return x >= 0 && y >= 0 && x < edit_pixel_width(ed) && y < edit_pixel_height(ed);
}
