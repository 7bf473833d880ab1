// The ICO reader: 2-colour images bit for bit, 16-colour images dithered.
#include <algorithm>

#include "tests/support/format_fixtures.h"
#include "formats/icon_readers.h"
#include "documents/doc_store.h"
#include "tests/support/gem_session.h"

// Builds small ICO files in memory, has the reader load them and checks the data and mask planes
// pixel by pixel. An IcoImage holds one picture, bytes() turns it into file form, ico_file() puts
// a directory before the pictures, and load() passes the result to read_ico_file(). The stored
// planes then go through standard_plane() before bit() looks at them. The two dither tests need no
// file or document and call dither_bit() on a bare header. Tests that check why images were left
// out call read_ico_images() instead, and the last one runs it over the sample files.
class IcoReader : public testing::Test {
protected:
    // The test framework makes a new fixture object for each test, so every IcoReader test runs
    // within a session of its own.
    GemSession gem;
};

namespace {

struct Rgb {
    uint8_t r, g, b;
};

// One image of an ICO file: its directory size and colour count, its header
// size, palette and pixels (palette index per pixel, top row first) and its
// transparency bits (1 = the screen shows through).
struct IcoImage {
    // The directory size is kept apart from the header size so that a test can make the two
    // disagree.
    int dir_w = 32, dir_h = 32, colours = 16;
    int32_t head_w = 32, head_h = 32;
    std::vector<Rgb> palette;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> clear;
    size_t cut = 0;  // bytes dropped from the end of the image

    // Lays the image out in file order: 40-byte header, palette, colour rows, then transparency
    // rows. pixels and clear must each hold at least head_w * head_h entries, since they are
    // indexed by the header size and not by the directory size.
    Bytes bytes() const {
        // Any count other than 2 gives 4 bits, 0 included, which lets a test blank the directory's
        // count and still get a 16-colour image.
        const int bpp = colours == 2 ? 1 : 4;
        Bytes b(40, 0);
        put32(b, 0, 40);
        put32(b, 4, uint32_t(head_w));
        // An icon's header counts the colour rows and the transparency rows together, so 32 pixels
        // are stored as 64.
        put32(b, 8, uint32_t(head_h * 2));
        put16(b, 12, 1);
        put16(b, 14, uint16_t(bpp));
        for (const Rgb& c : palette) b.insert(b.end(), {c.b, c.g, c.r, 0});
        // Rows are padded to 32-bit words. At width 16 a 1-bit row takes (16 + 31) / 32 * 4 = 4
        // bytes, two of them padding, while a 4-bit row fills its 8 bytes exactly.
        const size_t row = size_t((head_w * bpp + 31) / 32) * 4;
        const size_t mrow = size_t((head_w + 31) / 32) * 4;
        // Bitmap rows are stored bottom first, while pixels has the top row first.
        for (int y = head_h - 1; y >= 0; --y) {
            Bytes r(row, 0);
            for (int x = 0; x < head_w; ++x) {
                const uint8_t p = pixels[size_t(y * head_w + x)];
                // The leftmost pixel goes in the highest bits: at 1 bit, x = 0 is bit 7 of its
                // byte; at 4 bits, even columns take the upper half and odd ones the lower.
                if (bpp == 1) r[size_t(x / 8)] |= uint8_t((p & 1) << (7 - x % 8));
                else r[size_t(x / 2)] |= uint8_t((p & 15) << (x % 2 ? 0 : 4));
            }
            b.insert(b.end(), r.begin(), r.end());
        }
        for (int y = head_h - 1; y >= 0; --y) {
            Bytes r(mrow, 0);
            for (int x = 0; x < head_w; ++x)
                if (clear[size_t(y * head_w + x)]) r[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
            b.insert(b.end(), r.begin(), r.end());
        }
        // cut must not exceed the image's length, or the unsigned subtraction wraps round to a
        // huge size.
        b.resize(b.size() - cut);
        return b;
    }
};

// Makes an image of one palette index throughout, fully opaque, with directory and header in
// agreement. Without a palette, index 1 is white and all others are black, so colours must be at
// least 2.
IcoImage image(int colours, int w, int h, uint8_t fill, std::vector<Rgb> palette = {}) {
    IcoImage im;
    im.colours = colours;
    im.dir_w = im.head_w = w;
    im.dir_h = im.head_h = h;
    if (palette.empty()) {
        palette.resize(size_t(colours), Rgb{0, 0, 0});
        palette[1] = Rgb{255, 255, 255};
    }
    im.palette = palette;
    im.pixels.assign(size_t(w * h), fill);
    im.clear.assign(size_t(w * h), 0);
    return im;
}

// Joins the images into one file. The bit count in each directory entry stays 0, so the reader has
// only the colour count and the image's own header to tell the depth.
Bytes ico_file(const std::vector<IcoImage>& images) {
    Bytes b(6, 0);
    put16(b, 2, 1);
    put16(b, 4, uint16_t(images.size()));
    std::vector<Bytes> data;
    // Image data starts behind the whole directory: with two images the first is at 6 + 2 * 16 =
    // 38, and each later one follows the end of the one before.
    size_t at = 6 + 16 * images.size();
    for (size_t i = 0; i < images.size(); ++i) {
        data.push_back(images[i].bytes());
        const size_t e = 6 + 16 * i;
        b.resize(e + 16, 0);
        // A side of 256 becomes 0 in the byte, which is how the directory writes 256.
        b[e] = uint8_t(images[i].dir_w);
        b[e + 1] = uint8_t(images[i].dir_h);
        b[e + 2] = uint8_t(images[i].colours);
        put32(b, e + 8, uint32_t(data.back().size()));
        put32(b, e + 12, uint32_t(at));
        at += data.back().size();
    }
    for (const Bytes& d : data) b.insert(b.end(), d.begin(), d.end());
    return b;
}

// Hands out the document number even when reading fails, so that the caller can still free the
// document.
int16_t load(const Bytes& bytes, int16_t* doc_out) {
    const int16_t doc = fresh_doc();
    FILE* f = file_of(bytes);
    const int16_t r = read_ico_file(doc, f);
    std::fclose(f);
    *doc_out = doc;
    return r;
}

// Pixel (x, y) of a standard-form plane.
bool bit(const Bytes& plane, int w, int x, int y) {
    // Plane rows are whole 16-bit words, low byte first, with the leftmost pixel in bit 15. For w
    // = 48, pixel (20, 1) is in the word at byte 6 + 2 = 8, at bit 15 - 4 = 11.
    const size_t rb = size_t((w + 15) / 16) * 2;
    const size_t word = size_t(y) * rb + size_t(x / 16) * 2;
    const uint16_t v = uint16_t(plane[word] | (plane[word + 1] << 8));
    return (v >> (15 - x % 16)) & 1;
}

// Gives all 16 palette entries the same colour, so the palette index passed to dither_bit() makes
// no difference to the result.
Bytes head_with(Rgb c) {
    Bytes h(ICO_16_HEAD, 0);
    for (int i = 0; i < 16; ++i) {
        h[size_t(40 + 4 * i)] = c.b;
        h[size_t(41 + 4 * i)] = c.g;
        h[size_t(42 + 4 * i)] = c.r;
    }
    return h;
}

// Counts the set, that is dark, pixels in one 8 x 8 tile of the dither pattern.
int tile_count(Rgb c) {
    const Bytes h = head_with(c);
    int n = 0;
    for (int16_t y = 0; y < 8; ++y)
        for (int16_t x = 0; x < 8; ++x) n += dither_bit(h.data(), 3, y, x);
    return n;
}

}  // namespace

TEST(IcoDither, BlackWhiteAndGreyTiles) {
    // Black gives 63 and not 64 because a threshold must be strictly above the lightness: the one
    // that equals lightness 0 stays clear.
    EXPECT_EQ(tile_count({0, 0, 0}), 63);
    EXPECT_EQ(tile_count({255, 255, 255}), 0);
    EXPECT_EQ(tile_count({128, 128, 128}), 31);
}

TEST(IcoDither, SetsExactlyWhereTheBayerIndexIsAboveTheLightness) {
    for (int light = 0; light < 64; ++light) {
        // Blue only: lightness (3 x blue) >> 5; find a blue that gives this lightness.
        int blue = -1;
        // Takes the smallest blue that fits: for lightness 5 it is 54, as 3 * 54 = 162 and 162 >>
        // 5 = 5, while 53 gives 159 and so 4.
        for (int v = 0; v < 256 && blue < 0; ++v)
            if (((3 * v) >> 5) == light) blue = v;
        // Blue alone reaches no further than 3 * 255 >> 5 = 23, so lightness 24 to 63 is passed
        // over here.
        if (blue < 0) continue;
        const Bytes h = head_with({0, 0, uint8_t(blue)});
        for (int16_t y = 0; y < 8; ++y)
            for (int16_t x = 0; x < 8; ++x)
                ASSERT_EQ(dither_bit(h.data(), 0, y, x), dither_matrix[y][x] - 63 > light ? 1 : 0)
                    << "lightness " << light << " at " << x << "," << y;
    }
}

TEST_F(IcoReader, BlackSixteenColourImageLeavesOnePixelOfEveryTile) {
    int16_t doc;
    ASSERT_EQ(load(ico_file({image(16, 32, 32, 0)}), &doc), 0);
    const Bytes data = standard_plane(doc_win[doc].icons[0].ib_pdata, 128);
    const Bytes mask = standard_plane(doc_win[doc].icons[0].ib_pmask, 128);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The clear pixel is in column 1 although the lowest threshold is in column 0 of the
            // matrix, because the reader gives each column the threshold of its pair neighbour.
            ASSERT_EQ(bit(data, 32, x, y), !(y % 8 == 0 && x % 8 == 1)) << x << "," << y;
            ASSERT_TRUE(bit(mask, 32, x, y));
        }
    // Index 1 is white in the default palette, and no threshold lies above its lightness, so no
    // data bit is set.
    ASSERT_EQ(load(ico_file({image(16, 32, 32, 1)}), &doc), 0);
    EXPECT_EQ(standard_plane(doc_win[doc].icons[0].ib_pdata, 128), Bytes(128, 0));
}

// Every pixel of noise in every colour of a random palette, at widths of
// one to seven plane words: set where opaque and its colour's threshold
// (that of the column's pair neighbour) is met, as the rule gives it pixel
// by pixel.
TEST_F(IcoReader, SixteenColourNoiseFollowsTheDitherOfEachPixel) {
    unsigned seed = 12345;
    // The fixed seed repeats the same noise on every run. The result is taken from bits 16 to 23,
    // since the low bits of such a generator repeat after short periods.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, uint8_t(seed >> 16); };
    for (const int w : {16, 32, 48, 64, 112}) {
        std::vector<Rgb> palette(16);
        for (Rgb& c : palette) c = Rgb{next(), next(), next()};
        IcoImage im = image(16, w, 24, 0, palette);
        for (size_t i = 0; i < im.pixels.size(); ++i) {
            im.pixels[i] = uint8_t(next() & 15);
            // About one pixel in five is transparent, so opaque and clear pixels are mixed within
            // the same plane words.
            im.clear[i] = uint8_t(next() % 5 == 0);
        }
        int16_t doc;
        ASSERT_EQ(load(ico_file({im}), &doc), 0) << w;
        const size_t plane = size_t(w / 8) * 24;
        const Bytes data = standard_plane(doc_win[doc].icons[0].ib_pdata, plane);
        const Bytes mask = standard_plane(doc_win[doc].icons[0].ib_pmask, plane);
        // dither_bit() reads the palette behind the 40-byte header, so the image's own bytes serve
        // as its head.
        const Bytes head = im.bytes();
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y * w + x);
                // x ^ 1 swaps the columns of each pair: column 6 uses the threshold of column 7,
                // and column 7 that of column 6.
                const bool dark = dither_bit(head.data(), im.pixels[i], int16_t(y), int16_t(x ^ 1)) != 0;
                // A transparent pixel has neither data nor mask, however dark its colour is.
                ASSERT_EQ(bit(data, w, x, y), !im.clear[i] && dark) << w << ": " << x << "," << y;
                ASSERT_EQ(bit(mask, w, x, y), !im.clear[i]) << w << ": " << x << "," << y;
            }
        doc_free(doc);
    }
}

TEST_F(IcoReader, MonoPixelsByTransparencyAndColour) {
    // White is index 0 here, yet the expected planes still take index 0 as black: the reader goes
    // by the index of a 2-colour image and not by its palette.
    IcoImage im = image(2, 16, 16, 0, {{255, 255, 255}, {0, 0, 0}});  // palette swapped
    // Columns 0-3: opaque 0, opaque 1, clear 0, clear 1.
    for (int y = 0; y < 16; ++y) {
        im.pixels[size_t(y * 16 + 1)] = im.pixels[size_t(y * 16 + 3)] = 1;
        im.clear[size_t(y * 16 + 2)] = im.clear[size_t(y * 16 + 3)] = 1;
    }
    int16_t doc;
    ASSERT_EQ(load(ico_file({im}), &doc), 0);
    const Bytes data = standard_plane(doc_win[doc].icons[0].ib_pdata, 32);
    const Bytes mask = standard_plane(doc_win[doc].icons[0].ib_pmask, 32);
    // The mask is set where the pixel is opaque, and data is the mask exclusive-or the index:
    // opaque 0 gives 1 ^ 0 = 1, black, and clear 1 gives 0 ^ 1 = 1, inverted.
    const bool want_mask[4] = {1, 1, 0, 0}, want_data[4] = {1, 0, 0, 1};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(bit(mask, 16, x, y), want_mask[x]) << x << "," << y;
            EXPECT_EQ(bit(data, 16, x, y), want_data[x]) << x << "," << y;
        }
}

TEST_F(IcoReader, ImagesInDirectoryOrderWithTheirTemplate) {
    int16_t doc;
    // The depths are mixed so that sorting or grouping by colour count would show up as a wrong
    // order.
    ASSERT_EQ(load(ico_file({image(16, 32, 32, 0), image(2, 32, 32, 1), image(16, 48, 48, 0)}), &doc), 0);
    const DOCWIN& d = doc_win[doc];
    ASSERT_EQ(d.icon_count, 3);
    EXPECT_EQ(d.format, FMT_ICO);
    EXPECT_STREQ(d.icons[0].ib_ptext, "Icon 1");
    EXPECT_STREQ(d.icons[1].ib_ptext, "Icon 2");
    EXPECT_EQ(d.icons[2].ib_wicon, 48);
    EXPECT_EQ(d.icons[2].ib_xtext, 4);
    EXPECT_EQ(d.icons[2].ib_char, 0x1000);
    EXPECT_EQ(d.icons[2].ib_wtext, 72);
}

TEST_F(IcoReader, UnusableImagesAreSkippedAndCountedByWhy) {
    IcoImage disagree = image(2, 32, 32, 0);
    disagree.head_w = 16;  // the header says another size than the directory
    // bytes() now steps through rows of 16, so the arrays are cut to match the header's 16 x 32.
    disagree.pixels.resize(16 * 32);
    disagree.clear.resize(16 * 32);
    IcoImage big = image(16, 32, 32, 0);
    big.dir_w = big.dir_h = 0;           // 256 pixels, which the 32-pixel header does not repeat
    IcoImage odd = image(2, 24, 24, 0);  // rows of no whole words
    IcoImage rle = image(16, 32, 32, 0);
    IcoImage deep = image(16, 32, 32, 0);
    deep.colours = 0;  // the directory's count says nothing: the header's 4 bits hold
    Bytes b = ico_file({disagree, big, odd, rle, deep, image(2, 16, 16, 1)});
    // Entry 3 is the run-length image. Its offset is 102 for header and directory plus 304, 744
    // and 240 for the images before it, 1390 in all, so the low 16 bits are enough.
    const size_t rle_head = get16(b, 6 + 3 * 16 + 12);
    put32(b, rle_head + 16, 2);  // run-length compressed
    const int16_t doc = fresh_doc();
    FILE* f = file_of(b);
    SkippedImages skipped;
    ASSERT_EQ(read_ico_images(doc, f, &skipped), FILE_OK);
    std::fclose(f);
    ASSERT_EQ(doc_win[doc].icon_count, 2);
    EXPECT_EQ(doc_win[doc].icons[0].ib_wicon, 32);
    EXPECT_EQ(doc_win[doc].icons[1].ib_wicon, 16);
    // Names count the icons kept and not the directory entries: the fifth entry becomes Icon 1 and
    // the sixth Icon 2.
    EXPECT_STREQ(doc_win[doc].icons[0].ib_ptext, "Icon 1");
    EXPECT_STREQ(doc_win[doc].icons[1].ib_ptext, "Icon 2");
    EXPECT_EQ(skipped.by_reason[SKIP_SIZE], 1);
    EXPECT_EQ(skipped.by_reason[SKIP_KIND], 1);
    // The two damaged ones are those whose header size differs from the directory: 16 against 32,
    // and 32 against 256.
    EXPECT_EQ(skipped.by_reason[SKIP_DAMAGED], 2);
}

TEST_F(IcoReader, MissingBytesAtTheEndCountAsFF) {
    IcoImage im = image(2, 16, 16, 1);
    // 16 rows of 4 bytes each; the header, palette and colour rows stay whole.
    im.cut = 64;  // the whole transparency bitmap
    int16_t doc;
    ASSERT_EQ(load(ico_file({im}), &doc), 0);
    // Every pixel reads as transparent: colour 1 there inverts the screen.
    EXPECT_EQ(standard_plane(doc_win[doc].icons[0].ib_pmask, 32), Bytes(32, 0));
    EXPECT_EQ(standard_plane(doc_win[doc].icons[0].ib_pdata, 32), Bytes(32, 0xFF));
}

TEST_F(IcoReader, DirectoryCutShortFails) {
    // Shorter than the 6 bytes that come before the first directory entry.
    Bytes four = {0, 0, 1, 0};
    Bytes entry_cut = ico_file({image(2, 16, 16, 0)});
    // Leaves 9 of the entry's 16 bytes.
    entry_cut.resize(15);
    Bytes header_cut = ico_file({image(16, 32, 32, 0)});
    // Keeps the directory whole but only 60 of the 104 bytes of header and palette. Unlike missing
    // bitmap bytes, these are not made up for, and the load fails.
    header_cut.resize(22 + 60);
    for (const Bytes& b : {four, entry_cut, header_cut}) {
        int16_t doc;
        EXPECT_NE(load(b, &doc), 0);
        doc_free(doc);
    }
}

// Every sample ICO file: the icons it gives and the images it leaves out.
TEST_F(IcoReader, SamplesGiveEveryImageTheStoreHolds) {
    REQUIRE_SAMPLES();
    struct Case {
        const char* file;
        int icons;
        // Not looked at when icons is 0, as there is no first icon to measure.
        int first_w;
        SkippedImages skipped;
    };
    const auto skips = [](int16_t size, int16_t kind, int16_t damaged) {
        SkippedImages s;
        s.by_reason[SKIP_SIZE] = size, s.by_reason[SKIP_KIND] = kind, s.by_reason[SKIP_DAMAGED] = damaged;
        return s;
    };
    const Case cases[] = {
        {"putty_putty.ico", 6, 16, {}},
        {"putty_pageants.ico", 2, 16, {}},
        {"putty_puttyins.ico", 9, 16, {}},
        {"infozip_punzip.ico", 2, 32, {}},
        {"infozip_sfxw.ico", 1, 32, {}},
        {"nsis_classic-install.ico", 2, 16, {}},
        {"nsis_System_Icon.ico", 3, 16, {}},
        {"nsis_MakeLangId.ico", 4, 128, {}},
        {"nsis_orange-install.ico", 9, 16, {}},
        {"nsis_nsis3-install.ico", 6, 32, {}},
        {"nsis_pixel-install.ico", 2, 16, skips(1, 0, 0)},  // 24 x 24
        {"pillow_black_and_white.ico", 1, 16, {}},
        {"imagers_smile.ico", 2, 32, {}},
        {"imagers_multiple_entries_with_different_bit_depth.ico", 8, 32, skips(1, 0, 0)},
        {"imagers_Bad_smile-incorrect-image-length.ico", 1, 32, {}},
        {"imagers_lenient-bpp.ico", 1, 256, {}},                  // a 256 x 256 PNG of 1 bit a pixel
        {"imagers_truncated_mask_32bpp.ico", 1, 64, {}},          // its alpha is the mask
        {"pillow_hopper_mask.ico", 1, 16, {}},                    // colour count 0
        {"imagers_crash-981fee30.ico", 0, 0, skips(0, 1, 0)},     // run-length compressed
        {"imagers_oom-ff076e70.ico", 0, 0, skips(0, 0, 1)},       // a PNG claiming 788529184 x 32
        {"pillow_decompression_bomb.ico", 0, 0, skips(0, 0, 1)},  // a header of 65535 x 65535
        {"pillow_hopper_unexpected.ico", 0, 0, skips(0, 0, 1)},   // 16 x 16 listed as 16 x 32
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Bytes b = read_bytes(samples_dir() + "/ico/" + c.file);
        ASSERT_FALSE(b.empty());
        const int16_t doc = fresh_doc();
        FILE* f = file_of(b);
        SkippedImages skipped;
        const FileFault r = read_ico_images(doc, f, &skipped);
        std::fclose(f);
        // The counts are compared before the result, so that files yielding no icon have their
        // reasons checked too.
        for (int k = 0; k < SKIP_REASONS; ++k)
            EXPECT_EQ(skipped.by_reason[k], c.skipped.by_reason[k]) << "reason " << k;
        if (c.icons == 0) {
            EXPECT_EQ(r, FILE_NO_ICO_IMAGE);
            continue;
        }
        // A failure here ends the whole test and not just this file, since the checks below need a
        // document with icons in it.
        ASSERT_EQ(r, FILE_OK);
        EXPECT_EQ(doc_win[doc].icon_count, c.icons);
        EXPECT_EQ(doc_win[doc].icons[0].ib_wicon, c.first_w);
        // Every icon taken from these samples is square, so a height read wrongly, such as the
        // doubled one of the header, would be caught here.
        for (int k = 0; k < doc_win[doc].icon_count; ++k)
            EXPECT_EQ(doc_win[doc].icons[k].ib_wicon, doc_win[doc].icons[k].ib_hicon);
    }
}
