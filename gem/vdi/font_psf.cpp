// Linux console fonts (PSF 1 and 2) as the VDI's system font.
#include <cstddef>

#include "gem/vdi/fonts.h"

namespace vdi {
namespace {

uint32_t le32(const std::vector<uint8_t>& d, size_t at) {
    return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 | uint32_t(d[at + 3]) << 24;
}

struct PsfLayout {
    size_t glyphs = 0, bytes_per_glyph = 0, first_glyph = 0, table = 0;
    int width = 0, height = 0;
    bool has_table = false, utf8 = false;
};

bool read_header(const std::vector<uint8_t>& d, PsfLayout& l) {
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
        l.glyphs = (d[2] & 0x01) ? 512 : 256;
        l.bytes_per_glyph = d[3];
        l.first_glyph = 4;
        l.width = 8;
        l.height = d[3];
        l.has_table = (d[2] & 0x06) != 0;
    } else if (d.size() >= 32 && d[0] == 0x72 && d[1] == 0xB5 && d[2] == 0x4A && d[3] == 0x86) {
        l.first_glyph = le32(d, 8);
        l.has_table = (le32(d, 12) & 1) != 0;
        l.glyphs = le32(d, 16);
        l.bytes_per_glyph = le32(d, 20);
        l.height = int(le32(d, 24) & 0xFFFF);
        l.width = int(le32(d, 28) & 0xFFFF);
        l.utf8 = true;
        if (le32(d, 24) > 16 || le32(d, 28) > 16 || l.glyphs > 65536 || l.bytes_per_glyph > 64) return false;
    } else {
        return false;  // not a console font
    }
    if (l.width < 1 || l.width > 16 || l.height < 1 || l.height > 16) return false;
    const size_t row_bytes = size_t(l.width + 7) / 8;
    if (l.bytes_per_glyph < row_bytes * size_t(l.height)) return false;
    l.table = l.first_glyph + l.glyphs * l.bytes_per_glyph;
    return l.table <= d.size();  // every glyph is inside the file
}

// One code point of a UTF-8 table entry; false at the end of the data.
bool next_utf8(const std::vector<uint8_t>& d, size_t& at, uint32_t& cp) {
    const uint8_t b = d[at];
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    cp = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : extra == 1 ? b & 0x1Fu : b;
    ++at;
    for (; extra > 0; --extra, ++at) {
        if (at >= d.size()) return false;
        cp = cp << 6 | (d[at] & 0x3Fu);
    }
    return true;
}

// Latin-1 code -> glyph index, from the Unicode table (single code points only).
void map_from_table(const std::vector<uint8_t>& d, const PsfLayout& l, int map[256]) {
    size_t at = l.table;
    for (size_t g = 0; g < l.glyphs && at < d.size(); ++g) {
        bool in_sequence = false;
        for (;;) {
            uint32_t cp;
            if (l.utf8) {
                if (at >= d.size()) return;
                if (d[at] == 0xFF) { ++at; break; }
                if (d[at] == 0xFE) { in_sequence = true; ++at; continue; }
                if (!next_utf8(d, at, cp)) return;
            } else {
                if (at + 2 > d.size()) return;
                cp = uint32_t(d[at]) | uint32_t(d[at + 1]) << 8;
                at += 2;
                if (cp == 0xFFFF) break;
                if (cp == 0xFFFE) { in_sequence = true; continue; }
            }
            if (!in_sequence && cp < 256 && map[cp] < 0) map[cp] = int(g);
        }
    }
}

}  // namespace

bool parse_psf(const std::vector<uint8_t>& data, Font& out) {
    PsfLayout l;
    if (!read_header(data, l)) return false;
    int map[256];
    for (int c = 0; c < 256; ++c) map[c] = l.has_table ? -1 : (size_t(c) < l.glyphs ? c : -1);
    if (l.has_table) map_from_table(data, l, map);

    out = Font{};
    out.width = l.width;
    out.height = l.height;
    out.ascent = l.height * 3 / 4;  // the console fonts keep a quarter of the cell for descenders
    const size_t row_bytes = size_t(l.width + 7) / 8;
    for (int c = 0; c < 256; ++c) {
        if (map[c] < 0) continue;  // no glyph: the cell stays blank
        const size_t base = l.first_glyph + size_t(map[c]) * l.bytes_per_glyph;
        for (int r = 0; r < l.height; ++r) {
            const size_t at = base + size_t(r) * row_bytes;
            uint16_t bits = uint16_t(data[at] << 8);
            if (row_bytes > 1) bits = uint16_t(bits | data[at + 1]);
            out.rows[c][r] = bits;
        }
    }
    return true;
}

}  // namespace vdi
