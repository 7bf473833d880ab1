// The sample pictures, drawn with one-pixel lines. Each mask is the picture's
// silhouette (its lines and everything they enclose) without the line pixels,
// so the inside is filled in the background colour and the lines are drawn
// in the foreground colour.
#include "documents/sample_icons.h"

#include <array>
#include <cstddef>

#include "documents/doc_store.h"

namespace {

// The pictures are drawn row by row, one string a row: kept as drawn.
// clang-format off
// Drive: a flat box with a light at the lower left and vents at the lower right.
constexpr const char* DRIVE_32_ART[32] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    ".XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.",
    ".X............................X.",
    ".X............................X.",
    ".X............................X.",
    ".X............................X.",
    ".X............................X.",
    ".X............................X.",
    ".X............................X.",
    ".X............................X.",
    ".X............................X.",
    ".X............................X.",
    ".X............................X.",
    ".X............................X.",
    ".X............................X.",
    ".X............................X.",
    ".X............................X.",
    ".X...............X.X.X.X.X.X..X.",
    ".X..XXXX........X.X.X.X.X.X...X.",
    ".X..XXXX.........X.X.X.X.X.X..X.",
    ".X..............X.X.X.X.X.X...X.",
    ".X............................X.",
    ".XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.",
    "................................",
};
// The staggered vent dots leave clear pixels between them. The closed box around them keeps the
// fill in mask_plane from getting in, so those gaps go into the mask and show the background
// colour, as the rest of the box does.
constexpr const char* DRIVE_48_ART[24] = {
    "................................................",
    "................................................",
    "................................................",
    "...XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX...",
    "...X........................................X...",
    "...X........................................X...",
    "...X........................................X...",
    "...X........................................X...",
    "...X........................................X...",
    "...X........................................X...",
    "...X........................................X...",
    "...X........................................X...",
    "...X........................................X...",
    "...X........................................X...",
    "...X........................................X...",
    "...X........................................X...",
    "...X........................X.X.X.X.X.X.X...X...",
    "...X.........................X.X.X.X.X.X.X..X...",
    "...X..XXXX..................X.X.X.X.X.X.X...X...",
    "...X..XXXX...................X.X.X.X.X.X.X..X...",
    "...X........................................X...",
    "...X........................................X...",
    "...XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX...",
    "................................................",
};
// Application: a window with a solid title bar.
constexpr const char* APP_32_ART[32] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "X..............................X",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "................................",
    "................................",
    "................................",
    "................................",
};
// The wide one has double side lines.
constexpr const char* APP_48_ART[24] = {
    "................................................",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "X.X..........................................X.X",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "................................................",
};
// Document: a sheet of paper with its top right corner folded over.
constexpr const char* DOC_32_ART[32] = {
    "................................",
    ".....XXXXXXXXXXXXXXXX...........",
    ".....X..............XX..........",
    ".....X..............X.X.........",
    ".....X..............X..X........",
    ".....X..............X...X.......",
    ".....X..............X....X......",
    ".....X..............XXXXXXX.....",
    ".....X....................X.....",
    ".....X....................X.....",
    ".....X....................X.....",
    ".....X....................X.....",
    ".....X...XXXXXXXXXXXXXX...X.....",
    ".....X....................X.....",
    ".....X....................X.....",
    ".....X....................X.....",
    ".....X...XXXXXXXXXXXXXX...X.....",
    ".....X....................X.....",
    ".....X....................X.....",
    ".....X....................X.....",
    ".....X...XXXXXXXXXXXXXX...X.....",
    ".....X....................X.....",
    ".....X....................X.....",
    ".....X....................X.....",
    ".....X...XXXXXXXXXXXXXX...X.....",
    ".....X....................X.....",
    ".....X....................X.....",
    ".....X....................X.....",
    ".....X....................X.....",
    ".....X....................X.....",
    ".....XXXXXXXXXXXXXXXXXXXXXX.....",
    "................................",
};
// The slanted edge of the fold is closed only because mask_plane never moves diagonally. The clear
// pixel at column 29 of row 2 has lines to its left, to its right and above it, while column 30 of
// row 1 is outside. A diagonal step between the two would let the outside leak into the fold. The
// sheet also touches the top and bottom rows, so its outline has to be complete there.
constexpr const char* DOC_48_ART[24] = {
    "..............XXXXXXXXXXXXXXX...................",
    "..............X.............XX..................",
    "..............X.............X.X.................",
    "..............X.............X..X................",
    "..............X.............X...X...............",
    "..............X.............XXXXXX..............",
    "..............X..................X..............",
    "..............X..................X..............",
    "..............X..................X..............",
    "..............X..XXXXXXXXXXXXXX..X..............",
    "..............X..................X..............",
    "..............X..................X..............",
    "..............X..................X..............",
    "..............X..XXXXXXXXXXXXXX..X..............",
    "..............X..................X..............",
    "..............X..................X..............",
    "..............X..................X..............",
    "..............X..XXXXXXXXXXXXXX..X..............",
    "..............X..................X..............",
    "..............X..................X..............",
    "..............X..................X..............",
    "..............X..................X..............",
    "..............X..................X..............",
    "..............XXXXXXXXXXXXXXXXXXXX..............",
};
// clang-format on

// A picture row that is not W characters of 'X' and '.' stops the build here.
void bad_picture_row() {}

// One bit a pixel with no padding: 32 by 32 takes 4 * 32 = 128 bytes, 48 by 24 takes 6 * 24 = 144.
// W has to be a multiple of 16, because plane_byte counts whole words in a row and would otherwise
// disagree with this size.
template <int W, int H>
using Plane = std::array<uint8_t, size_t(W / 8 * H)>;

// Standard form: rows of 16-bit words, bit 15 the leftmost pixel, low byte first.
constexpr size_t plane_byte(int w, int x, int y) {
    // For w = 32, the pixel x = 17, y = 1 lies in word 1 * 2 + 1 = 3.
    const size_t word = size_t(y * (w / 16) + x / 16);
    // The left eight pixels of a word are its high byte, which comes second in memory. Pixel 17 is
    // the second of its word, so it goes to byte 2 * 3 + 1 = 7; pixel 24 of the same row would go
    // to byte 6.
    return 2 * word + ((x % 16) < 8 ? 1 : 0);
}
// The same shift serves both halves of a word, since plane_byte has already picked the half: x =
// 17 gives 0x80 >> 1 = 0x40.
constexpr uint8_t plane_bit(int x) { return uint8_t(0x80 >> (x % 8)); }

// Nothing is checked against the bounds here, so callers must keep x and y inside the picture.
// Taking the array by reference keeps the row count in its type, and a picture with another H does
// not compile.
template <int W, int H>
constexpr bool art_pixel(const char* const (&art)[H], int x, int y) {
    return art[y][x] == 'X';
}

// bad_picture_row is not constexpr, so reaching a call to it while a constinit plane is being
// worked out makes the initialiser non-constant, which the compiler refuses. A row left out of the
// array is a null pointer, and reading through that is refused in the same way.
template <int W, int H>
constexpr void check_art(const char* const (&art)[H]) {
    for (int y = 0; y < H; ++y) {
        // A row that is too short is caught here as well: its closing NUL is neither of the two
        // characters, so the evaluation stops before anything past the string is read.
        for (int x = 0; x < W; ++x)
            if (art[y][x] != 'X' && art[y][x] != '.') bad_picture_row();
        // A row that is too long passes the loop above and is caught only by this test for the NUL
        // at column W.
        if (art[y][W] != '\0') bad_picture_row();
    }
}

// Only the line pixels are set here. Enclosed pixels are left to mask_plane, so no pixel is set in
// both planes.
template <int W, int H>
constexpr Plane<W, H> data_plane(const char* const (&art)[H]) {
    check_art<W, H>(art);
    // The plane has to start at zero, because the loop only ORs bits in and eight pixels share
    // each byte.
    Plane<W, H> p{};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (art_pixel<W, H>(art, x, y)) p[plane_byte(W, x, y)] |= plane_bit(x);
    return p;
}

// Clear pixels that can be reached from the edge without crossing a line
// (moving up, down, left and right) lie outside; all others are the silhouette.
template <int W, int H>
constexpr Plane<W, H> mask_plane(const char* const (&art)[H]) {
    check_art<W, H>(art);
    std::array<bool, size_t(W * H)> outside{};
    std::array<int, size_t(W * H)> todo{};
    size_t n = 0;
    const auto reach = [&](int x, int y) {
        // This test has to come before the index is formed. With W = 32, x = -1 in row 5 would
        // give 159, which is pixel 31 of row 4, and the fill would wrap round the side of the
        // picture.
        if (x < 0 || y < 0 || x >= W || y >= H) return;
        const size_t i = size_t(y * W + x);
        if (outside[i] || art_pixel<W, H>(art, x, y)) return;
        outside[i] = true;
        todo[n++] = int(i);
    };
    // The fill starts from all four edges because a picture can cut the outside into separate
    // areas. The 32-pixel application window spans the full width, so the clear rows above it and
    // below it are not connected.
    for (int x = 0; x < W; ++x) {
        reach(x, 0);
        reach(x, H - 1);
    }
    // The corners are offered a second time here; reach drops them because they are already marked
    // or are line pixels.
    for (int y = 0; y < H; ++y) {
        reach(0, y);
        reach(W - 1, y);
    }
    // The order in which pixels come off the stack does not affect the result, and the loop ends
    // because no pixel can go on twice.
    while (n > 0) {
        const int i = todo[--n];
        // This undoes y * W + x: with W = 32, 159 gives x = 31 and y = 4.
        const int x = i % W, y = i / W;
        reach(x - 1, y);
        reach(x + 1, y);
        reach(x, y - 1);
        reach(x, y + 1);
    }
    Plane<W, H> p{};
    // In row 10 of the 32-pixel drive, pixel 0 is outside, pixel 1 is a line and pixels 2 to 7 are
    // enclosed. Byte 41 is therefore 0x3F in the mask and 0x40 in the data plane.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!outside[size_t(y * W + x)] && !art_pixel<W, H>(art, x, y)) p[plane_byte(W, x, y)] |= plane_bit(x);
    return p;
}

// The planes are worked out at build time, and constinit is what turns a bad picture row into a
// build error. They are not const because ICONBLK takes plain int16_t pointers. An array of bytes
// promises no even address, so alignas(2) is needed before words may hand it out as 16-bit words.
alignas(2) constinit Plane<32, 32> drive_32_mask = mask_plane<32, 32>(DRIVE_32_ART);
alignas(2) constinit Plane<32, 32> drive_32_data = data_plane<32, 32>(DRIVE_32_ART);
alignas(2) constinit Plane<48, 24> drive_48_mask = mask_plane<48, 24>(DRIVE_48_ART);
alignas(2) constinit Plane<48, 24> drive_48_data = data_plane<48, 24>(DRIVE_48_ART);
alignas(2) constinit Plane<32, 32> app_32_mask = mask_plane<32, 32>(APP_32_ART);
alignas(2) constinit Plane<32, 32> app_32_data = data_plane<32, 32>(APP_32_ART);
alignas(2) constinit Plane<48, 24> app_48_mask = mask_plane<48, 24>(APP_48_ART);
alignas(2) constinit Plane<48, 24> app_48_data = data_plane<48, 24>(APP_48_ART);
alignas(2) constinit Plane<32, 32> doc_32_mask = mask_plane<32, 32>(DOC_32_ART);
alignas(2) constinit Plane<32, 32> doc_32_data = data_plane<32, 32>(DOC_32_ART);
alignas(2) constinit Plane<48, 24> doc_48_mask = mask_plane<48, 24>(DOC_48_ART);
alignas(2) constinit Plane<48, 24> doc_48_data = data_plane<48, 24>(DOC_48_ART);

// The pointer leads to the plane itself, not to a copy. On a little-endian machine each word read
// through it has the leftmost pixel in bit 15.
template <size_t N>
int16_t* words(std::array<uint8_t, N>& plane) {
    return reinterpret_cast<int16_t*>(plane.data());
}

// Colours in the high byte of ib_char (foreground 1, background 0), the letter in the low one.
constexpr int16_t DRIVE_CHAR = 0x1041;
// Same colours as the drive's, with zero in the letter's byte.
constexpr int16_t PLAIN_CHAR = 0x1000;

// The values are given by position and must follow the field order of ICONBLK. The caption box is
// 72 by 10 and starts at y = h, directly under the picture. A 32-pixel picture covers x = 23 to 54
// over a caption from 0 to 71; a 48-pixel one covers 24 to 71 over a caption from 4 to 75. Every
// icon made here points at the same caption_buf.
ICONBLK make_icon(int16_t* mask, int16_t* data, int16_t ch, int16_t xchar, int16_t ychar, int16_t w, int16_t h) {
    const int16_t xtext = w > 32 ? 4 : 0;
    const int16_t xicon = w > 32 ? 24 : 23;
    return ICONBLK{mask, data, caption_buf, ch, xchar, ychar, xicon, 0, w, h, xtext, h, 72, 10};
}

// sample_icon uses the SampleIcon value as the index, so the order here must match that
// enumeration. The reinterpret_cast in words is not allowed in a constant expression, which is why
// this table is not constinit like the planes.
const std::array<ICONBLK, SAMPLE_COUNT> templates = {
    make_icon(words(drive_32_mask), words(drive_32_data), DRIVE_CHAR, 6, 11, 32, 32),
    make_icon(words(drive_48_mask), words(drive_48_data), DRIVE_CHAR, 7, 8, 48, 24),
    make_icon(words(app_32_mask), words(app_32_data), PLAIN_CHAR, 0, 0, 32, 32),
    make_icon(words(app_48_mask), words(app_48_data), PLAIN_CHAR, 0, 0, 48, 24),
    make_icon(words(doc_32_mask), words(doc_32_data), PLAIN_CHAR, 0, 0, 32, 32),
    make_icon(words(doc_48_mask), words(doc_48_data), PLAIN_CHAR, 0, 0, 48, 24),
};

}  // namespace

// The index is not checked, so which must be below SAMPLE_COUNT. The reference stays good for the
// whole run. Copying the ICONBLK copies only its pointers, so the copy still shares the planes and
// the caption buffer with the template.
const ICONBLK& sample_icon(SampleIcon which) { return templates[size_t(which)]; }
