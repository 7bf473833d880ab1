// The font readers: the host's fonts and made ones are read glyph for glyph;
// damaged files are refused, each for what is wrong with it, without reading
// or writing outside the file or the font.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gem/dos/dos.h"
#include "gem/vdi/fonts.h"
#include "tests/support/font_fixtures.h"

using fontfix::Bytes;

namespace {

using Parse = bool (*)(std::span<const uint8_t>, vdi::Font&, const char**);

// Pairs a font installed on the host with the parser for its format.
struct FontFile {
    const char* path;
    Parse parse;
};
const FontFile kFiles[] = {
    {"/usr/share/consolefonts/Lat15-VGA16.psf.gz", vdi::parse_psf},
    {"/usr/share/fonts/X11/misc/6x10-ISO8859-1.pcf.gz", vdi::parse_pcf},
};

// Parses a copy of exactly the file's size, so that ASan sees any read past its end.
bool parse_exact(Parse parse, const Bytes& bytes, vdi::Font& out, const char** why) {
    // A vector may own more memory than its size, and a read into that spare part could go
    // unnoticed. The array has no spare part, except that an empty input gets one byte instead of
    // none while its span still has length 0.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size() + !bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    // The copy is freed on return, so a parser may not leave pointers into the file in the font.
    return parse(std::span<const uint8_t>(exact.get(), bytes.size()), out, why);
}

// Checks 16 rows of each of the 256 codes, not just the glyphs that were made: a code outside the
// font's range, and rows 10 to 15 of any code, must be blank.
void expect_made_pcf_glyphs(const vdi::Font& f, const fontfix::PcfSpec& s) {
    EXPECT_EQ(f.width, 6);
    EXPECT_EQ(f.height, 10);
    EXPECT_EQ(f.ascent, 8);
    for (int c = 0; c < 256; ++c)
        for (int y = 0; y < 16; ++y) {
            const bool mapped = c >= s.first && c < s.first + s.glyphs && y < 10;
            // A font row is a 16-bit word with its pixels at the high end, so the fixture's 8-bit
            // row moves up by 8: 0x84 becomes 0x8400.
            const uint16_t want = mapped ? uint16_t(fontfix::pcf_row(c - s.first, y) << 8) : 0;
            // A failure here leaves this helper at the first wrong row, but not the test that
            // called it.
            ASSERT_EQ(f.rows[c][y], want) << "code " << c << " row " << y;
        }
}

}  // namespace

// Most results are ignored on purpose: what counts is that no read leaves the copy. The cuts lie
// close together at the start, where the headers are, and spread out later: lengths 0 to 8 one by
// one, then 10, 12, 14, 16, 19 and so on.
TEST(FontFiles, HostFontsCutOrDamagedAreRefusedOrReadSafely) {
    for (const FontFile& f : kFiles) {
        SCOPED_TRACE(f.path);
        std::vector<uint8_t> data;
        // Skipping ends the whole test, not just the pass for this font.
        if (!dos_read_file(f.path, data, vdi::FONT_FILE_LIMIT)) GTEST_SKIP() << f.path << " is not installed";
        vdi::Font font;
        // The undamaged file has to parse first, or the damage below would prove nothing. It also
        // shows that a caller may pass null when it does not want the reason.
        ASSERT_TRUE(parse_exact(f.parse, data, font, nullptr));
        // Cut short at many places: refused, or (a PSF cut inside its Unicode
        // table) read from what is there.
        for (size_t len = 0; len < data.size(); len += 1 + len / 8)
            (void)parse_exact(f.parse, Bytes(data.begin(), data.begin() + long(len)), font, nullptr);
        // Forty bytes cannot hold the glyphs of either font, so this cut, unlike those of the
        // loop, has a certain answer.
        EXPECT_FALSE(parse_exact(f.parse, Bytes(data.begin(), data.begin() + 40), font, nullptr));
        // Every byte of the first kilobyte set to a large value in turn.
        for (size_t i = 0; i < 1024 && i < data.size(); ++i) {
            // A fresh copy for each pass keeps the damage to one byte. In the high byte of a count
            // or an offset, 0xFF makes the number huge or negative.
            std::vector<uint8_t> bad = data;
            bad[i] = 0xFF;
            (void)parse_exact(f.parse, bad, font, nullptr);
        }
    }
}

// Every layout of the bitmap data gives the same glyphs: rows padded to 1 or
// 4 bytes, either bit order, scan units of 1 or 4 bytes in either byte order.
TEST(FontFiles, MadePcfReadsTheSameGlyphsInEveryBitmapLayout) {
    // Bits 0 and 1 give the row padding, bit 2 the byte order, bit 3 the bit order and bits 4 and
    // 5 the scan unit, both sizes as powers of two. So 0x2A means rows padded to 4 bytes, low byte
    // first, leftmost pixel in the high bit, units of 4 bytes; 0x1D uses 2 bytes for both sizes.
    for (const uint32_t format : {0x0Eu, 0x0Cu, 0x02u, 0x22u, 0x2Au, 0x26u, 0x1Du}) {
        // The other tables have a byte order of their own, so each bitmap layout is tried with
        // both.
        for (const uint32_t tables : {fontfix::PCF_MSB, 0u}) {
            SCOPED_TRACE(testing::Message() << "bitmaps 0x" << std::hex << format << ", tables 0x" << tables);
            fontfix::PcfSpec s;
            s.bitmap_format = format;
            s.format = tables;
            const fontfix::Pcf p = fontfix::make_pcf(s);
            vdi::Font f;
            const char* why = nullptr;
            ASSERT_TRUE(parse_exact(vdi::parse_pcf, p.bytes, f, &why)) << why;
            expect_made_pcf_glyphs(f, s);
        }
    }
}

TEST(FontFiles, MadePsfFontsReadThroughTheirUnicodeTable) {
    vdi::Font f;
    const char* why = nullptr;
    ASSERT_TRUE(parse_exact(vdi::parse_psf, fontfix::make_psf1(), f, &why)) << why;
    EXPECT_EQ(f.width, 8);
    EXPECT_EQ(f.height, 16);
    EXPECT_EQ(f.ascent, 12);
    // In this font code and glyph number are the same; the first code, the last and one between
    // stand for the rest.
    for (int c : {0, int('A'), 255}) EXPECT_EQ(f.rows[c][5], fontfix::psf_row(c, 5, 8)) << c;

    // Code c is glyph 255 - c; the 'e' of glyph 0's sequence maps nothing.
    ASSERT_TRUE(parse_exact(vdi::parse_psf, fontfix::make_psf2(10, 14), f, &why)) << why;
    EXPECT_EQ(f.width, 10);
    EXPECT_EQ(f.height, 14);
    // Code 'e' is 101 and must show glyph 154. A reader that took the letters of a sequence for
    // single mappings would show glyph 0 there.
    for (int c : {0, int('e'), 0x80, 255}) EXPECT_EQ(f.rows[c][3], fontfix::psf_row(255 - c, 3, 10)) << c;

    // A table cut short maps what it holds; the rest stay blank.
    Bytes cut = fontfix::make_psf2();
    // A header of 32 bytes, 256 glyphs of 32 bytes, then 2 bytes of table. The table is UTF-8,
    // where code 255 takes two bytes, so the file ends right after glyph 0's code and before its
    // end mark.
    cut.resize(32 + 256 * 32 + 2);  // glyph 0's entry: code 255
    ASSERT_TRUE(parse_exact(vdi::parse_psf, cut, f, &why)) << why;
    EXPECT_EQ(f.rows[255][3], fontfix::psf_row(0, 3, 10));
    // Code 254 belongs to glyph 1, whose entry was cut off. The font still held the one read
    // before, so a parse must not let old rows show through either.
    EXPECT_EQ(f.rows[254][3], 0);
}

namespace {

// One damaged font: made, damaged, refused for `because`.
struct Broken {
    // Names the case in a failure message, as many cases share the same parser and refusal.
    const char* name;
    Parse parse;
    std::function<Bytes()> make;
    const char* because;  // words of the refusal
};

// The callback finds its fields through the offsets kept beside the bytes. Table of contents
// entries are written low byte first, other tables in the order of p.msb and bitmap fields in that
// of p.bitmap_msb; a value put in the wrong order would be a different kind of damage.
Bytes pcf_with(const std::function<void(fontfix::Pcf&)>& damage, const fontfix::PcfSpec& s = {}) {
    fontfix::Pcf p = fontfix::make_pcf(s);
    damage(p);
    return p.bytes;
}
// The field is a byte offset into the header, whose numbers are stored low byte first. The width
// 0x10008 used below has 8 in its low 16 bits, so a reader that narrowed it before the check would
// accept it.
Bytes psf2_with(size_t field, uint32_t v) {
    Bytes b = fontfix::make_psf2();
    fontfix::put32(b, field, v, false);
    return b;
}

// Each case breaks one thing and leaves the rest valid, so the reason given can be checked. A
// table of contents entry has 16 bytes: type, format, size, offset. Hence toc + 16 + 12 is the
// second table's offset and toc + 2 * 16 the third one's type. In the encodings, 0xFFFB is -5 as a
// signed 16-bit number.
const Broken kBroken[] = {
    // PCF: the table of contents.
    {"pcf cut in its table of contents", vdi::parse_pcf, [] { return pcf_with([](auto& p) { p.bytes.resize(30); }); },
     "table of contents"},
    {"pcf counting 2^32-1 tables", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put32(p.bytes, 4, 0xFFFFFFFF, false); }); }, "table of contents"},
    {"pcf table offset past the end", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put32(p.bytes, p.toc + 16 + 12, 0x7FFFFFF0, false); }); },
     "starts past the end of the file"},
    {"pcf without encodings", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put32(p.bytes, p.toc + 2 * 16, 0x40, false); }); }, "missing"},
    // PCF: metrics.
    {"pcf metrics counting 2^31 glyphs", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put32(p.bytes, p.metrics_count(), 0x80000000, p.msb); }); },
     "more glyphs"},
    {"pcf metrics counting more than they hold", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put32(p.bytes, p.metrics_count(), 60000, p.msb); }); },
     "metrics table is cut short"},
    {"pcf metrics starting 6 bytes before the end", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put32(p.bytes, p.toc + 12, uint32_t(p.bytes.size() - 6), false); }); },
     "metrics table is cut short"},
    {"pcf cut inside its accelerators", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { p.bytes.resize(p.font_descent() + 2); }); }, "accelerators table is cut short"},
    // PCF: encodings.
    {"pcf with a negative first code", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put16(p.bytes, p.min2(), 0xFFFB, p.msb); }); }, "second-byte range"},
    {"pcf with codes past 255", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put16(p.bytes, p.max2(), 300, p.msb); }); }, "second-byte range"},
    {"pcf with a negative first byte", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put16(p.bytes, p.min1(), 0x8000, p.msb); }); }, "first-byte range"},
    {"pcf with more encodings than the table holds", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put16(p.bytes, p.max1(), 255, p.msb); }); },
     "encodings table is cut short"},
    {"pcf encoding a glyph it does not have", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put16(p.bytes, p.encoding(1), 3, p.msb); }); },
     "glyph the font does not have"},
    // PCF: accelerators and the cell.
    {"pcf with huge ascent and descent", vdi::parse_pcf,
     [] {
         return pcf_with([](auto& p) {
             // Each value fits a signed 32-bit number but their sum does not: it would wrap to -2
             // and slip under a limit on the height. They have to be checked before they are
             // added.
             fontfix::put32(p.bytes, p.font_ascent(), 0x7FFFFFFF, p.msb);
             fontfix::put32(p.bytes, p.font_descent(), 0x7FFFFFFF, p.msb);
         });
     },
     "ascent or descent"},
    {"pcf with a negative descent", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put32(p.bytes, p.font_descent(), 0xFFFFFFFE, p.msb); }); },
     "ascent or descent"},
    {"pcf with a cell 17 rows high", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put32(p.bytes, p.font_ascent(), 15, p.msb); }); }, "rows high"},
    {"pcf with a glyph 300 pixels wide", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put16(p.bytes, p.metric(2) + 4, 300, p.msb); }); }, "widest glyph"},
    // PCF: bitmaps.
    {"pcf bitmaps counting other glyphs", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put32(p.bytes, p.bitmap_count(), 4, p.bitmap_msb); }); },
     "count different glyphs"},
    {"pcf glyph offset past the end", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put32(p.bytes, p.glyph_offset(2), 0xFFFFFFF0, p.bitmap_msb); }); },
     "past the end of the bitmap data"},
    {"pcf bitmap data larger than the file", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put32(p.bytes, p.bitmap_sizes(3) + 8, 0x40000000, p.bitmap_msb); }); },
     "bitmap data runs past"},
    {"pcf glyph 30000 rows high", vdi::parse_pcf,
     [] { return pcf_with([](auto& p) { fontfix::put16(p.bytes, p.metric(0) + 6, 30000, p.msb); }); },
     "past the end of the bitmap data"},
    {"pcf glyph whose last scan unit reaches past the data", vdi::parse_pcf,
     [] {
         // Rows of one byte in scan units of 4 bytes, in the other byte order
         // than the bits: the last glyph ends inside a unit that the data
         // does not hold whole.
         fontfix::PcfSpec s;
         // No field is overwritten here; the layout alone causes the refusal. With the bytes of a
         // 4-byte unit reversed, byte 28 of the rows is stored at 31, so it is not enough to check
         // that 28 lies within the data.
         s.bitmap_format = 0x28;
         return fontfix::make_pcf(s).bytes;
     },
     "past the end of the bitmap data"},
    // PSF version 1.
    {"psf1 cut inside its glyphs", vdi::parse_psf,
     [] {
         Bytes b = fontfix::make_psf1();
         // The header takes 4 bytes and 256 glyphs of 16 rows take 4096, so 2000 ends among the
         // glyphs.
         b.resize(2000);
         return b;
     },
     "run past the end"},
    {"psf1 of 512 glyphs holding 256", vdi::parse_psf,
     [] {
         Bytes b = fontfix::make_psf1();
         // Bit 0 of the mode byte doubles the glyph count, which asks for 8192 bytes of glyphs.
         b[2] = 1;
         return b;
     },
     "run past the end"},
    {"psf1 glyphs 0 rows high", vdi::parse_psf,
     [] {
         Bytes b = fontfix::make_psf1();
         // Byte 3 is the height. Glyphs of no rows take no room, so a check of the file's length
         // would let them through.
         b[3] = 0;
         return b;
     },
     "1 to 16"},
    {"psf1 glyphs 32 rows high", vdi::parse_psf,
     [] {
         Bytes b = fontfix::make_psf1();
         // These glyphs would also need 8192 bytes, which the case with 512 glyphs shows to be
         // more than the file has. The expected words therefore require the height to be judged
         // before the length.
         b[3] = 32;
         return b;
     },
     "1 to 16"},
    // PSF version 2.
    {"psf2 cut in its header", vdi::parse_psf,
     [] {
         Bytes b = fontfix::make_psf2();
         // One byte short of the 32-byte header.
         b.resize(31);
         return b;
     },
     "not a console font"},
    {"psf2 header size below the header", vdi::parse_psf, [] { return psf2_with(fontfix::PSF2_HEADER_SIZE, 4); },
     "header size"},
    {"psf2 header size near 2^32", vdi::parse_psf, [] { return psf2_with(fontfix::PSF2_HEADER_SIZE, 0xFFFFFFF0); },
     "header size"},
    {"psf2 counting 2^32-1 glyphs", vdi::parse_psf, [] { return psf2_with(fontfix::PSF2_GLYPHS, 0xFFFFFFFF); },
     "more glyphs"},
    {"psf2 counting more glyphs than it holds", vdi::parse_psf, [] { return psf2_with(fontfix::PSF2_GLYPHS, 4000); },
     "run past the end"},
    {"psf2 glyphs of 2^32-1 bytes", vdi::parse_psf, [] { return psf2_with(fontfix::PSF2_GLYPH_BYTES, 0xFFFFFFFF); },
     "glyph size"},
    {"psf2 glyphs of fewer bytes than their rows", vdi::parse_psf,
     [] { return psf2_with(fontfix::PSF2_GLYPH_BYTES, 16); }, "fewer bytes"},
    {"psf2 glyphs 65544 pixels wide", vdi::parse_psf, [] { return psf2_with(fontfix::PSF2_WIDTH, 0x10008); },
     "larger than 16"},
    {"psf2 glyphs 0 pixels wide", vdi::parse_psf, [] { return psf2_with(fontfix::PSF2_WIDTH, 0); }, "1 to 16"},
    {"neither format", vdi::parse_psf,
     [] {
         // The first byte is that of a version 1 font and the second is not, so both have to be
         // compared.
         return Bytes{0x36, 0x05, 0, 16};
     },
     "not a console font"},
    {"a psf read as pcf", vdi::parse_pcf, [] { return fontfix::make_psf1(); }, "not a PCF"},
};

}  // namespace

// Checks three things for each case: the parser refuses, it gives the expected reason, and it has
// not touched the font. A parser must therefore finish its checks before it writes to the result.
TEST(FontFiles, DamagedFontsAreRefusedForWhatIsWrongAndLeaveTheFontAsItWas) {
    vdi::Font before;
    // Marks to recognise the old font by: a width and a row of 'A' that a parser writing too early
    // would be likely to change.
    before.width = 3;
    before.rows['A'][0] = 0x1234;
    for (const Broken& b : kBroken) {
        SCOPED_TRACE(b.name);
        vdi::Font f = before;
        const char* why = nullptr;
        EXPECT_FALSE(parse_exact(b.parse, b.make(), f, &why));
        // Has to stop the test, since the next line builds a string from the pointer.
        ASSERT_NE(why, nullptr);
        // Looks for a few words within the reason, so the rest of the message may be reworded
        // freely.
        EXPECT_NE(std::string(why).find(b.because), std::string::npos) << "refused because: " << why;
        EXPECT_EQ(f.width, 3);
        EXPECT_EQ(f.rows['A'][0], 0x1234);
    }
}

TEST(FontFiles, FontFilesAreReadWholeUpToTheFontLimit) {
    std::vector<uint8_t> data;
    ASSERT_FALSE(dos_read_file("/nonexistent/file.gz", data));
    EXPECT_TRUE(data.empty());
    // A directory is no file to read, even where opening it succeeds.
    EXPECT_FALSE(dos_read_file("/", data));
    // The checks above need no font and run on any host; those below are skipped without one.
    if (!dos_read_file("/usr/share/consolefonts/Lat15-VGA16.psf.gz", data, vdi::FONT_FILE_LIMIT))
        GTEST_SKIP() << "no console font";
    ASSERT_GE(data.size(), 4u);
    // A gzip file starts with 0x1F 0x8B, so finding the font's own first bytes shows that the data
    // was unpacked on reading.
    EXPECT_EQ(data[0], 0x36);  // the PSF magic of the inflated file
    EXPECT_EQ(data[1], 0x04);
}
