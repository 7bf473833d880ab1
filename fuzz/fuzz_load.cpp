// The whole of loading: the format probe picks the reader.
#include "documents/doc_store.h"
#include "formats/load_icon_file.h"
#include "reader_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = size ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : std::tmpfile();
    if (f == nullptr) return 0;
    load_icon_file("FUZZ.ICN", f);  // closes the stream; its window never opens here
    // A load that succeeds keeps its slot: give it back, or after eight inputs
    // every later one would stop at the full document table.
    for (int16_t doc = 0; doc < MAX_DOCS; ++doc) doc_free(doc);
    return 0;
}
