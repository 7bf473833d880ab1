// The clipboard block holds the data plane, then the mask plane, of the icon
// last copied; it lives until the next Copy or Cut replaces it.
#include "editor/clipboard.h"

#include <cstring>

#include "base/memory.h"
#include "editor/plane_bits.h"

namespace {
uint8_t* clip_block = nullptr;  // null: the clipboard is empty
int16_t clip_w = 0;             // width in pixels of the stored planes
int16_t clip_h = 0;             // and their rows
int16_t clip_cols = 0;          // the columns copied, at most clip_w

// Bytes of one standard-form plane; negative sizes hold nothing.
size_t plane_bytes(int16_t w, int16_t h) {
    if (w <= 0 || h <= 0) return 0;
    return static_cast<size_t>(w / 8) * static_cast<size_t>(h);
}
}  // namespace

void clip_clear() {
    mem_free(clip_block);
    clip_block = nullptr;
    clip_w = 0;
    clip_h = 0;
    clip_cols = 0;
}

void clip_copy(int16_t w, int16_t h, const uint8_t* data, const uint8_t* mask) {
    clip_clear();
    if (data == nullptr || mask == nullptr) return;
    const size_t n = plane_bytes(w, h);
    clip_block = static_cast<uint8_t*>(mem_alloc(2 * n));
    if (clip_block == nullptr) return;  // out of memory: the clipboard stays empty
    if (n > 0) {
        std::memcpy(clip_block, data, n);
        std::memcpy(clip_block + n, mask, n);
    }
    clip_w = w;
    clip_h = h;
    clip_cols = w;
}

void clip_paste(int16_t w, int16_t h, uint8_t* data, uint8_t* mask) {
    if (clip_block == nullptr || data == nullptr || mask == nullptr) return;
    // Rows are only meaningful between planes of one width; with equal widths
    // the first min(h, clip_h) rows are replaced and the others keep their pixels.
    if (w != clip_w) return;
    const size_t m = plane_bytes(clip_w, clip_h);
    size_t n = plane_bytes(w, h);
    if (n > m) n = m;
    if (n == 0) return;
    std::memcpy(data, clip_block, n);
    std::memcpy(mask, clip_block + m, n);
}

void clip_copy_cells(int16_t w, int16_t h, const uint8_t* states) {
    clip_clear();
    if (states == nullptr || w <= 0 || h <= 0) return;
    // Rows of whole 16-bit words, as the planes of an icon of that width.
    const int16_t wide = int16_t((w + 15) / 16 * 16), wb = int16_t(wide / 8);
    const size_t n = plane_bytes(wide, h);
    clip_block = static_cast<uint8_t*>(mem_alloc(2 * n));
    if (clip_block == nullptr) return;
    std::memset(clip_block, 0, 2 * n);
    for (int16_t y = 0; y < h; ++y)
        for (int16_t x = 0; x < w; ++x) {
            const int s = states[size_t(y) * size_t(w) + size_t(x)] & 3;
            plane_put(clip_block, wb, x, y, s == 0 || s == 3);
            plane_put(clip_block + n, wb, x, y, s == 0 || s == 1);
        }
    clip_w = wide;
    clip_h = h;
    clip_cols = w;
}

bool clip_size(int16_t* w, int16_t* h) {
    if (clip_block == nullptr || clip_cols <= 0 || clip_h <= 0) return false;
    *w = clip_cols;
    *h = clip_h;
    return true;
}

int clip_state(int16_t x, int16_t y) {
    if (clip_block == nullptr || x < 0 || y < 0 || x >= clip_cols || y >= clip_h) return 2;
    const int16_t wb = int16_t(clip_w / 8);
    const bool d = plane_get(clip_block, wb, x, y);
    const bool m = plane_get(clip_block + plane_bytes(clip_w, clip_h), wb, x, y);
    if (m) return d ? 0 : 1;
    return d ? 3 : 2;
}
