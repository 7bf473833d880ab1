// X11 portable compiled fonts (PCF) as the VDI's small font.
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

// Bounds-checked reads in the byte order of one table; `ok` turns false at the
// first read past the end of the file.
struct Reader {
    const std::vector<uint8_t>& d;
    size_t at = 0;
    bool msb = false;
    bool ok = true;

    bool have(size_t n) {
        if (!ok || at > d.size() || d.size() - at < n) ok = false;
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

bool read_toc(Reader& r, Tables& t) {
    r.at = 0;
    if (r.u8() != 1 || r.u8() != 'f' || r.u8() != 'c' || r.u8() != 'p') return false;
    const uint32_t count = r.u32();
    if (!r.ok || count > 64) return false;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t type = r.u32();
        r.u32();  // format, repeated at the table itself
        r.u32();  // size
        const size_t offset = r.u32();
        if (!r.ok) return false;
        if (type == PCF_METRICS) { t.metrics = offset; t.has_metrics = true; }
        if (type == PCF_BITMAPS) { t.bitmaps = offset; t.has_bitmaps = true; }
        if (type == PCF_BDF_ENCODINGS) { t.encodings = offset; t.has_encodings = true; }
        // The BDF accelerators are the more exact ones; take them over the others.
        if (type == PCF_BDF_ACCELERATORS || (type == PCF_ACCELERATORS && !t.has_accel)) {
            t.accel = offset;
            t.has_accel = true;
        }
    }
    return t.has_metrics && t.has_bitmaps && t.has_encodings && t.has_accel;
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

bool read_metrics(Reader& r, size_t offset, std::vector<Metric>& out) {
    const uint32_t format = r.start_table(offset);
    const bool compressed = (format & 0xFFFFFF00u) == PCF_COMPRESSED_METRICS;
    const uint32_t count = compressed ? r.u16() : r.u32();
    if (!r.ok || count > 65536) return false;
    out.resize(count);
    for (Metric& m : out) m = read_metric(r, compressed);
    return r.ok;
}

// Glyph index of each Latin-1 code, -1 where the font has none.
bool read_encodings(Reader& r, size_t offset, int map[256]) {
    r.start_table(offset);
    const int min2 = r.i16(), max2 = r.i16(), min1 = r.i16(), max1 = r.i16();
    r.i16();  // default char
    if (!r.ok || min2 > max2 || min1 > max1 || max2 > 255 || min1 < 0 || max1 > 255) return false;
    for (int c = 0; c < 256; ++c) map[c] = -1;
    if (min1 > 0) return true;  // no code of the first 256 in this font
    const size_t row0 = r.at;
    for (int c = min2; c <= max2 && c < 256; ++c) {
        r.at = row0 + size_t(c - min2) * 2;
        const uint32_t g = r.u16();
        if (!r.ok) return false;
        map[c] = g == 0xFFFF ? -1 : int(g);
    }
    return true;
}

bool read_accel(Reader& r, size_t offset, int& ascent, int& descent) {
    r.start_table(offset);
    for (int i = 0; i < 8; ++i) r.u8();  // flags
    ascent = int(int32_t(r.u32()));
    descent = int(int32_t(r.u32()));
    return r.ok;
}

uint8_t reverse_bits(uint8_t b) {
    b = uint8_t((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = uint8_t((b & 0xCC) >> 2 | (b & 0x33) << 2);
    return uint8_t((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

// One byte of a glyph row, in left-to-right order with bit 7 the leftmost pixel.
uint8_t glyph_byte(const std::vector<uint8_t>& d, size_t row_start, size_t i, uint32_t format) {
    const size_t unit = size_t(1) << ((format >> 4) & 3);
    const bool bit_msb = (format & PCF_BIT_MSB) != 0;
    const bool byte_msb = (format & PCF_BYTE_MSB) != 0;
    size_t at = i;
    if (bit_msb != byte_msb && unit > 1) at = (i / unit) * unit + (unit - 1 - i % unit);
    const uint8_t b = d[row_start + at];
    return bit_msb ? b : reverse_bits(b);
}

}  // namespace

bool parse_pcf(const std::vector<uint8_t>& data, Font& out) {
    Reader r{data};
    Tables t;
    std::vector<Metric> metrics;
    int map[256];
    int ascent = 0, descent = 0;
    if (!read_toc(r, t) || !read_metrics(r, t.metrics, metrics) || !read_encodings(r, t.encodings, map) ||
        !read_accel(r, t.accel, ascent, descent))
        return false;

    int width = 0;
    for (int c = 0; c < 256; ++c)
        if (map[c] >= 0 && size_t(map[c]) < metrics.size() && metrics[size_t(map[c])].width > width)
            width = metrics[size_t(map[c])].width;
    if (width < 1 || width > 16 || ascent < 0 || descent < 0 || ascent + descent < 1 || ascent + descent > 16)
        return false;  // not a small bitmap font

    const uint32_t format = r.start_table(t.bitmaps);
    const uint32_t count = r.u32();
    if (!r.ok || count != metrics.size()) return false;
    const size_t offsets_at = r.at;
    r.at += size_t(count) * 4;
    uint32_t sizes[4];
    for (uint32_t& s : sizes) s = r.u32();
    if (!r.ok) return false;
    const size_t bits_at = r.at;
    const size_t bits_size = sizes[format & 3];
    if (bits_size > data.size() - bits_at) return false;
    const size_t pad = size_t(1) << (format & 3);

    out = Font{};
    out.width = width;
    out.height = ascent + descent;
    out.ascent = ascent;
    for (int c = 0; c < 256; ++c) {
        if (map[c] < 0 || size_t(map[c]) >= metrics.size()) continue;
        const Metric& m = metrics[size_t(map[c])];
        const int gw = m.rsb - m.lsb, gh = m.ascent + m.descent;
        if (gw <= 0 || gh <= 0) continue;  // a blank glyph such as the space
        r.at = offsets_at + size_t(map[c]) * 4;
        const size_t glyph_at = r.u32();
        const size_t row_bytes = (size_t(gw) + pad * 8 - 1) / (pad * 8) * pad;
        if (!r.ok || glyph_at > bits_size || size_t(gh) * row_bytes > bits_size - glyph_at) return false;
        for (int y = 0; y < gh; ++y) {
            const int cell_y = ascent - m.ascent + y;
            if (cell_y < 0 || cell_y >= out.height) continue;  // outside the cell
            const size_t row_start = bits_at + glyph_at + size_t(y) * row_bytes;
            for (int x = 0; x < gw; ++x) {
                const int cell_x = m.lsb + x;
                if (cell_x < 0 || cell_x >= 16) continue;
                const uint8_t b = glyph_byte(data, row_start, size_t(x) / 8, format);
                if (b & (0x80 >> (x % 8))) out.rows[c][cell_y] = uint16_t(out.rows[c][cell_y] | (0x8000 >> cell_x));
            }
        }
    }
    return true;
}

}  // namespace vdi
