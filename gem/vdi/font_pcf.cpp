// X11 portable compiled fonts (PCF) as the VDI's small font. Every count,
// offset and index the file gives is checked before it is used; a failed check
// refuses the whole font and says what failed.
#include <cstddef>

#include "gem/vdi/fonts.h"

namespace vdi {
namespace {

enum : uint32_t {
    PCF_ACCELERATORS = 1u << 1,
    PCF_METRICS = 1u << 2,
    PCF_BITMAPS = 1u << 3,
    PCF_BDF_ENCODINGS = 1u << 5,
    PCF_BDF_ACCELERATORS = 1u << 8,
};
constexpr uint32_t PCF_BYTE_MSB = 1u << 2;
constexpr uint32_t PCF_BIT_MSB = 1u << 3;
constexpr uint32_t PCF_COMPRESSED_METRICS = 0x100;

constexpr uint32_t MAX_TABLES = 64;     // a font has 9 kinds of table
constexpr uint32_t MAX_GLYPHS = 65536;  // glyph indices of the encodings are 16-bit
constexpr size_t TOC_ENTRY_BYTES = 16;
constexpr size_t METRIC_BYTES = 12, COMPRESSED_METRIC_BYTES = 5;
constexpr uint32_t NO_GLYPH = 0xFFFF;  // an encoding entry without a glyph
constexpr int MAX_CELL = 16;           // Font holds cells of at most 16 x 16

// The first failed check of one font; later ones add nothing.
struct Refusal {
    const char* why = nullptr;
    bool operator()(const char* what) {
        if (why == nullptr) why = what;
        return false;
    }
};

// Reads in the byte order of one table, never past the end of the file; `ok`
// turns false at the first read that would be.
struct Reader {
    std::span<const uint8_t> d;
    size_t at = 0;
    bool msb = false;
    bool ok = true;

    size_t left() const { return at <= d.size() ? d.size() - at : 0; }
    bool have(size_t n) {
        if (!ok || n > left()) ok = false;
        return ok;
    }
    uint8_t u8() { return have(1) ? d[at++] : 0; }
    uint32_t u16() {
        if (!have(2)) return 0;
        const uint32_t v = msb ? (uint32_t(d[at]) << 8 | d[at + 1]) : (uint32_t(d[at + 1]) << 8 | d[at]);
        at += 2;
        return v;
    }
    int32_t i16() { return int16_t(uint16_t(u16())); }
    uint32_t u32() {
        if (!have(4)) return 0;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t(d[at + size_t(i)]) << (msb ? 8 * (3 - i) : 8 * i);
        at += 4;
        return v;
    }
    int32_t i32() { return int32_t(u32()); }
    // The format word of a table is always little-endian; it sets the order of the rest.
    uint32_t start_table(size_t offset) {
        at = offset;
        msb = false;
        const uint32_t format = u32();
        msb = (format & PCF_BYTE_MSB) != 0;
        return format;
    }
};

struct Metric {
    int lsb = 0, rsb = 0, width = 0, ascent = 0, descent = 0;
};

struct Tables {
    size_t metrics = 0, bitmaps = 0, encodings = 0, accel = 0;
    bool has_metrics = false, has_bitmaps = false, has_encodings = false, has_accel = false;
};

bool read_toc(Reader& r, Tables& t, Refusal& no) {
    r.at = 0;
    if (r.u8() != 1 || r.u8() != 'f' || r.u8() != 'c' || r.u8() != 'p') return no("not a PCF file");
    const uint32_t count = r.u32();
    if (!r.ok) return no("the table of contents is cut short");
    if (count > MAX_TABLES) return no("the table of contents counts more tables than a font has");
    if (size_t(count) * TOC_ENTRY_BYTES > r.left()) return no("the table of contents is cut short");
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t type = r.u32();
        r.u32();  // format, repeated at the table itself
        // The size is not held against the file: bdftopcf writes the BDF
        // accelerators' size larger than what it writes of them. Each table's
        // reads stop at the end of the file instead.
        r.u32();
        const uint32_t offset = r.u32();
        if (offset > r.d.size()) return no("a table starts past the end of the file");
        if (type == PCF_METRICS) {
            t.metrics = offset;
            t.has_metrics = true;
        }
        if (type == PCF_BITMAPS) {
            t.bitmaps = offset;
            t.has_bitmaps = true;
        }
        if (type == PCF_BDF_ENCODINGS) {
            t.encodings = offset;
            t.has_encodings = true;
        }
        // The BDF accelerators are the more exact ones; take them over the others.
        if (type == PCF_BDF_ACCELERATORS || (type == PCF_ACCELERATORS && !t.has_accel)) {
            t.accel = offset;
            t.has_accel = true;
        }
    }
    if (!t.has_metrics || !t.has_bitmaps || !t.has_encodings || !t.has_accel)
        return no("a metrics, bitmaps, encodings or accelerators table is missing");
    return true;
}

Metric read_metric(Reader& r, bool compressed) {
    Metric m;
    if (compressed) {
        m.lsb = int(r.u8()) - 0x80;
        m.rsb = int(r.u8()) - 0x80;
        m.width = int(r.u8()) - 0x80;
        m.ascent = int(r.u8()) - 0x80;
        m.descent = int(r.u8()) - 0x80;
    } else {
        m.lsb = r.i16();
        m.rsb = r.i16();
        m.width = r.i16();
        m.ascent = r.i16();
        m.descent = r.i16();
        r.u16();  // attributes
    }
    return m;
}

bool read_metrics(Reader& r, size_t offset, std::vector<Metric>& out, Refusal& no) {
    const uint32_t format = r.start_table(offset);
    const bool compressed = (format & 0xFFFFFF00u) == PCF_COMPRESSED_METRICS;
    const uint32_t count = compressed ? r.u16() : r.u32();
    if (!r.ok) return no("the metrics table is cut short");
    if (count > MAX_GLYPHS) return no("the metrics table counts more glyphs than a font can have");
    // Checked before the glyphs are made room for, so a false count costs nothing.
    if (size_t(count) * (compressed ? COMPRESSED_METRIC_BYTES : METRIC_BYTES) > r.left())
        return no("the metrics table is cut short");
    out.resize(count);
    for (Metric& m : out) m = read_metric(r, compressed);
    return r.ok || no("the metrics table is cut short");
}

// Glyph index of each Latin-1 code, -1 where the font has none.
bool read_encodings(Reader& r, size_t offset, size_t glyphs, int map[256], Refusal& no) {
    r.start_table(offset);
    const int min2 = r.i16(), max2 = r.i16(), min1 = r.i16(), max1 = r.i16();
    r.i16();  // default char
    if (!r.ok) return no("the encodings table is cut short");
    // Both bytes of a code lie in 0-255; the codes index the 256-entry map.
    if (min2 < 0 || max2 > 255 || min2 > max2) return no("the encodings' second-byte range is not inside 0-255");
    if (min1 < 0 || max1 > 255 || min1 > max1) return no("the encodings' first-byte range is not inside 0-255");
    const size_t entries = size_t(max2 - min2 + 1) * size_t(max1 - min1 + 1);
    if (entries * 2 > r.left()) return no("the encodings table is cut short");

    for (int c = 0; c < 256; ++c) map[c] = -1;
    if (min1 > 0) return true;  // no code of the first 256 in this font: row 0 is the Latin-1 row
    for (int c = min2; c <= max2; ++c) {
        const uint32_t g = r.u16();
        if (g == NO_GLYPH) continue;
        if (g >= glyphs) return no("an encoding names a glyph the font does not have");
        map[c] = int(g);
    }
    return r.ok || no("the encodings table is cut short");
}

bool read_accel(Reader& r, size_t offset, int& ascent, int& descent, Refusal& no) {
    r.start_table(offset);
    for (int i = 0; i < 8; ++i) r.u8();  // flags
    const int32_t a = r.i32(), d = r.i32();
    if (!r.ok) return no("the accelerators table is cut short");
    // Each is checked alone before they are added, so no sum can overflow.
    if (a < 0 || a > MAX_CELL || d < 0 || d > MAX_CELL) return no("the font's ascent or descent is outside 0-16");
    if (a + d < 1 || a + d > MAX_CELL) return no("the font's cell is not 1 to 16 rows high");
    ascent = a;
    descent = d;
    return true;
}

uint8_t reverse_bits(uint8_t b) {
    b = uint8_t((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = uint8_t((b & 0xCC) >> 2 | (b & 0x33) << 2);
    return uint8_t((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

// The bitmap data as the glyphs address it: bytes in scan units of the table's
// byte order, bits in its bit order.
struct Bits {
    std::span<const uint8_t> bytes;
    size_t unit = 1;  // scan unit, 1, 2, 4 or 8 bytes
    size_t pad = 1;   // each glyph row is padded to this many bytes
    bool bit_msb = false, swap = false;

    // Byte `at` of the data in left-to-right order, bit 7 the leftmost pixel;
    // false when its scan unit reaches past the data.
    bool byte(size_t at, uint8_t& out) const {
        // Scan units in the other byte order are read back to front, as if the
        // whole of the data had been swapped unit by unit.
        if (swap) at = at / unit * unit + (unit - 1 - at % unit);
        if (at >= bytes.size()) return false;
        out = bit_msb ? bytes[at] : reverse_bits(bytes[at]);
        return true;
    }
};

// Places one glyph in the cell of code c. Only the rows and columns of the
// glyph that fall inside the cell are read.
bool draw_glyph(const Bits& bits, size_t glyph_at, const Metric& m, int ascent, Font& f, int c, Refusal& no) {
    const int gw = m.rsb - m.lsb, gh = m.ascent + m.descent;  // 16-bit fields: no overflow
    if (gw <= 0 || gh <= 0) return true;                      // a blank glyph such as the space
    const size_t row_bytes = (size_t(gw) + bits.pad * 8 - 1) / (bits.pad * 8) * bits.pad;
    if (glyph_at > bits.bytes.size() || size_t(gh) * row_bytes > bits.bytes.size() - glyph_at)
        return no("a glyph lies past the end of the bitmap data");
    const int top = ascent - m.ascent;  // cell row of the glyph's first row
    for (int y = top < 0 ? -top : 0; y < gh && top + y < f.height; ++y) {
        for (int x = m.lsb < 0 ? -m.lsb : 0; x < gw && m.lsb + x < MAX_CELL; ++x) {
            uint8_t b;
            if (!bits.byte(glyph_at + size_t(y) * row_bytes + size_t(x) / 8, b))
                return no("a glyph lies past the end of the bitmap data");
            if (b & (0x80 >> (x % 8))) f.rows[c][top + y] = uint16_t(f.rows[c][top + y] | (0x8000 >> (m.lsb + x)));
        }
    }
    return true;
}

bool read_bitmaps(Reader& r, size_t offset, const std::vector<Metric>& metrics, const int map[256], int ascent, Font& f,
                  Refusal& no) {
    const uint32_t format = r.start_table(offset);
    const uint32_t count = r.u32();
    if (!r.ok) return no("the bitmaps table is cut short");
    if (count != metrics.size()) return no("the bitmaps and the metrics count different glyphs");
    if (size_t(count) * 4 > r.left()) return no("the bitmaps table's glyph offsets are cut short");
    const size_t offsets_at = r.at;
    r.at += size_t(count) * 4;
    uint32_t sizes[4];
    for (uint32_t& s : sizes) s = r.u32();
    if (!r.ok) return no("the bitmaps table is cut short");
    const size_t bits_size = sizes[format & 3];
    if (bits_size > r.left()) return no("the bitmap data runs past the end of the file");

    Bits bits;
    bits.bytes = r.d.subspan(r.at, bits_size);
    bits.unit = size_t(1) << ((format >> 4) & 3);
    bits.pad = size_t(1) << (format & 3);
    bits.bit_msb = (format & PCF_BIT_MSB) != 0;
    bits.swap = bits.bit_msb != ((format & PCF_BYTE_MSB) != 0) && bits.unit > 1;

    for (int c = 0; c < 256; ++c) {
        if (map[c] < 0) continue;  // read_encodings checked every index against the glyph count
        r.at = offsets_at + size_t(map[c]) * 4;
        const size_t glyph_at = r.u32();
        if (!r.ok) return no("the bitmaps table's glyph offsets are cut short");
        if (!draw_glyph(bits, glyph_at, metrics[size_t(map[c])], ascent, f, c, no)) return false;
    }
    return true;
}

}  // namespace

bool parse_pcf(std::span<const uint8_t> data, Font& out, const char** why) {
    Reader r{data};
    Refusal no;
    Tables t;
    std::vector<Metric> metrics;
    int map[256];
    int ascent = 0, descent = 0;
    Font f;
    bool ok = read_toc(r, t, no) && read_metrics(r, t.metrics, metrics, no) &&
              read_encodings(r, t.encodings, metrics.size(), map, no) && read_accel(r, t.accel, ascent, descent, no);
    if (ok) {
        for (int c = 0; c < 256; ++c)
            if (map[c] >= 0 && metrics[size_t(map[c])].width > f.width) f.width = metrics[size_t(map[c])].width;
        if (f.width < 1 || f.width > MAX_CELL) ok = no("the font's widest glyph is not 1 to 16 pixels wide");
    }
    if (ok) {
        f.height = ascent + descent;
        f.ascent = ascent;
        ok = read_bitmaps(r, t.bitmaps, metrics, map, ascent, f, no);
    }
    if (!ok) {
        if (why) *why = no.why;
        return false;
    }
    out = f;
    return true;
}

}  // namespace vdi
