// The icon file readers. Each fills the document it is given, from the
// stream at its start, and returns FILE_OK, or the fault that made it stop
// (the caller then releases the document and tells the user). None closes
// the stream, and none shows anything.
#pragma once
#include <cstdint>
#include <cstdio>

#include "formats/file_fault.h"
#include "formats/skipped_images.h"
#include "gem/gem.h"

FileFault read_desktop_icons(int16_t doc, FILE* f);
FileFault read_rcs_icon(int16_t doc, FILE* f);
FileFault read_ico_file(int16_t doc, FILE* f);
// The same, counting the images it leaves out in *skipped when that is not null.
FileFault read_ico_images(int16_t doc, FILE* f, SkippedImages* skipped);
// A PNG file as a collection of one icon, by the pixel rule of pictures
// (rgba_to_icon); refused when the store cannot hold its size.
FileFault read_png_icon(int16_t doc, FILE* f);

// ---- RCS icon source: a file holding one array is read by
// read_rcs_single_array (that array is both planes), any other by read_rcs_icon.
// The icons a file written with several holds after its first are counted
// in *skipped (when not null) and as the file's unread images.
FileFault read_rcs_counting(int16_t doc, FILE* f, SkippedImages* skipped);
FileFault read_rcs_source(int16_t doc, FILE* f);
FileFault read_rcs_single_array(int16_t doc, FILE* f);
// Lines that declare an array ("UWORD "), counted up to 2. The stream is rewound.
int16_t rcs_array_count(FILE* f);

// ---- Windows ICO images: 2-colour images bit for bit; 16-colour, 256-colour
// and true-colour images, and images stored as PNG, by ordered dithering of
// each pixel's lightness against an 8 x 8 threshold table.

// Bitmap information header and palette in front of an image's bitmaps.
constexpr int ICO_INFO_BYTES = 40;
constexpr int ICO_MONO_HEAD = ICO_INFO_BYTES + 2 * 4;
constexpr int ICO_16_HEAD = ICO_INFO_BYTES + 16 * 4;

// Result of the image converter when the image is not one this program can
// show (see SkipReason): the image is skipped.
constexpr int16_t ICO_SKIP = 1;

extern const uint16_t dither_matrix[8][8];

// 1 when a pixel of palette index `index` at plane row y and column `column`
// is set in the data plane. `head` is the image header with its 16 colours.
int16_t dither_bit(const uint8_t* head, int16_t index, int16_t y, int16_t column);

// Convert the image at the stream's position, a bitmap or a PNG, into the
// template's two planes (standard form, allocated here; the caller frees them
// after doc_add_icon). ib_wicon and ib_hicon must hold the directory entry's
// size, which the image must repeat. The depth comes from the image's own
// header; listed_bits, the directory entry's, stands in only for a header
// that gives none (0 for none). 0; ICO_SKIP with the reason in *why; or -1
// when the stream fails or memory runs out. Nothing stays allocated unless
// the result is 0. *coloured, when given, is set to whether the image had
// more than the two colours the planes keep (any depth above 1 bit, any PNG).
int16_t read_ico_image(FILE* f, ICONBLK* ib, int32_t listed_bits, SkipReason* why, bool* coloured = nullptr);
