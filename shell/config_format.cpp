// The configuration file's lines: what they set when read, and how they are written.
#include "shell/config_format.h"

#include <cctype>
#include <cstring>

#include "base/display_settings.h"

namespace {

const char* const SHADE_EDIT = "TAMBEX.Shade.Edit.";
const char* const COLOUR_EDIT = "TAMBEX.Colour.Edit.";
const char* const SHADE_WINDOW = "TAMBEX.Shade.Window.0";
const char* const COLOUR_WINDOW = "TAMBEX.Colour.Window.0";
constexpr int EDIT_SETTINGS = 4;

// The line begins with key, letters compared without regard to case.
bool starts_with(const char* line, const char* key) {
    for (; *key; ++line, ++key)
        if (std::tolower(static_cast<unsigned char>(*line)) != std::tolower(static_cast<unsigned char>(*key)))
            return false;
    return true;
}

// The decimal index after a key: blanks, then digits up to the first other
// character (none read as 0). Large numbers stop growing once they are out of range.
int edit_index(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    int n = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if (n <= EDIT_SETTINGS) n = n * 10 + (*p - '0');
    return n;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void set_edit(int16_t* settings, const char* line, size_t key_len) {
    const int k = edit_index(line + key_len);
    if (k < EDIT_SETTINGS) settings[k] = config_value(line);
}

}  // namespace

int16_t config_value(const char* line) {
    const char* p = std::strchr(line, ':');
    if (p == nullptr) return 0;
    ++p;
    // The blank the writer puts after the colon, whatever it is; a colon that
    // ends the line leaves nothing to read.
    if (*p == '\0') return 0;
    ++p;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    uint16_t v = 0;  // a 16-bit word: higher digits shift out
    for (int d; (d = hex_digit(*p)) >= 0; ++p) v = uint16_t(v * 16 + d);
    if (negative) v = uint16_t(-v);
    return int16_t(v);
}

void config_read_line(const char* line) {
    if (starts_with(line, SHADE_EDIT)) set_edit(edit_shade, line, std::strlen(SHADE_EDIT));
    else if (starts_with(line, COLOUR_EDIT)) set_edit(edit_colour, line, std::strlen(COLOUR_EDIT));
    else if (starts_with(line, SHADE_WINDOW)) window_shade = config_value(line);
    else if (starts_with(line, COLOUR_WINDOW)) window_colour = config_value(line);
}

void config_read_stream(FILE* f) {
    char line[CONFIG_LINE_MAX + 1];
    while (std::fgets(line, sizeof line, f) != nullptr) config_read_line(line);
}

int16_t config_write_stream(FILE* f) {
    // Values go out as the 16-bit words they are: four digits, whatever was read.
    const auto word = [](int16_t v) { return unsigned(uint16_t(v)); };
    for (int k = 0; k < EDIT_SETTINGS; ++k) std::fprintf(f, "TAMBEX.Colour.Edit.%d: %04x\n", k, word(edit_colour[k]));
    for (int k = 0; k < EDIT_SETTINGS; ++k) std::fprintf(f, "TAMBEX.Shade.Edit.%d: %04x\n", k, word(edit_shade[k]));
    std::fprintf(f, "TAMBEX.Colour.Window.0: %04x\n", word(window_colour));
    std::fprintf(f, "TAMBEX.Shade.Window.0: %04x\n", word(window_shade));
    return std::ferror(f) ? int16_t(-1) : int16_t(0);
}
