// The editor's menu commands on its copy of the icon, and the two reflections.
#include "editor/edit_transforms.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "editor/clipboard.h"
#include "editor/edit_pixels.h"
#include "editor/edit_window.h"
#include "tambex_rsc.h"

namespace {
// The bits of a byte in the opposite order.
uint8_t reversed_bits(uint8_t b) {
    b = uint8_t((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = uint8_t((b & 0xCC) >> 2 | (b & 0x33) << 2);
    return uint8_t((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

// The letter and caption offsets move without limits; past the end of the
// 16-bit range they wrap rather than overflow.
void nudge(int16_t* field, int step) { *field = static_cast<int16_t>(*field + step); }

void copy_to_clipboard(const EDITWIN* ed) {
    clip_copy(ed->icon_blk.ib_wicon, ed->icon_blk.ib_hicon, ed->data_std, ed->mask_std);
}

void paste_from_clipboard(EDITWIN* ed) {
    clip_paste(ed->icon_blk.ib_wicon, ed->icon_blk.ib_hicon, ed->data_std, ed->mask_std);
}

// Every pixel transparent: both planes cleared.
void clear_planes(EDITWIN* ed) {
    const size_t n = edit_plane_bytes(ed);
    if (n == 0 || ed->data_std == nullptr || ed->mask_std == nullptr) return;
    std::memset(ed->data_std, 0, n);
    std::memset(ed->mask_std, 0, n);
}

// The items that only move the letter or the caption.
bool apply_text_move(EDITWIN* ed, int16_t item) {
    ICONBLK& ib = ed->icon_blk;
    switch (item) {
    case TEXT_UP: nudge(&ib.ib_ytext, -1); return true;
    case TEXT_DOWN: nudge(&ib.ib_ytext, 1); return true;
    case LETTER_UP: nudge(&ib.ib_ychar, -1); return true;
    case LETTER_DOWN: nudge(&ib.ib_ychar, 1); return true;
    case LETTER_RIGHT: nudge(&ib.ib_xchar, 1); return true;
    case LETTER_LEFT: nudge(&ib.ib_xchar, -1); return true;
    default: return false;
    }
}

// The items that change the image.
void apply_image_change(EDITWIN* ed, int16_t item) {
    switch (item) {
    case PASTE: paste_from_clipboard(ed); break;
    // Cut clears as Delete does, also when the clipboard could not take the copy.
    case CUT: copy_to_clipboard(ed); [[fallthrough]];
    case DELETE: clear_planes(ed); break;
    case MIRROR: edit_mirror(ed->icon_blk.ib_hicon, ed); break;
    case FLIP: edit_flip(ed->icon_blk.ib_hicon, edit_row_bytes(ed), ed); break;
    case ROTATE_CW: edit_rotate(ed, true); break;
    case ROTATE_ACW: edit_rotate(ed, false); break;
    case SHIFT_UP: edit_shift_up(ed); break;
    case SHIFT_DOWN: edit_shift_down(ed); break;
    case SHIFT_RIGHT: edit_shift_right(ed); break;
    case SHIFT_LEFT: edit_shift_left(ed); break;
    case SWAP: edit_swap(ed); break;
    default: break;
    }
}
}  // namespace

bool edit_apply_command(EDITWIN* ed, int16_t item) {
    if (item == COPY) {
        copy_to_clipboard(ed);
        return false;
    }
    if (!apply_text_move(ed, item)) apply_image_change(ed, item);
    return true;
}

void edit_mirror(int16_t rows, EDITWIN* ed) {
    // A row of whole words read backwards, each word's bits reversed: word k
    // of the mirrored row is word nw - 1 - k of the row, turned round.
    const int16_t nw = int16_t(edit_pixel_width(ed) / 16);
    const int16_t h = std::min(rows, edit_pixel_height(ed));
    const size_t wb = size_t(edit_row_bytes(ed));
    if (nw <= 0 || h <= 0 || ed->data_std == nullptr || ed->mask_std == nullptr) return;
    for (uint8_t* plane : {ed->data_std, ed->mask_std}) {
        for (int16_t y = 0; y < h; ++y) {
            uint8_t* row = plane + size_t(y) * wb;
            for (int k = 0, j = nw - 1; k < j; ++k, --j) {
                const uint8_t lo = row[2 * k], hi = row[2 * k + 1];
                row[2 * k] = reversed_bits(row[2 * j + 1]);
                row[2 * k + 1] = reversed_bits(row[2 * j]);
                row[2 * j] = reversed_bits(hi);
                row[2 * j + 1] = reversed_bits(lo);
            }
            if (nw % 2 == 1) {  // the middle word turns round in place
                uint8_t* mid = row + 2 * (nw / 2);
                const uint8_t lo = mid[0];
                mid[0] = reversed_bits(mid[1]);
                mid[1] = reversed_bits(lo);
            }
        }
    }
}

void edit_flip(int16_t rows, int16_t wb, EDITWIN* ed) {
    if (rows <= 0 || wb <= 0 || ed->data_std == nullptr || ed->mask_std == nullptr) return;
    // Rows of wb bytes, kept within the planes whatever the caller asks.
    const size_t n = edit_plane_bytes(ed);
    const size_t row = static_cast<size_t>(wb);
    const size_t count = std::min(static_cast<size_t>(rows), n / row);
    for (uint8_t* plane : {ed->data_std, ed->mask_std}) {
        for (size_t r = 0; r < count / 2; ++r)
            std::swap_ranges(plane + r * row, plane + (r + 1) * row, plane + (count - 1 - r) * row);
    }
}

void edit_swap(EDITWIN* ed) {
    // Where the two bits differ both are inverted, and where they agree they
    // stay: that is exchanging the two planes, byte by byte.
    const size_t n = edit_plane_bytes(ed);
    if (n == 0 || ed->data_std == nullptr || ed->mask_std == nullptr) return;
    std::swap_ranges(ed->data_std, ed->data_std + n, ed->mask_std);
}
