// The clipboard block holds the data plane, then the mask plane, of the icon
// last copied; it lives until the next Copy or Cut replaces it.
#include "editor/clipboard.h"

#include <cstring>

#include "base/memory.h"

namespace {
uint8_t* clip_block = nullptr;  // null: the clipboard is empty
int16_t clip_w = 0;             // width in pixels of the stored planes
int16_t clip_h = 0;             // and their rows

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
