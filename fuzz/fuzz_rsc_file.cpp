// The GEM resource file reader: sniff, plan and the icons added.
#include "formats/rsc_reader.h"
#include "reader_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_reader(data, size, read_rsc_file);
}
