// Icon source text as the Resource Construction Set writes it: three macro
// lines, then the data array and the mask array as hexadecimal words.
#include <cstring>

#include "documents/doc_store.h"
#include "formats/icon_readers.h"
#include "formats/rcs_lines.h"
#include "base/memory.h"

namespace {

// Reads the ceil(n / 4) lines of one array into `plane` (room for `words`
// words); values past n and past the plane are read and dropped, and values
// a short line does not give count as 0.
bool read_array(FILE* f, int16_t n, uint16_t* plane, int32_t words) {
    char line[RCS_LINE];
    for (int32_t w = 0; w < n; w += 4) {
        if (!rcs_read_line(f, line)) return false;
        uint16_t v[4];
        rcs_line_values(line, v);
        rcs_store_values(v, w, n, plane, words);
    }
    return true;
}

bool read_size_line(FILE* f, const char* prefix, size_t column, int16_t* out) {
    char line[RCS_LINE];
    return rcs_read_line(f, line) && rcs_size_line(line, prefix, column, out);
}

}  // namespace

FileFault read_rcs_icon(int16_t doc, FILE* f) {
    char line[RCS_LINE];
    int16_t w = 0, h = 0, n = 0;
    if (!rcs_read_line(f, line)) return FILE_FAILED;
    if (!read_size_line(f, "#define ICON_W ", RCS_SIZE_COLUMN, &w)) return FILE_FAILED;
    if (!read_size_line(f, "#define ICON_H ", RCS_SIZE_COLUMN, &h)) return FILE_FAILED;
    if (!read_size_line(f, "#define DATASIZE ", RCS_COUNT_COLUMN, &n)) return FILE_FAILED;

    if (!rcs_read_line(f, line)) return FILE_FAILED;
    char caption[RCS_LINE];
    rcs_caption(line, caption);

    // Sizes no icon can have end the load; a word count that disagrees with
    // the size is made up for: missing words are 0, surplus words dropped.
    const int32_t plane_bytes = doc_plane_bytes(w, h);
    if (n <= 0 || plane_bytes < 0) return FILE_FAILED;
    const int32_t words = plane_bytes / 2;
    ICONBLK ib = rcs_template(w, h, caption);

    const MemBlock<uint16_t> data(static_cast<uint16_t*>(mem_alloc(size_t(plane_bytes))));
    const MemBlock<uint16_t> mask(static_cast<uint16_t*>(mem_alloc(size_t(plane_bytes))));
    if (data == nullptr || mask == nullptr) return FILE_FAILED;
    std::memset(data.get(), 0, size_t(plane_bytes));
    std::memset(mask.get(), 0, size_t(plane_bytes));
    if (!read_array(f, n, data.get(), words)) return FILE_FAILED;
    bool declared = false;
    while (!declared && rcs_read_line(f, line)) declared = rcs_begins(line, RCS_DECLARATION);
    if (!declared || !read_array(f, n, mask.get(), words)) return FILE_FAILED;
    rcs_to_plane_bytes(data.get(), words);
    rcs_to_plane_bytes(mask.get(), words);
    ib.ib_pdata = reinterpret_cast<int16_t*>(data.get());
    ib.ib_pmask = reinterpret_cast<int16_t*>(mask.get());
    if (const FileFault added = store_fault(doc_add_icon(doc, &ib)); added != FILE_OK) return added;

    doc_win[doc].format = FMT_RCS;
    return FILE_OK;
}
