// Shifts by one row or column. Rows move as whole bytes of both planes;
// columns move pixel by pixel within each row.
#include <cstring>
#include <initializer_list>

#include "editor/edit_pixels.h"
#include "editor/edit_transforms.h"
#include "editor/edit_window.h"

namespace {
bool has_rows(const EDITWIN* ed) {
    return edit_plane_bytes(ed) > 0 && ed->data_std != nullptr && ed->mask_std != nullptr;
}

// Moves rows [from, from + count) to start at row `to` in both planes, then
// clears row `cleared`.
void move_rows(EDITWIN* ed, size_t to, size_t from, size_t count, size_t cleared) {
    const size_t wb = static_cast<size_t>(edit_row_bytes(ed));
    for (uint8_t* plane : {ed->data_std, ed->mask_std}) {
        std::memmove(plane + to * wb, plane + from * wb, count * wb);
        std::memset(plane + cleared * wb, 0, wb);
    }
}

// Pixel x of row y takes the bits of pixel `from` of the same row.
void copy_pixel(EDITWIN* ed, int16_t x, int16_t from, int16_t y) {
    uint8_t d = 0, m = 0;
    edit_get_pixel(ed, from, y, &d, &m);
    edit_set_pixel(ed, x, y, d, m);
}
}  // namespace

void edit_shift_up(EDITWIN* ed) {
    if (!has_rows(ed)) return;
    const auto h = static_cast<size_t>(edit_pixel_height(ed));
    move_rows(ed, 0, 1, h - 1, h - 1);
}

void edit_shift_down(EDITWIN* ed) {
    if (!has_rows(ed)) return;
    const auto h = static_cast<size_t>(edit_pixel_height(ed));
    move_rows(ed, 1, 0, h - 1, 0);
}

void edit_shift_right(EDITWIN* ed) {
    const int16_t w = edit_pixel_width(ed);
    const int16_t h = edit_pixel_height(ed);
    if (w == 0) return;
    for (int16_t y = 0; y < h; ++y) {
        for (auto x = static_cast<int16_t>(w - 1); x > 0; --x) copy_pixel(ed, x, static_cast<int16_t>(x - 1), y);
        edit_set_pixel(ed, 0, y, 0, 0);
    }
}

void edit_shift_left(EDITWIN* ed) {
    const int16_t w = edit_pixel_width(ed);
    const int16_t h = edit_pixel_height(ed);
    if (w == 0) return;
    for (int16_t y = 0; y < h; ++y) {
        for (int16_t x = 0; x + 1 < w; ++x) copy_pixel(ed, x, static_cast<int16_t>(x + 1), y);
        edit_set_pixel(ed, static_cast<int16_t>(w - 1), y, 0, 0);
    }
}
