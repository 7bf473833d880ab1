// Linux console fonts (PSF 1 and 2) as the VDI's system font. Every count and
// offset the header gives is checked against the file before it is used; a
// failed check refuses the whole font and says what failed.
#include <cstddef>

#include "gem/vdi/fonts.h"

namespace vdi {
namespace {

constexpr size_t PSF1_HEADER = 4, PSF2_HEADER = 32;
constexpr uint32_t MAX_GLYPHS = 65536;
constexpr uint32_t MAX_GLYPH_BYTES = 64;  // 16 rows of 16 pixels need 32
constexpr int MAX_CELL = 16;              // Font holds cells of at most 16 x 16

uint32_t le32(std::span<const uint8_t> d, size_t at) {
    return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 | uint32_t(d[at + 3]) << 24;
}

struct PsfLayout {
    size_t glyphs = 0, bytes_per_glyph = 0, first_glyph = 0, table = 0;
    int width = 0, height = 0;
    bool has_table = false, utf8 = false;
};

bool refuse(const char** why, const char* what) {
    if (why) *why = what;
    return false;
}

bool read_header(std::span<const uint8_t> d, PsfLayout& l, const char** why) {
    if (d.size() >= PSF1_HEADER && d[0] == 0x36 && d[1] == 0x04) {
        l.glyphs = (d[2] & 0x01) ? 512 : 256;
        l.bytes_per_glyph = d[3];
        l.first_glyph = PSF1_HEADER;
        l.width = 8;
        l.height = d[3];
        l.has_table = (d[2] & 0x06) != 0;
    } else if (d.size() >= PSF2_HEADER && d[0] == 0x72 && d[1] == 0xB5 && d[2] == 0x4A && d[3] == 0x86) {
        const uint32_t header = le32(d, 8), glyphs = le32(d, 16), bytes = le32(d, 20);
        const uint32_t height = le32(d, 24), width = le32(d, 28);
        if (header < PSF2_HEADER || header > d.size()) return refuse(why, "the header size is not inside the file");
        if (glyphs > MAX_GLYPHS) return refuse(why, "the header counts more glyphs than a console font has");
        if (bytes > MAX_GLYPH_BYTES) return refuse(why, "the header's glyph size is larger than 16 x 16 needs");
        if (height > uint32_t(MAX_CELL) || width > uint32_t(MAX_CELL))
            return refuse(why, "the glyphs are larger than 16 x 16");
        l.first_glyph = header;
        l.has_table = (le32(d, 12) & 1) != 0;
        l.glyphs = glyphs;
        l.bytes_per_glyph = bytes;
        l.height = int(height);
        l.width = int(width);
        l.utf8 = true;
    } else {
        return refuse(why, "not a console font");
    }
    if (l.width < 1 || l.width > MAX_CELL || l.height < 1 || l.height > MAX_CELL)
        return refuse(why, "the glyphs are not 1 to 16 pixels each way");
    const size_t row_bytes = size_t(l.width + 7) / 8;
    if (l.bytes_per_glyph < row_bytes * size_t(l.height))
        return refuse(why, "a glyph has fewer bytes than its rows need");
    // glyphs and bytes per glyph are small enough that their product cannot
    // overflow, even in 32 bits; the header lies inside the file.
    if (l.glyphs * l.bytes_per_glyph > d.size() - l.first_glyph)
        return refuse(why, "the glyphs run past the end of the file");
    l.table = l.first_glyph + l.glyphs * l.bytes_per_glyph;
    return true;
}

// One code point of a UTF-8 table entry starting at d[at], which the caller
// checked is inside the data; false when the data ends inside it.
bool next_utf8(std::span<const uint8_t> d, size_t& at, uint32_t& cp) {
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

// Latin-1 code -> glyph index, from the Unicode table (single code points
// only). A table cut short maps what it holds: the glyphs are all there.
void map_from_table(std::span<const uint8_t> d, const PsfLayout& l, int map[256]) {
    size_t at = l.table;
    for (size_t g = 0; g < l.glyphs && at < d.size(); ++g) {
        bool in_sequence = false;
        for (;;) {
            uint32_t cp;
            if (l.utf8) {
                if (at >= d.size()) return;
                if (d[at] == 0xFF) {
                    ++at;
                    break;
                }
                if (d[at] == 0xFE) {
                    in_sequence = true;
                    ++at;
                    continue;
                }
                if (!next_utf8(d, at, cp)) return;
            } else {
                if (d.size() - at < 2) return;
                cp = uint32_t(d[at]) | uint32_t(d[at + 1]) << 8;
                at += 2;
                if (cp == 0xFFFF) break;
                if (cp == 0xFFFE) {
                    in_sequence = true;
                    continue;
                }
            }
            if (!in_sequence && cp < 256 && map[cp] < 0) map[cp] = int(g);
        }
    }
}

}  // namespace

bool parse_psf(std::span<const uint8_t> data, Font& out, const char** why) {
    PsfLayout l;
    if (!read_header(data, l, why)) return false;
    int map[256];
    for (int c = 0; c < 256; ++c) map[c] = l.has_table ? -1 : (size_t(c) < l.glyphs ? c : -1);
    if (l.has_table) map_from_table(data, l, map);

    Font f;
    f.width = l.width;
    f.height = l.height;
    f.ascent = l.height * 3 / 4;  // the console fonts keep a quarter of the cell for descenders
    const size_t row_bytes = size_t(l.width + 7) / 8;
    for (int c = 0; c < 256; ++c) {
        if (map[c] < 0) continue;  // no glyph: the cell stays blank
        // map holds glyph numbers below l.glyphs only, and every glyph is inside the file.
        const size_t base = l.first_glyph + size_t(map[c]) * l.bytes_per_glyph;
        for (int r = 0; r < l.height; ++r) {
            const size_t at = base + size_t(r) * row_bytes;
            uint16_t bits = uint16_t(data[at] << 8);
            if (row_bytes > 1) bits = uint16_t(bits | data[at + 1]);
            f.rows[c][r] = bits;
        }
    }
    out = f;
    return true;
}

}  // namespace vdi
