// RCS icon source: one-array files and data-and-mask files alike.
#include "formats/icon_readers.h"
#include "reader_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_reader(data, size, read_rcs_source);
}
