// One fuzz input as a .gz font file: inflated with the font limit as the
// workstation inflates its fonts, then read as either kind of font.
#include <vector>

#include "gem/dos/dos.h"
#include "gem/vdi/fonts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> font_file;
    if (!dos_gunzip(data, size, vdi::FONT_FILE_LIMIT, font_file)) return 0;
    vdi::Font font;
    (void)vdi::parse_pcf(font_file, font);
    (void)vdi::parse_psf(font_file, font);
    return 0;
}
