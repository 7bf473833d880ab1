// The VDI's fonts: the system font, read from a host bitmap font file, and
// the small font, our own, compiled into the program. Readers of the two
// bitmap font formats the VDI can take glyphs from check every count, offset
// and index a file gives before they use it; a font that fails a check is
// refused whole, with a few words saying which check failed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gem/vdi/vdi_internal.h"

namespace vdi {

// The largest font file read, before or after inflating: above every console
// and misc-fixed font of a Debian system (the largest are near 3 MB), and the
// bound on what a damaged .gz file can make us allocate.
constexpr size_t FONT_FILE_LIMIT = size_t(4) << 20;

// A Linux console font (PSF version 1 or 2), at most 16 x 16: the glyphs of
// Latin-1 codes 0-255, found through the font's Unicode table when it has one.
// out is changed only when the font is read; otherwise *why (when given) says
// what failed.
bool parse_psf(std::span<const uint8_t> data, Font& out, const char** why = nullptr);

// An X11 portable compiled font (PCF) with one-byte or Latin-1 encoding, cell
// at most 16 x 16: metrics, bitmaps, encodings and accelerator tables. out and
// why as for parse_psf.
bool parse_pcf(std::span<const uint8_t> data, Font& out, const char** why = nullptr);

// The host files the system font is read from, tried in order until one
// reads. Tests put files of their own in their place; the next workstation
// to open reads the font afresh.
struct FontFiles {
    std::vector<std::string> system;  // PSF, 8 x 16
};
const FontFiles& default_font_files();
void use_font_files(const FontFiles& files);

// The small font in GEM's 6 x 6 cell, of icon captions and drive letters:
// compiled at build time from its text source, gem/vdi/fonts/small_6x6.font.
extern const Font kSmallFont;

}  // namespace vdi
