// One fuzz input read as the system font's PSF file, already inflated.
#include "gem/vdi/fonts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vdi::Font font;
    (void)vdi::parse_psf(std::span<const uint8_t>(data, size), font);
    return 0;
}
