// PNG pictures in and out, as 8-bit RGBA. The one place that uses libpng.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // 4 bytes a pixel, rows top to bottom
};

// Why a picture was not read.
enum class PngFault {
    NONE,
    NOT_PNG,  // no PNG signature
    DAMAGED,  // libpng refused it: cut short, chunks that do not add up, bad data
    SIZE,     // its header names a size the caller does not take
    NO_MEMORY,
    UNREADABLE,  // the stream failed
};

// Told the size in a picture's header before any pixel is decoded: false
// refuses the picture, so that a header claiming a huge size costs nothing.
using PngSizeCheck = std::function<bool(uint32_t w, uint32_t h)>;

// Reads a PNG of any colour type and depth from the stream's position as
// 8-bit RGBA. On a fault `out` is empty; libpng's message goes to *detail
// when detail is not null (for DAMAGED).
PngFault png_read_picture(FILE* f, const PngSizeCheck& accept, RgbaImage& out, std::string* detail = nullptr);

// True when the n bytes begin with the PNG signature.
bool png_signature(const uint8_t* bytes, size_t n);

// Reads a PNG of any colour type and depth from the stream as 8-bit RGBA.
// False, with the reason, for a file that is not a PNG or is damaged, and for
// one wider than max_w or taller than max_h (refused before its pixels are read).
bool png_read_rgba(FILE* f, int max_w, int max_h, RgbaImage& out, std::string& error);

// Writes the image as an 8-bit RGBA PNG. False, with the reason, when the
// stream fails.
bool png_write_rgba(FILE* f, const RgbaImage& image, std::string& error);
