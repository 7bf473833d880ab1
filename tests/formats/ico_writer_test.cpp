// The ICO writer: directory, image headers and the two bitmaps, byte for byte.
#include "tests/support/writer_fixtures.h"

#include <string>

#include "base/resource_strings.h"
#include "tambex_rsc.h"

namespace {

// Writes documents of known icons with the ICO writer and compares the resulting bytes with values
// worked out separately. Icons made by icon_of go into a document through add_icon, write_with
// captures the file, and get32, slice and expected_bitmaps pick out and predict its parts. With
// one icon the entry is at 6, the image header at 22 and the bitmaps at 70, which is where the
// fixed offsets come from. Two tests also read the file back, and two compare the store before and
// after writing.
uint32_t get32(const Bytes& b, size_t at) { return uint32_t(get16(b, at)) | (uint32_t(get16(b, at + 2)) << 16); }

// The colour and transparency bitmaps as the file holds them, made from the
// icon's standard-form planes: bottom row first, each pair of plane bytes
// swapped into file order, rows padded with zeros to whole 32-bit words.
Bytes expected_bitmaps(const SourceIcon& s) {
    // rb is the length of a plane row, in whole 16-bit words, and fr that of a file row, in whole
    // 32-bit words. A width of 48 gives 6 and 8.
    const size_t rb = size_t((s.w + 15) / 16) * 2, fr = size_t((s.w + 31) / 32) * 4;
    Bytes colour, clear;
    for (int r = s.h - 1; r >= 0; --r)
        for (size_t j = 0; j < fr; ++j) {
            const size_t b = j ^ 1;
            // rb is even, so a swapped pair lies either wholly inside the plane row or wholly in
            // the padding. For width 48, j = 6 and 7 map to 7 and 6, both outside.
            const bool in = b < rb;
            // Mask XOR data gives the colour bit: mask and data give 0 (black), mask alone 1
            // (white), data alone 1 (inverts the screen).
            colour.push_back(in ? uint8_t(s.mask[size_t(r) * rb + b] ^ s.data[size_t(r) * rb + b]) : 0);
            clear.push_back(in ? uint8_t(~s.mask[size_t(r) * rb + b]) : 0);
        }
    colour.insert(colour.end(), clear.begin(), clear.end());
    return colour;
}

// The range must lie inside b, since the iterators are not checked.
Bytes slice(const Bytes& b, size_t at, size_t n) { return Bytes(b.begin() + long(at), b.begin() + long(at + n)); }

}  // namespace

TEST_F(WriterTest, OneIconGivesTheDocumentedFile) {
    const int16_t doc = new_doc();
    const SourceIcon s = icon_of(32, 32, 4);
    ASSERT_EQ(add_icon(doc, s), 0);
    const Bytes before = store_bits(doc);
    const Written w = write_with(write_ico_file, doc);
    ASSERT_EQ(w.result, 0);
    const Bytes& f = w.bytes;
    ASSERT_EQ(f.size(), 326u);
    EXPECT_EQ(slice(f, 0, 6), (Bytes{0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(slice(f, 6, 16), (Bytes{32, 32, 2, 0, 0, 0, 0, 0, 0x30, 0x01, 0, 0, 22, 0, 0, 0}));
    const Bytes header = {40, 0, 0, 0, 32, 0, 0, 0, 64, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 128,  0,    0,    0,
                          0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
    EXPECT_EQ(slice(f, 22, 48), header);
    EXPECT_EQ(slice(f, 70, 256), expected_bitmaps(s));
    EXPECT_EQ(store_bits(doc), before) << "the store is as it was";
}

TEST_F(WriterTest, RowsArePaddedToWholeWords) {
    const struct {
        int16_t w, h;
        size_t bitmap, file;
    } sizes[] = {
        {48, 24, 192, 6 + 16 + 48 + 2 * 192},  // fr 8, rb 6: the last two bytes of a row are 0
        {16, 16, 64, 6 + 16 + 48 + 2 * 64},    // fr 4, rb 2: the row's word, then two zeros
        {64, 8, 64, 6 + 16 + 48 + 2 * 64},     // fr 8, rb 8: no padding
    };
    for (const auto& sz : sizes) {
        free_all_docs();
        const int16_t doc = new_doc();
        const SourceIcon s = icon_of(sz.w, sz.h, 9);
        ASSERT_EQ(add_icon(doc, s), 0);
        const Written w = write_with(write_ico_file, doc);
        ASSERT_EQ(w.result, 0);
        ASSERT_EQ(w.bytes.size(), sz.file) << sz.w << " x " << sz.h;
        EXPECT_EQ(get32(w.bytes, 6 + 8), 2 * sz.bitmap + 48);
        EXPECT_EQ(get32(w.bytes, 22 + 20), sz.bitmap);
        EXPECT_EQ(slice(w.bytes, 70, 2 * sz.bitmap), expected_bitmaps(s)) << sz.w << " x " << sz.h;
    }
}

TEST_F(WriterTest, SixteenPixelRowsCarryTheWordHighByteFirst) {
    const int16_t doc = new_doc();
    SourceIcon s = icon_of(16, 16, 0);
    std::fill(s.mask.begin(), s.mask.end(), 0);
    std::fill(s.data.begin(), s.data.end(), 0);
    // Top row, pixels 0-3: mask and data, mask alone, neither, data alone.
    s.mask[0] = 0x00, s.mask[1] = 0xC0;  // words are stored low byte first
    s.data[0] = 0x00, s.data[1] = 0x90;
    ASSERT_EQ(add_icon(doc, s), 0);
    const Written w = write_with(write_ico_file, doc);
    ASSERT_EQ(w.result, 0);
    // Rows run bottom up, so the top one is the last of 16 in each bitmap, 15 x 4 bytes in.
    const size_t top_colour = 70 + 15 * 4, top_clear = 70 + 64 + 15 * 4;
    // Colour bits 0 1 0 1 (black, white, the screen, inverted), transparency 0 0 1 1.
    EXPECT_EQ(slice(w.bytes, top_colour, 4), (Bytes{0x50, 0x00, 0, 0}));
    EXPECT_EQ(slice(w.bytes, top_clear, 4), (Bytes{0x3F, 0xFF, 0, 0}));
    EXPECT_EQ(slice(w.bytes, 70, 4), (Bytes{0, 0, 0, 0})) << "bottom row: all the screen";
    EXPECT_EQ(slice(w.bytes, 70 + 64, 4), (Bytes{0xFF, 0xFF, 0, 0}));

    const int16_t back = read_with(read_ico_file, w.bytes);
    ASSERT_GE(back, 0);
    EXPECT_EQ(mask_of(back, 0), s.mask);
    EXPECT_EQ(data_of(back, 0), s.data) << "data without mask comes back too";
}

TEST_F(WriterTest, EveryIconBecomesItsOwnImage) {
    const int16_t doc = new_doc();
    const int16_t widths[] = {16, 32, 48, 64};
    std::vector<SourceIcon> icons;
    for (int i = 0; i < 72; ++i) {
        // Widths repeat every 4 icons and heights, 8 to 32, every 7, so 72 icons go through all 28
        // sizes.
        icons.push_back(icon_of(widths[i % 4], int16_t(8 + i % 7 * 4), uint32_t(i)));
        ASSERT_EQ(add_icon(doc, icons.back()), 0);
    }
    const Written w = write_with(write_ico_file, doc);
    ASSERT_EQ(w.result, 0);
    EXPECT_EQ(get16(w.bytes, 4), 72);
    // The first image follows the directory at 1158. It is 16 x 8 and takes 2 x 4 x 8 + 48 = 112
    // bytes, so the second must start at 1270.
    uint32_t at = 6 + 16 * 72;
    for (int i = 0; i < 72; ++i) {
        const size_t e = 6 + 16 * size_t(i);
        const uint32_t fr = uint32_t(icons[size_t(i)].w + 31) / 32 * 4;
        EXPECT_EQ(w.bytes[e], icons[size_t(i)].w);
        EXPECT_EQ(w.bytes[e + 1], icons[size_t(i)].h);
        EXPECT_EQ(get32(w.bytes, e + 8), 2 * fr * uint32_t(icons[size_t(i)].h) + 48);
        EXPECT_EQ(get32(w.bytes, e + 12), at) << "image " << i;
        at += get32(w.bytes, e + 8);
    }
    // The running sum ends exactly at the file's end: no gaps between images and nothing after the
    // last.
    EXPECT_EQ(w.bytes.size(), at);

    const int16_t back = read_with(read_ico_file, w.bytes);
    ASSERT_GE(back, 0);
    ASSERT_EQ(doc_win[back].icon_count, 72);
    for (int i = 0; i < 72; ++i) {
        EXPECT_EQ(mask_of(back, i), icons[size_t(i)].mask) << i;
        EXPECT_EQ(data_of(back, i), icons[size_t(i)].data) << i;
    }
}

// The directory gives each side in one byte, 0 meaning 256: sides up to 256
// are written so and read back as they were; a larger icon is refused,
// saying why, before anything is written.
TEST_F(WriterTest, SidesUpTo256FitTheDirectoryLargerOnesAreRefused) {
    const struct {
        int16_t w, h;
        uint8_t bw, bh;
        bool written;
    } cases[] = {
        {256, 256, 0, 0, true}, {240, 200, 240, 200, true},  // past 127: a signed byte would make them negative
        {256, 16, 0, 16, true}, {272, 16, 0, 0, false},     {16, 8192, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        free_all_docs();
        const int16_t doc = new_doc();
        const SourceIcon s = icon_of(c.w, c.h, 3);
        ASSERT_EQ(add_icon(doc, s), 0);
        const Written w = write_with(write_ico_file, doc);
        if (!c.written) {
            EXPECT_EQ(w.result, FILE_ICO_TOO_BIG);
            EXPECT_TRUE(w.bytes.empty()) << "nothing is written";
            continue;
        }
        ASSERT_EQ(w.result, 0);
        EXPECT_EQ(w.bytes[6], c.bw);
        EXPECT_EQ(w.bytes[7], c.bh);
        EXPECT_EQ(get32(w.bytes, 22 + 4), uint32_t(c.w)) << "the image header has the sides whole";
        const int16_t back = read_with(read_ico_file, w.bytes);
        ASSERT_GE(back, 0);
        ASSERT_EQ(doc_win[back].icon_count, 1);
        EXPECT_EQ(doc_win[back].icons[0].ib_wicon, c.w);
        EXPECT_EQ(doc_win[back].icons[0].ib_hicon, c.h);
        EXPECT_EQ(mask_of(back, 0), s.mask);
        EXPECT_EQ(data_of(back, 0), s.data);
    }
}

TEST_F(WriterTest, AFailingStreamFailsTheIcoWrite) {
    const int16_t doc = new_doc();
    for (int i = 0; i < 3; ++i) ASSERT_EQ(add_icon(doc, icon_of(32, 32, uint32_t(i))), 0);
    const Bytes before = store_bits(doc);
    FILE* full = std::fopen("/dev/full", "wb");
    if (full == nullptr) GTEST_SKIP() << "/dev/full is not there";
    // Without a buffer, the failure is reported by the write itself instead of first appearing at
    // fclose, after the result has been returned.
    std::setvbuf(full, nullptr, _IONBF, 0);
    EXPECT_EQ(write_ico_file(doc, full), -1);
    std::fclose(full);
    // The store must also be unchanged when the write stops early.
    EXPECT_EQ(store_bits(doc), before);
}
