// Readers of the two bitmap font formats the VDI takes its glyphs from.
#pragma once
#include <cstdint>
#include <vector>

#include "gem/vdi/vdi_internal.h"

namespace vdi {

// A Linux console font (PSF version 1 or 2), at most 16 x 16: the glyphs of
// Latin-1 codes 0-255, found through the font's Unicode table when it has one.
bool parse_psf(const std::vector<uint8_t>& data, Font& out);

// An X11 portable compiled font (PCF) with one-byte or Latin-1 encoding, cell
// at most 16 x 16: metrics, bitmaps, encodings and accelerator tables.
bool parse_pcf(const std::vector<uint8_t>& data, Font& out);

}  // namespace vdi
