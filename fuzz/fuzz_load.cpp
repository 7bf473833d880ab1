// The whole of reading a file as a load does it: the format probe picks the
// reader, the file goes into a document of its own, and the store's check
// follows. No window is ever asked for.
#include "documents/doc_store.h"
#include "formats/read_icon_file.h"
#include "formats/validate_doc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = size ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : std::tmpfile();
    if (f == nullptr) return 0;
    int16_t doc = -1;
    IconFileKind kind = IconFileKind::DESKTOP;
    // A failed read leaves no document; a good one gives its slot back, or
    // after eight inputs every later one would stop at the full table.
    if (read_new_doc(f, &doc, &kind) == FILE_OK) {
        validate_doc(doc, read_icon_label(kind));
        doc_free(doc);
    }
    std::fclose(f);
    return 0;
}
