// One fuzz input parsed as a whole resource file, as rsrc_load hands it over.
#include <cstddef>
#include <cstdint>

#include "gem/aes/resource_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    aes::Resource res;
    (void)aes::parse_resource(data, size, res);
    return 0;
}
