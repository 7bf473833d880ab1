// Icon source text holding one array only, as icon sources kept beside
// programs often are: the array is the icon's data plane and its mask too,
// so the icon shows every set pixel in its foreground colour, as it looks.
// Such files are often edited by hand, so they are read line by line as a
// person sees them: empty lines before the marker, conditional compilation
// around the macros and the array, and a declaration line of any length.
#include <cstdint>
#include <cstring>

#include "documents/doc_store.h"
#include "formats/icon_readers.h"
#include "formats/rcs_lines.h"
#include "base/memory.h"

namespace {

bool conditional_line(const char* line) {
    return rcs_begins(line, "#if") || rcs_begins(line, "#el") || rcs_begins(line, "#endif");
}

// The next line that is neither empty nor a conditional.
bool next_statement(FILE* f, char* line) {
    while (rcs_read_whole_line(f, line))
        if (!rcs_empty_line(line) && !conditional_line(line)) return true;
    return false;
}

bool macro_line(FILE* f, const char* prefix, size_t column, int16_t* out) {
    char line[RCS_LINE];
    return next_statement(f, line) && rcs_size_line(line, prefix, column, out);
}

// The marker, after empty lines only.
bool marker_line(FILE* f) {
    char line[RCS_LINE];
    while (rcs_read_whole_line(f, line))
        if (!rcs_empty_line(line)) return rcs_begins(line, RCS_MARK);
    return false;
}

// The ceil(n / 4) value lines, the first being the one that opens the array
// with "{": whatever stands between the declaration and it is passed over.
bool read_values(FILE* f, int16_t n, uint16_t* plane, int32_t words) {
    char line[RCS_LINE];
    do {
        if (!rcs_read_whole_line(f, line)) return false;
    } while (line[0] != '{');
    for (int32_t w = 0; w < n; w += 4) {
        if (w > 0 && !rcs_read_whole_line(f, line)) return false;
        uint16_t v[4];
        rcs_line_values(line, v);
        rcs_store_values(v, w, n, plane, words);
    }
    return true;
}

}  // namespace

int16_t rcs_array_count(FILE* f) {
    char line[RCS_LINE];
    int16_t arrays = 0;
    std::rewind(f);
    while (arrays < 2 && rcs_read_whole_line(f, line))
        if (rcs_begins(line, RCS_DECLARATION)) ++arrays;
    std::rewind(f);
    return arrays;
}

FileFault read_rcs_single_array(int16_t doc, FILE* f) {
    int16_t w = 0, h = 0, n = 0;
    if (!marker_line(f)) return FILE_FAILED;
    if (!macro_line(f, "#define ICON_W ", RCS_SIZE_COLUMN, &w)) return FILE_FAILED;
    if (!macro_line(f, "#define ICON_H ", RCS_SIZE_COLUMN, &h)) return FILE_FAILED;
    if (!macro_line(f, "#define DATASIZE ", RCS_COUNT_COLUMN, &n)) return FILE_FAILED;
    char line[RCS_LINE];
    if (!next_statement(f, line) || !rcs_begins(line, RCS_DECLARATION)) return FILE_FAILED;
    char caption[RCS_LINE];
    rcs_caption(line, caption);

    // The same size rules as for data-and-mask files.
    const int32_t plane_bytes = doc_plane_bytes(w, h);
    if (n <= 0 || plane_bytes < 0) return FILE_FAILED;
    const int32_t words = plane_bytes / 2;

    const MemBlock<uint16_t> data(static_cast<uint16_t*>(mem_alloc(size_t(plane_bytes))));
    if (data == nullptr) return FILE_FAILED;
    std::memset(data.get(), 0, size_t(plane_bytes));
    if (!read_values(f, n, data.get(), words)) return FILE_FAILED;
    rcs_to_plane_bytes(data.get(), words);
    ICONBLK ib = rcs_template(w, h, caption);
    ib.ib_pdata = reinterpret_cast<int16_t*>(data.get());
    ib.ib_pmask = reinterpret_cast<int16_t*>(data.get());
    if (const FileFault added = store_fault(doc_add_icon(doc, &ib)); added != FILE_OK) return added;
    doc_win[doc].format = FMT_RCS;
    return FILE_OK;
}

namespace {
// Whether the declaration names a mask array: "..._mask[DATASIZE]", as
// TAMBEX names them, or any name ending in "mask" whatever its case.
bool mask_array(const char* line) {
    const char* end = std::strchr(line, '[');
    if (end == nullptr) return false;
    const size_t n = size_t(end - line);
    if (n < 4) return false;
    static const char tail[] = "mask";
    for (size_t i = 0; i < 4; ++i) {
        const char c = line[n - 4 + i];
        if (c != tail[i] && c != char(tail[i] - 'a' + 'A')) return false;
    }
    return true;
}

// The icons after the arrays the reader took: every further array that is
// not a mask is one. A file TAMBEX wrote with several icons holds one or two
// arrays an icon; a single icon's source holds no further array.
int16_t icons_beyond(FILE* f, int16_t arrays_read) {
    char line[RCS_LINE];
    std::rewind(f);
    int16_t arrays = 0, beyond = 0;
    while (rcs_read_whole_line(f, line)) {
        if (!rcs_begins(line, RCS_DECLARATION)) continue;
        if (++arrays > arrays_read && !mask_array(line) && beyond < INT16_MAX) ++beyond;
    }
    std::rewind(f);
    return beyond;
}
}  // namespace

FileFault read_rcs_counting(int16_t doc, FILE* f, SkippedImages* skipped) {
    // Data-and-mask files keep the reader they have always had.
    const bool single = rcs_array_count(f) == 1;
    const FileFault read = single ? read_rcs_single_array(doc, f) : read_rcs_icon(doc, f);
    if (read != FILE_OK) return read;
    // An icon source holds one icon: further ones are left out, and said so,
    // and saving over the file asks first, as it would lose them.
    const int16_t beyond = icons_beyond(f, single ? 1 : 2);
    if (beyond > 0) {
        if (skipped != nullptr) skipped->by_reason[SKIP_BEYOND] = beyond;
        doc_win[doc].file_losses.unread = beyond;
    }
    return FILE_OK;
}

FileFault read_rcs_source(int16_t doc, FILE* f) { return read_rcs_counting(doc, f, nullptr); }
