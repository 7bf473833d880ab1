// Host names are UTF-8 bytes; the screen fonts hold the Latin-1 characters.
// A name is shown character by character in the font's own glyph where there
// is one, and the file is always reached under its bytes as they are.
#include <cstdint>
#include <string>
#include <vector>

#include "gem/dos/dos.h"

namespace {

constexpr char STAND_IN = '?';

// The length of the well-formed UTF-8 sequence at s[i] and its code point,
// or 0 when the bytes there do not form one (overlong forms and surrogates
// included, as they name no character).
size_t decode(const std::string& s, size_t i, uint32_t& cp) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    size_t n = 0;
    uint32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        n = 2, min = 0x80, cp = b0 & 0x1Fu;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3, min = 0x800, cp = b0 & 0x0Fu;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4, min = 0x10000, cp = b0 & 0x07u;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3Fu);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// The glyph of a character: printable ASCII and Latin-1 are the font's own;
// control characters and everything beyond Latin-1 get the stand-in.
char glyph_of(uint32_t cp) {
    if ((cp >= 0x20 && cp < 0x7F) || (cp >= 0xA0 && cp <= 0xFF)) return char(cp);
    return STAND_IN;
}

}  // namespace

std::vector<DosNameChar> dos_name_chars(const std::string& host) {
    std::vector<DosNameChar> out;
    out.reserve(host.size());
    for (size_t i = 0; i < host.size();) {
        uint32_t cp = 0;
        size_t n = decode(host, i, cp);
        // A byte that belongs to no character is one unknown character.
        const char glyph = n == 0 ? STAND_IN : glyph_of(cp);
        if (n == 0) n = 1;
        out.push_back({host.substr(i, n), glyph});
        i += n;
    }
    return out;
}

std::string dos_shown_name(const std::string& host) {
    std::string out;
    out.reserve(host.size());
    for (const DosNameChar& c : dos_name_chars(host)) out += c.shown;
    return out;
}

std::string dos_typed_char(uint8_t ch) {
    if (ch >= 0x20 && ch < 0x7F) return std::string(1, char(ch));
    if (ch >= 0xA0) return {char(0xC0 | (ch >> 6)), char(0x80 | (ch & 0x3F))};
    return {};
}
