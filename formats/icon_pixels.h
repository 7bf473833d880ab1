// An icon's two planes as the picture GEM draws of it, and a picture back into
// two planes. Planes are in standard form: rows of whole 16-bit words, bit 15
// the leftmost pixel, each word low byte first.
#pragma once
#include <cstdint>

struct IconColours {
    uint8_t fg[3];  // data pixels
    uint8_t bg[3];  // pixels of the mask alone
};

// The foreground (bits 12-15) and background (bits 8-11) colours of an
// ICONBLK's ib_char, from the VDI's sixteen standard colours.
IconColours icon_colours(int16_t ib_char);

// One pixel as GEM draws it, RGBA: the mask in the background colour, the
// data over it in the foreground colour (so data without mask is foreground
// too), and where neither bit is set nothing at all: transparent.
void icon_pixel(bool data, bool mask, const IconColours& colours, uint8_t rgba[4]);

// The w x h icon into w * h RGBA pixels, rows top to bottom.
void icon_to_rgba(const uint8_t* mask, const uint8_t* data, int16_t w, int16_t h, const IconColours& colours,
                  uint8_t* rgba);

// A glyph (rows top to bottom, bit 15 leftmost, gw x gh) drawn over a w x h
// RGBA picture with its cell's top left at x, y, as GEM draws an icon's
// letter: its set pixels in colour fg, the rest left as they are; what falls
// outside the picture is not drawn.
void glyph_to_rgba(const uint16_t rows[16], int16_t gw, int16_t gh, int x, int y, const uint8_t fg[3], uint8_t* rgba,
                   int16_t w, int16_t h);

// A pw x ph RGBA picture into the two planes of an icon w wide (a multiple of
// 16, at least pw) and ph high; columns past pw stay clear. A pixel less than
// half opaque is clear; of the rest, dark ones are data and mask, light ones
// mask only.
void rgba_to_icon(const uint8_t* rgba, int pw, int ph, int16_t w, uint8_t* mask, uint8_t* data);

// Bytes of one standard-form plane row of an icon w pixels wide.
int plane_row_bytes(int16_t w);
