// PNG pictures in and out, as 8-bit RGBA. The one place that uses libpng.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // 4 bytes a pixel, rows top to bottom
};

// Reads a PNG of any colour type and depth from the stream as 8-bit RGBA.
// False, with the reason, for a file that is not a PNG or is damaged, and for
// one wider than max_w or taller than max_h (refused before its pixels are read).
bool png_read_rgba(FILE* f, int max_w, int max_h, RgbaImage& out, std::string& error);

// Writes the image as an 8-bit RGBA PNG. False, with the reason, when the
// stream fails.
bool png_write_rgba(FILE* f, const RgbaImage& image, std::string& error);
