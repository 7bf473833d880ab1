// Small bitmap fonts made in memory, for the font reader tests and the fuzz
// seeds: a PCF and PSF files whose fields sit at known places, so that a test
// can damage one field and see the font refused for it.
#pragma once
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace fontfix {

using Bytes = std::vector<uint8_t>;

inline void put16(Bytes& b, size_t at, uint32_t v, bool msb) {
    b[at + (msb ? 0 : 1)] = uint8_t(v >> 8);
    b[at + (msb ? 1 : 0)] = uint8_t(v);
}
inline void put32(Bytes& b, size_t at, uint32_t v, bool msb) {
    put16(b, at + (msb ? 0 : 2), v >> 16, msb);
    put16(b, at + (msb ? 2 : 0), v & 0xFFFF, msb);
}
inline uint32_t get32(const Bytes& b, size_t at, bool msb) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(b[at + size_t(i)]) << (msb ? 8 * (3 - i) : 8 * i);
    return v;
}

// Integers appended in one byte order.
struct Out {
    Bytes& b;
    bool msb;
    void u8(uint32_t v) { b.push_back(uint8_t(v)); }
    void u16(uint32_t v) {
        b.resize(b.size() + 2);
        put16(b, b.size() - 2, v, msb);
    }
    void u32(uint32_t v) {
        b.resize(b.size() + 4);
        put32(b, b.size() - 4, v, msb);
    }
};

// --- PCF ---

constexpr uint32_t PCF_MSB = 0x0C;  // byte and bit order both most significant first

// Row y of made glyph k, 6 pixels in bits 7-2: a diagonal, the top row full.
inline uint8_t pcf_row(int k, int y) { return uint8_t(y == 0 ? 0xFC : (0x80 >> ((y + k) % 6))); }

struct PcfSpec {
    int first = 'A', glyphs = 3;           // codes first.. get glyphs 0..glyphs-1
    uint32_t format = PCF_MSB;             // of the metrics, encodings and accelerators
    uint32_t bitmap_format = PCF_MSB | 2;  // rows padded to 4 bytes, as bdftopcf writes them
    int ascent = 8, descent = 2;           // every glyph 6 x 10, baseline at row 8
};

// A PCF file and where its tables lie. Offsets are those of the tables'
// format words; a table's fields follow it in that table's byte order.
struct Pcf {
    Bytes bytes;
    size_t toc = 8;  // first of the four 16-byte entries: type, format, size, offset
    size_t metrics = 0, bitmaps = 0, encodings = 0, accel = 0;
    bool msb = true, bitmap_msb = true;

    // Fields a test damages.
    size_t metrics_count() const { return metrics + 4; }
    size_t metric(int k) const { return metrics + 8 + 12 * size_t(k); }  // lsb, rsb, width, ascent, descent
    size_t bitmap_count() const { return bitmaps + 4; }
    size_t glyph_offset(int k) const { return bitmaps + 8 + 4 * size_t(k); }
    size_t bitmap_sizes(int glyphs) const { return glyph_offset(glyphs); }
    size_t min2() const { return encodings + 4; }
    size_t max2() const { return encodings + 6; }
    size_t min1() const { return encodings + 8; }
    size_t max1() const { return encodings + 10; }
    size_t encoding(int k) const { return encodings + 14 + 2 * size_t(k); }
    size_t font_ascent() const { return accel + 12; }
    size_t font_descent() const { return accel + 16; }
};

// Glyph rows in the file's form: bits in the format's bit order, and in scan
// units of the other byte order the bytes of each unit back to front.
inline Bytes pcf_glyph_bytes(const PcfSpec& s) {
    const uint32_t f = s.bitmap_format;
    const size_t pad = size_t(1) << (f & 3), unit = size_t(1) << ((f >> 4) & 3);
    const bool bit_msb = (f & 8) != 0, byte_msb = (f & 4) != 0;
    const int rows = s.ascent + s.descent;
    Bytes b(size_t(s.glyphs) * size_t(rows) * pad, 0);
    for (int k = 0; k < s.glyphs; ++k)
        for (int y = 0; y < rows; ++y) {
            uint8_t v = pcf_row(k, y);
            if (!bit_msb) {
                uint8_t r = 0;
                for (int i = 0; i < 8; ++i)
                    if (v & (1 << i)) r = uint8_t(r | (0x80 >> i));
                v = r;
            }
            b[(size_t(k) * size_t(rows) + size_t(y)) * pad] = v;
        }
    if (bit_msb != byte_msb && unit > 1)
        for (size_t at = 0; at + unit <= b.size(); at += unit)
            for (size_t i = 0; i < unit / 2; ++i) std::swap(b[at + i], b[at + unit - 1 - i]);
    return b;
}

inline Pcf make_pcf(const PcfSpec& s = {}) {
    Pcf p;
    p.msb = (s.format & 4) != 0;
    p.bitmap_msb = (s.bitmap_format & 4) != 0;
    const int rows = s.ascent + s.descent;
    std::vector<Bytes> tables(4);
    {  // metrics, uncompressed
        Out o{tables[0], p.msb};
        o.u32(0);  // format, written below in little-endian
        o.u32(uint32_t(s.glyphs));
        for (int k = 0; k < s.glyphs; ++k) {
            o.u16(0);  // left bearing
            o.u16(6);  // right bearing
            o.u16(6);  // width
            o.u16(uint32_t(s.ascent));
            o.u16(uint32_t(s.descent));
            o.u16(0);  // attributes
        }
    }
    {  // bitmaps
        Out o{tables[1], p.bitmap_msb};
        o.u32(0);
        o.u32(uint32_t(s.glyphs));
        const size_t pad = size_t(1) << (s.bitmap_format & 3);
        for (int k = 0; k < s.glyphs; ++k) o.u32(uint32_t(size_t(k) * size_t(rows) * pad));
        for (int i = 0; i < 4; ++i) o.u32(uint32_t(s.glyphs * rows) << i);
        const Bytes g = pcf_glyph_bytes(s);
        tables[1].insert(tables[1].end(), g.begin(), g.end());
    }
    {  // encodings: one row of codes
        Out o{tables[2], p.msb};
        o.u32(0);
        o.u16(uint32_t(s.first));
        o.u16(uint32_t(s.first + s.glyphs - 1));
        o.u16(0);
        o.u16(0);
        o.u16(0);  // default char
        for (int k = 0; k < s.glyphs; ++k) o.u16(uint32_t(k));
    }
    {  // BDF accelerators: flags, ascent, descent, overlap, min and max bounds
        Out o{tables[3], p.msb};
        o.u32(0);
        for (int i = 0; i < 8; ++i) o.u8(i == 1 ? 1 : 0);
        o.u32(uint32_t(s.ascent));
        o.u32(uint32_t(s.descent));
        o.u32(0);
        for (int b = 0; b < 2; ++b)
            for (uint32_t v : {0u, 6u, 6u, uint32_t(s.ascent), uint32_t(s.descent), 0u}) o.u16(v);
    }
    const uint32_t types[4] = {1u << 2, 1u << 3, 1u << 5, 1u << 8};
    const uint32_t formats[4] = {s.format, s.bitmap_format, s.format, s.format};
    Out head{p.bytes, false};
    for (char c : std::string("\1fcp")) head.u8(uint8_t(c));
    head.u32(4);
    size_t at = 8 + 4 * 16;
    size_t* where[4] = {&p.metrics, &p.bitmaps, &p.encodings, &p.accel};
    for (int i = 0; i < 4; ++i) {
        put32(tables[size_t(i)], 0, formats[i], false);
        while (tables[size_t(i)].size() % 4) tables[size_t(i)].push_back(0);
        head.u32(types[i]);
        head.u32(formats[i]);
        head.u32(uint32_t(tables[size_t(i)].size()));
        head.u32(uint32_t(at));
        *where[i] = at;
        at += tables[size_t(i)].size();
    }
    for (const Bytes& t : tables) p.bytes.insert(p.bytes.end(), t.begin(), t.end());
    return p;
}

// --- PSF ---

// Row r of made glyph g (its top byte; a second byte for wide glyphs).
inline uint16_t psf_row(int g, int r, int width) {
    const uint16_t v = uint16_t((g * 37 + r * 11 + 1) & 0xFFFF);
    return uint16_t(v & (0xFFFF << (16 - width)));
}

inline void put_glyphs(Bytes& b, int glyphs, int width, int height) {
    const int row_bytes = (width + 7) / 8;
    for (int g = 0; g < glyphs; ++g)
        for (int r = 0; r < height; ++r) {
            const uint16_t v = psf_row(g, r, width);
            b.push_back(uint8_t(v >> 8));
            if (row_bytes > 1) b.push_back(uint8_t(v));
        }
}

// A version 1 font of 256 glyphs 8 x height, glyph c drawn for code c.
inline Bytes make_psf1(int height = 16) {
    Bytes b = {0x36, 0x04, 0x00, uint8_t(height)};
    put_glyphs(b, 256, 8, height);
    return b;
}

constexpr size_t PSF2_HEADER_SIZE = 8, PSF2_FLAGS = 12, PSF2_GLYPHS = 16, PSF2_GLYPH_BYTES = 20, PSF2_HEIGHT = 24,
                 PSF2_WIDTH = 28;

// A version 2 font of 256 glyphs width x height whose Unicode table gives
// glyph g to code 255 - g (and, for glyph 0, a sequence that maps nothing).
inline Bytes make_psf2(int width = 10, int height = 16) {
    Bytes b;
    Out o{b, false};
    for (uint8_t c : {0x72, 0xB5, 0x4A, 0x86}) o.u8(c);
    const int row_bytes = (width + 7) / 8;
    for (uint32_t v : {0u, 32u, 1u, 256u, uint32_t(row_bytes * height), uint32_t(height), uint32_t(width)}) o.u32(v);
    put_glyphs(b, 256, width, height);
    for (int g = 0; g < 256; ++g) {
        const int cp = 255 - g;
        if (cp < 0x80) {
            o.u8(uint32_t(cp));
        } else {
            o.u8(0xC0 | uint32_t(cp >> 6));
            o.u8(0x80 | uint32_t(cp & 0x3F));
        }
        if (g == 0)
            for (int c : {0xFE, int('e'), 0xCC, 0x81}) o.u8(uint32_t(c));  // e + combining acute
        o.u8(0xFF);
    }
    return b;
}

// --- gzip ---

inline Bytes gzip(const Bytes& in) {
    z_stream s;
    std::memset(&s, 0, sizeof s);
    deflateInit2(&s, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    Bytes out(deflateBound(&s, uLong(in.size())) + 32);
    s.next_in = const_cast<Bytef*>(in.data());
    s.avail_in = uInt(in.size());
    s.next_out = out.data();
    s.avail_out = uInt(out.size());
    deflate(&s, Z_FINISH);
    out.resize(out.size() - s.avail_out);
    deflateEnd(&s);
    return out;
}

}  // namespace fontfix
