// One fuzz input read as the small font's PCF file, already inflated.
#include "gem/vdi/fonts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vdi::Font font;
    (void)vdi::parse_pcf(std::span<const uint8_t>(data, size), font);
    return 0;
}
