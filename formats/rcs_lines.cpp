// Line rules of icon source text: macro lines, the declaration, value lines.
#include "formats/rcs_lines.h"

#include <cstring>

namespace {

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

// The text from column `col` on; a line that ends before it gives "".
const char* from_column(const char* line, size_t col) { return std::strlen(line) > col ? line + col : ""; }

}  // namespace

bool rcs_read_line(FILE* f, char* line) { return std::fgets(line, RCS_LINE, f) != nullptr; }

bool rcs_read_whole_line(FILE* f, char* line) {
    // A NUL inside the line ends its text early, so the line end is looked
    // for in all that was read: the cleared buffer holds nothing else.
    std::memset(line, 0, RCS_LINE);
    if (!rcs_read_line(f, line)) return false;
    if (std::memchr(line, '\n', RCS_LINE - 1) != nullptr) return true;
    // The line goes on past what was read: the rest of it is passed over.
    for (int c; (c = std::fgetc(f)) != EOF && c != '\n';) {}
    return true;
}

bool rcs_begins(const char* line, const char* prefix) { return std::strncmp(line, prefix, std::strlen(prefix)) == 0; }

bool rcs_empty_line(const char* line) { return std::strcmp(line, "\n") == 0 || std::strcmp(line, "\r\n") == 0; }

bool rcs_marked(FILE* f) {
    char line[RCS_LINE];
    bool marked = false;
    std::rewind(f);
    while (rcs_read_line(f, line)) {
        if (rcs_empty_line(line)) continue;
        marked = rcs_begins(line, RCS_MARK);
        break;
    }
    std::rewind(f);
    return marked;
}

bool rcs_size_line(const char* line, const char* prefix, size_t column, int16_t* out) {
    if (!rcs_begins(line, prefix)) return false;
    // A C hex number behind the prefix is read whole where it stands, so that
    // a number of 0x1000 or more keeps its first digit.
    const char* p = line + std::strlen(prefix);
    while (*p == ' ' || *p == '\t') ++p;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && hex_digit(p[2]) >= 0) {
        p += 2;
        int digits = 0;
        *out = int16_t(hex_digits(p, &digits));
        return true;
    }
    // Anything else reads from the writer's column, as it always has.
    p = from_column(line, column);
    *out = parse_hex(p);
    return true;
}

void rcs_caption(char* line, char* caption) {
    if (char* bracket = std::strchr(line, '[')) *bracket = '\0';
    std::snprintf(caption, RCS_LINE, "%s", from_column(line, RCS_CAPTION_COLUMN));
}

void rcs_line_values(const char* line, uint16_t v[4]) {
    for (int i = 0; i < 4; ++i) v[i] = 0;
    const char* p = from_column(line, RCS_VALUES_COLUMN);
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

void rcs_store_values(const uint16_t v[4], int32_t w, int32_t n, uint16_t* plane, int32_t words) {
    for (int32_t j = 0; j < 4; ++j)
        if (w + j < n && w + j < words) plane[w + j] = v[j];
}

void rcs_to_plane_bytes(uint16_t* plane, int32_t words) {
    auto* b = reinterpret_cast<uint8_t*>(plane);
    for (int32_t i = 0; i < words; ++i) {
        const uint16_t v = plane[i];
        b[2 * i] = uint8_t(v & 0xFF);
        b[2 * i + 1] = uint8_t(v >> 8);
    }
}

ICONBLK rcs_template(int16_t w, int16_t h, char* caption) {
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
    return ib;
}
