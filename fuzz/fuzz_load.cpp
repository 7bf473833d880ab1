// The whole of loading: the format probe picks the reader.
#include "formats/icon_file.h"
#include "reader_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = size ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : std::tmpfile();
    if (f == nullptr) return 0;
    load_icon_file("FUZZ.ICN", f);  // closes the stream; its window never opens here
    return 0;
}
