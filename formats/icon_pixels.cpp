// The pixel rule of icons, both ways, as pure functions over planes.
#include "formats/icon_pixels.h"

#include <cstring>

#include "gem/gem.h"

namespace {

// Pixel x of a row: byte x / 8 of its word pair swapped (low byte first), bit 7 - x % 8.
int byte_of(int x) { return (x >> 3) ^ 1; }
uint8_t bit_of(int x) { return uint8_t(0x80 >> (x & 7)); }

// Lightness by the usual weights of the three primaries, 0 to 255.
int lightness(const uint8_t* rgb) { return (299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2]) / 1000; }

}  // namespace

// Rounds up to whole 16-bit words, so 16 pixels take 2 bytes and 17 take 4. The converters below
// use it as their row stride.
int plane_row_bytes(int16_t w) { return ((w + 15) / 16) * 2; }

IconColours icon_colours(int16_t ib_char) {
    IconColours c;
    // The shift carries the sign down from a negative ib_char; the & 15 drops those copies. 0x1000
    // gives foreground 1 and background 0.
    vdi_standard_rgb(int16_t((ib_char >> 12) & 15), c.fg);
    vdi_standard_rgb(int16_t((ib_char >> 8) & 15), c.bg);
    return c;
}

void icon_pixel(bool data, bool mask, const IconColours& colours, uint8_t rgba[4]) {
    if (!data && !mask) {
        std::memset(rgba, 0, 4);
        return;
    }
    // Data is tested first, so a pixel set in both planes takes the foreground colour.
    std::memcpy(rgba, data ? colours.fg : colours.bg, 3);
    rgba[3] = 255;
}

void icon_to_rgba(const uint8_t* mask, const uint8_t* data, int16_t w, int16_t h, const IconColours& colours,
                  uint8_t* rgba) {
    const int rb = plane_row_bytes(w);
    for (int y = 0; y < h; ++y) {
        const uint8_t* m = mask + y * rb;
        const uint8_t* d = data + y * rb;
        for (int x = 0; x < w; ++x) {
            // Pixels 0 to 7 come from byte 1 of the row and 8 to 15 from byte 0, for the low byte
            // is stored first.
            const int b = byte_of(x);
            icon_pixel((d[b] & bit_of(x)) != 0, (m[b] & bit_of(x)) != 0, colours, rgba);
            rgba += 4;
        }
    }
}

void glyph_to_rgba(const uint16_t rows[16], int16_t gw, int16_t gh, int x, int y, const uint8_t fg[3], uint8_t* rgba,
                   int16_t w, int16_t h) {
    // Both loops stop at 16, whatever gw and gh say: rows has 16 entries of 16 bits each.
    for (int r = 0; r < gh && r < 16; ++r) {
        const int py = y + r;
        if (py < 0 || py >= h) continue;
        for (int c = 0; c < gw && c < 16; ++c) {
            const int px = x + c;
            if (px < 0 || px >= w || (rows[r] & (0x8000 >> c)) == 0) continue;
            uint8_t* p = rgba + (size_t(py) * size_t(w) + size_t(px)) * 4;
            std::memcpy(p, fg, 3);
            p[3] = 255;
        }
    }
}

void rgba_to_icon(const uint8_t* rgba, int pw, int ph, int16_t w, uint8_t* mask, uint8_t* data) {
    const int rb = plane_row_bytes(w);
    // The loop only sets bits, so both planes must start clear; this also keeps the padding past
    // pw empty. Each buffer must hold rb * ph bytes.
    std::memset(mask, 0, size_t(rb) * size_t(ph));
    std::memset(data, 0, size_t(rb) * size_t(ph));
    for (int y = 0; y < ph; ++y) {
        for (int x = 0; x < pw; ++x) {
            // The picture's rows are pw pixels apart, the planes' rows rb bytes, so the two
            // offsets are worked out separately.
            const uint8_t* p = rgba + (size_t(y) * size_t(pw) + size_t(x)) * 4;
            if (p[3] < 128) continue;
            const size_t at = size_t(y) * size_t(rb) + size_t(byte_of(x));
            mask[at] |= bit_of(x);
            // Pure red has lightness 76 and becomes data; pure green has 149 and stays mask only.
            if (lightness(p) < 128) data[at] |= bit_of(x);
        }
    }
}
