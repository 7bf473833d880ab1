// Icon source text as the Resource Construction Set writes it: three macro
// lines, then the data array and the mask array as hexadecimal words.
#include <cstring>

#include "documents/doc_store.h"
#include "formats/icon_readers.h"
#include "shell/memory.h"

namespace {

// A bounded line read: at most 49 characters, line end included.
constexpr int RCS_LINE = 50;
// Where the number starts behind "#define ICON_W 0x" and "#define DATASIZE 0x".
constexpr size_t SIZE_COLUMN = 18;
constexpr size_t COUNT_COLUMN = 20;
constexpr size_t CAPTION_COLUMN = 6;
constexpr size_t VALUES_COLUMN = 2;

bool read_line(FILE* f, char* line) { return std::fgets(line, RCS_LINE, f) != nullptr; }

// The text from column `col` on; a line that ends before it gives "".
const char* from_column(const char* line, size_t col) {
    return std::strlen(line) > col ? line + col : "";
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hex digits gathered into 16 bits; their number goes to *digits.
uint16_t hex_digits(const char*& p, int* digits) {
    uint16_t v = 0;
    int n = 0;
    for (int d; (d = hex_digit(*p)) >= 0; ++p, ++n) v = uint16_t(v * 16 + d);
    *digits = n;
    return v;
}

// Leading blanks, an optional sign, then hex digits gathered into 16 bits.
int16_t parse_hex(const char*& p) {
    while (is_space(*p)) ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    int digits = 0;
    const uint16_t v = hex_digits(p, &digits);
    return int16_t(negative ? uint16_t(0u - v) : v);
}

// One %x conversion: blanks, an optional sign, an optional 0x of its own,
// then at least one hex digit right behind them.
bool scan_hex(const char*& p, uint16_t* out) {
    while (is_space(*p)) ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && hex_digit(p[2]) >= 0) p += 2;
    int digits = 0;
    const uint16_t v = hex_digits(p, &digits);
    if (digits == 0) return false;
    *out = negative ? uint16_t(0u - v) : v;
    return true;
}

// "0x%x, 0x%x, 0x%x, 0x%x": the values matched, from the first, until the
// text stops fitting the pattern; positions not matched keep what v held.
void scan_values(const char* p, uint16_t v[4]) {
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (*p++ != ',') return;
            while (is_space(*p)) ++p;
        }
        if (p[0] != '0' || p[1] != 'x') return;
        p += 2;
        uint16_t value = 0;
        if (!scan_hex(p, &value)) return;
        v[i] = value;
    }
}

// Reads the ceil(n / 4) lines of one array into `plane` (room for `words`
// words); values past n and past the plane are read and dropped, and values
// a short line does not give count as 0.
bool read_array(FILE* f, int16_t n, uint16_t* plane, int32_t words) {
    char line[RCS_LINE];
    for (int32_t w = 0; w < n; w += 4) {
        if (!read_line(f, line)) return false;
        uint16_t v[4] = {0, 0, 0, 0};  // a short line gives 0 for the rest
        scan_values(from_column(line, VALUES_COLUMN), v);
        for (int32_t j = 0; j < 4; ++j)
            if (w + j < n && w + j < words) plane[w + j] = v[j];
    }
    return true;
}

bool read_size_line(FILE* f, const char* prefix, size_t column, int16_t* out) {
    char line[RCS_LINE];
    if (!read_line(f, line)) return false;
    if (std::strncmp(line, prefix, std::strlen(prefix)) != 0) return false;
    const char* p = from_column(line, column);
    *out = parse_hex(p);
    return true;
}

// Plane words are kept as the standard form keeps them: low byte first.
void to_plane_bytes(uint16_t* plane, int32_t words) {
    auto* b = reinterpret_cast<uint8_t*>(plane);
    for (int32_t i = 0; i < words; ++i) {
        const uint16_t v = plane[i];
        b[2 * i] = uint8_t(v & 0xFF);
        b[2 * i + 1] = uint8_t(v >> 8);
    }
}

}  // namespace

int16_t read_rcs_icon(int16_t doc, FILE* f) {
    char line[RCS_LINE];
    int16_t w = 0, h = 0, n = 0;
    if (!read_line(f, line)) return -1;
    if (!read_size_line(f, "#define ICON_W ", SIZE_COLUMN, &w)) return -1;
    if (!read_size_line(f, "#define ICON_H ", SIZE_COLUMN, &h)) return -1;
    if (!read_size_line(f, "#define DATASIZE ", COUNT_COLUMN, &n)) return -1;

    if (!read_line(f, line)) return -1;
    char caption[RCS_LINE];
    if (char* bracket = std::strchr(line, '[')) *bracket = '\0';
    std::snprintf(caption, sizeof caption, "%s", from_column(line, CAPTION_COLUMN));

    // Sizes no icon can have end the load; a word count that disagrees with
    // the size is made up for: missing words are 0, surplus words dropped.
    const int32_t plane_bytes = doc_plane_bytes(w, h);
    if (n <= 0 || plane_bytes < 0) return -1;
    const int32_t words = plane_bytes / 2;

    ICONBLK ib{};
    ib.ib_ptext = caption;
    ib.ib_char = 0x1000;
    ib.ib_xicon = int16_t(39 - w / 2);
    ib.ib_yicon = int16_t(h - 9);
    ib.ib_wicon = w;
    ib.ib_hicon = h;
    ib.ib_xtext = int16_t(w / 4 - 8);
    ib.ib_ytext = h;
    ib.ib_wtext = 72;
    ib.ib_htext = 10;

    auto* data = static_cast<uint16_t*>(mem_alloc(size_t(plane_bytes)));
    auto* mask = static_cast<uint16_t*>(mem_alloc(size_t(plane_bytes)));
    int16_t result = -1;
    if (data != nullptr && mask != nullptr) {
        std::memset(data, 0, size_t(plane_bytes));
        std::memset(mask, 0, size_t(plane_bytes));
        bool ok = read_array(f, n, data, words);
        if (ok) {
            ok = false;
            while (read_line(f, line)) {
                if (std::strncmp(line, "UWORD ", 6) == 0) {
                    ok = true;
                    break;
                }
            }
        }
        if (ok) ok = read_array(f, n, mask, words);
        if (ok) {
            to_plane_bytes(data, words);
            to_plane_bytes(mask, words);
            ib.ib_pdata = reinterpret_cast<int16_t*>(data);
            ib.ib_pmask = reinterpret_cast<int16_t*>(mask);
            result = doc_add_icon(doc, &ib);
        }
    }
    if (data) mem_free(data);
    if (mask) mem_free(mask);
    if (result != 0) return -1;

    doc_win[doc].format = FMT_RCS;
    return 0;
}
