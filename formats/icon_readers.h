// The icon file readers. Each fills the document it is given, from the
// stream at its start, and returns FILE_OK, or the fault that made it stop
// (the caller then releases the document and tells the user). None closes
// the stream, and none shows anything.
#pragma once
#include <cstdint>
#include <cstdio>

#include "formats/file_fault.h"
#include "gem/gem.h"

FileFault read_desktop_icons(int16_t doc, FILE* f);
FileFault read_rcs_icon(int16_t doc, FILE* f);
FileFault read_ico_file(int16_t doc, FILE* f);

// ---- RCS icon source: a file holding one array is read by
// read_rcs_single_array (that array is both planes), any other by read_rcs_icon.
FileFault read_rcs_source(int16_t doc, FILE* f);
FileFault read_rcs_single_array(int16_t doc, FILE* f);
// Lines that declare an array ("UWORD "), counted up to 2. The stream is rewound.
int16_t rcs_array_count(FILE* f);

// ---- Windows ICO images: 2-colour images bit for bit, 16-colour images by
// ordered dithering against an 8 x 8 threshold table.

// Bitmap information header and palette in front of an image's bitmaps.
constexpr int ICO_INFO_BYTES = 40;
constexpr int ICO_MONO_HEAD = ICO_INFO_BYTES + 2 * 4;
constexpr int ICO_16_HEAD = ICO_INFO_BYTES + 16 * 4;

// Result of the image converters when the image is not one this program can
// show (its header disagrees with its directory entry): the image is skipped.
constexpr int16_t ICO_SKIP = 1;

extern const uint16_t dither_matrix[8][8];

// 1 when a pixel of palette index `index` at plane row y and column `column`
// is set in the data plane. `head` is the image header with its 16 colours.
int16_t dither_bit(const uint8_t* head, int16_t index, int16_t y, int16_t column);

// Convert the image at the stream's position into the template's two planes
// (standard form, allocated here; the caller frees them after doc_add_icon).
// ib_wicon and ib_hicon must hold the directory entry's size, which the image
// header must repeat. 0, ICO_SKIP, or -1 when the header cannot be read or
// memory runs out; nothing stays allocated unless the result is 0.
int16_t read_ico_mono(FILE* f, ICONBLK* ib);
int16_t read_ico_16colour(FILE* f, ICONBLK* ib);
