// Damaged and unusual files through the whole load: each either becomes a
// document holding what the file gives, or fails with its slot and window
// released.
#include <string>

#include "documents/doc_store.h"
#include "tests/support/format_fixtures.h"
#include "shell/load_icon_file.h"
#include "gem/aes/wm_core.h"
#include "tests/support/gem_session.h"

namespace {

constexpr uint16_t BASE = 2312;

struct DeskRecord {
    int16_t w = 32, h = 32;
};

// A desktop icon file of 72 records sharing bitmaps 0 (mask) and 1 (data),
// its caption table and one caption after the bitmaps.
Bytes desktop_file(const std::vector<std::pair<int, DeskRecord>>& changed = {}) {
    std::vector<DeskRecord> recs(72);
    for (const auto& c : changed) recs[size_t(c.first)] = c.second;
    Bytes b(2452 + 2 * 128, 0xA5);
    for (int i = 0; i < 72; ++i) {
        const size_t r = size_t(4 + 34 * i);
        std::fill(b.begin() + long(r), b.begin() + long(r + 34), 0);
        put32(b, r + 4, 1);
        put16(b, r + 12, 0x1000);
        put16(b, r + 22, uint16_t(recs[size_t(i)].w));
        put16(b, r + 24, uint16_t(recs[size_t(i)].h));
        put16(b, r + 30, 72);
        put16(b, r + 32, 10);
    }
    const size_t caption = b.size();
    for (char c : std::string("Caption")) b.push_back(uint8_t(c));
    b.push_back(0);
    const size_t table = b.size();
    for (int k = 0; k < 32; ++k) put16(b, table + 2 * size_t(k), uint16_t(caption + BASE));
    put16(b, 0, uint16_t(table + BASE));
    put16(b, 2, BASE);
    return b;
}

struct IcoEntry {
    uint8_t w = 16, h = 16, colours = 2;
    int32_t head_w = 16, head_h = 32;  // the header counts both bitmaps in its height
    bool png = false;
    uint32_t compression = 0;  // biCompression: 0 plain rows, 2 run-length coded
};

// An ICO file whose images are all clear 2-colour or 16-colour bitmaps.
Bytes ico_file(const std::vector<IcoEntry>& entries, int16_t count = -1) {
    Bytes b(6, 0);
    put16(b, 2, 1);
    put16(b, 4, uint16_t(count >= 0 ? count : int16_t(entries.size())));
    std::vector<Bytes> images;
    size_t at = 6 + 16 * entries.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        const IcoEntry& e = entries[i];
        Bytes im;
        if (e.png) {
            im = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
            im.resize(120, 0);
        } else {
            const int bpp = e.colours == 2 ? 1 : 4;
            const size_t palette = e.colours == 2 ? 2 : 16;
            const int32_t rows = e.head_h / 2 > 0 && e.head_h / 2 < 300 ? e.head_h / 2 : 16;
            const int32_t w = e.head_w > 0 && e.head_w < 300 ? e.head_w : 16;
            im.assign(40 + 4 * palette, 0);
            put32(im, 0, 40);
            put32(im, 4, uint32_t(e.head_w));
            put32(im, 8, uint32_t(e.head_h));
            put32(im, 16, e.compression);
            const size_t colour_rows = size_t((w * bpp + 31) / 32) * 4, mask_rows = size_t((w + 31) / 32) * 4;
            im.resize(im.size() + size_t(rows) * (colour_rows + mask_rows), 0);
        }
        const size_t d = 6 + 16 * i;
        b.resize(d + 16, 0);
        b[d] = e.w;
        b[d + 1] = e.h;
        b[d + 2] = e.colours;
        put32(b, d + 12, uint32_t(at));
        at += im.size();
        images.push_back(im);
    }
    for (const Bytes& im : images) b.insert(b.end(), im.begin(), im.end());
    return b;
}

std::string rcs_file(const std::string& w, const std::string& h, const std::string& n) {
    std::string t = "/* GEM Icon Definition: */\r\n#define ICON_W " + w + "\r\n#define ICON_H " + h +
                    "\r\n#define DATASIZE " + n + "\r\nUWORD image[DATASIZE] =\r\n";
    for (int i = 0; i < 4; ++i) t += "{ 0x0000, 0x0000, 0x0000, 0x0000\r\n";
    t += "};\r\nUWORD mask[DATASIZE] =\r\n";
    for (int i = 0; i < 4; ++i) t += "{ 0x0000, 0x0000, 0x0000, 0x0000\r\n";
    return t + "};\r\n";
}

struct Case {
    const char* what;
    Bytes bytes;
    int icons;  // 0: the load fails
};

class BadInput : public testing::Test {
protected:
    GemSession gem;
};

TEST_F(BadInput, EachFileLoadsWhatItHoldsOrLeavesNothing) {
    const IcoEntry mono;
    IcoEntry wide = mono, wider = mono, zero = mono, tall_header = mono, png = mono, png16 = mono, sixteen = mono;
    wide.w = wide.h = 128;  // an unsigned byte
    wide.head_w = 128, wide.head_h = 256;
    wider.w = 200;
    zero.w = zero.h = 0;  // 256 in the ICO format
    zero.head_w = 256, zero.head_h = 512;
    tall_header.head_h = 64;  // the header's half height disagrees with the entry
    png.colours = 0, png.png = true;
    png16.colours = 16, png16.png = true;  // a PNG whose entry claims 16 colours
    sixteen.colours = 16;
    IcoEntry rle = sixteen;
    rle.compression = 2;
    Bytes negative_count = ico_file({mono});
    put16(negative_count, 4, 0x8001);
    Bytes past_end = ico_file({mono});
    put32(past_end, 6 + 12, 5000);  // the image lies beyond the end of the file

    const Bytes rcs_too_big = [] {
        std::string t = rcs_file("0x7FF0", "0x0100", "0x0010");
        return Bytes(t.begin(), t.end());
    }();
    const Bytes rcs_negative = [] {
        std::string t = rcs_file("0x0010", "0x0010", "0x0-10");
        return Bytes(t.begin(), t.end());
    }();
    const Bytes rcs_good = [] {
        std::string t = rcs_file("0x0010", "0x0004", "0x0004");
        return Bytes(t.begin(), t.end());
    }();

    const Case cases[] = {
        {"empty file", {}, 0},
        {"three bytes", {0, 0, 1}, 0},
        {"desktop file", desktop_file(), 72},
        {"desktop record of width 0", desktop_file({{0, {0, 32}}}), 0},
        {"desktop record of negative height", desktop_file({{5, {32, -32}}}), 0},
        {"desktop record 24 wide", desktop_file({{70, {24, 24}}}), 0},
        {"desktop record larger than the store", desktop_file({{40, {16, 0x7FFF}}}), 0},
        {"desktop icons of two sizes", desktop_file({{9, {48, 24}}}), 72},
        {"ICO of one 2-colour image", ico_file({mono}), 1},
        {"ICO sizes 128 and 0 (256) read, 200 skipped", ico_file({wide, wider, zero, sixteen}), 3},
        {"ICO header and entry disagree", ico_file({tall_header, mono}), 1},
        {"ICO damaged PNG images skipped", ico_file({png, png16, sixteen}), 1},
        {"ICO run-length coded images skipped", ico_file({rle, mono}), 1},
        {"ICO of run-length coded images only", ico_file({rle}), 0},
        {"ICO of unusable images only", ico_file({wider, tall_header, png}), 0},
        {"ICO with a negative count", negative_count, 0},
        {"ICO directory longer than the file", ico_file({mono}, 100), 0},
        {"ICO image past the end", past_end, 0},
        {"RCS icon", rcs_good, 1},
        {"RCS size larger than the store", rcs_too_big, 0},
        {"RCS negative word count", rcs_negative, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int16_t r = load_icon_file("BAD.ICN", file_of(c.bytes));
        if (c.icons == 0) {
            EXPECT_EQ(r, -1);
            EXPECT_EQ(aes::top_window(), 0) << "the window is closed again";
        } else {
            ASSERT_EQ(r, 0);
            ASSERT_TRUE(doc_win[0].in_use);
            EXPECT_EQ(doc_win[0].icon_count, c.icons);
            EXPECT_NE(aes::top_window(), 0);
        }
        for (int16_t i = 0; i < MAX_DOCS; ++i) doc_free(i);
        for (int16_t i = 0; i < MAX_DOCS; ++i) EXPECT_EQ(doc_win[i].in_use, 0);
    }
}

TEST_F(BadInput, ANameLongerThanTheTitleHoldsIsRefusedWhole) {
    const std::string longest(sizeof(DOCWIN::title) - 3, 'n');
    ASSERT_EQ(load_icon_file(longest.c_str(), file_of(desktop_file())), 0);
    EXPECT_EQ(std::string(doc_win[0].path), longest);
    doc_free(0);
    const std::string too_long = longest + "n";
    EXPECT_EQ(load_icon_file(too_long.c_str(), file_of(desktop_file())), -1);
    for (const DOCWIN& d : doc_win) EXPECT_EQ(d.in_use, 0);
    EXPECT_EQ(aes::top_window(), 0);
}

// The 16-colour reader counts bytes missing at the end of the file as FF:
// cut in the transparency bitmap, the rows it lacks (the top ones, as the
// file runs bottom row first) are transparent, neither mask nor data.
TEST_F(BadInput, SixteenColourImageCutInItsTransparencyBitmap) {
    IcoEntry e;
    e.colours = 16;
    e.w = e.h = 32;
    e.head_w = 32, e.head_h = 64;
    Bytes b = ico_file({e});
    b.resize(b.size() - 16 * 4);  // the top 16 rows of the transparency bitmap
    ASSERT_EQ(load_icon_file("CUT.ICO", file_of(b)), 0);
    const DOCWIN& d = doc_win[0];
    ASSERT_EQ(d.icon_count, 1);
    const Bytes mask = standard_plane(d.icons[0].ib_pmask, 128);
    const Bytes data = standard_plane(d.icons[0].ib_pdata, 128);
    for (size_t row = 0; row < 32; ++row)
        for (size_t i = 0; i < 4; ++i) {
            // Palette entry 0 is black: opaque rows are the dithered black tile.
            EXPECT_EQ(mask[row * 4 + i], row < 16 ? 0x00 : 0xFF) << "row " << row;
            if (row < 16) {
                EXPECT_EQ(data[row * 4 + i], 0x00) << "row " << row;
            }
        }
    doc_free(0);
}

}  // namespace
