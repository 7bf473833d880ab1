// The pictures --export-png writes, opened by another program (Pillow): one
// RGBA PNG per icon, each pixel as GEM draws it in the icon's own colours.
#include <cstring>
#include <sstream>

#include "gem/vdi/screen.h"

#include "tests/support/batch_fixture.h"

namespace {

// The sixteen colours of the display, as R, G, B.
constexpr uint8_t VGA[16][3] = {
    {255, 255, 255}, {0, 0, 0},    {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 255, 255}, {255, 255, 0}, {255, 0, 255},
    {173, 170, 173}, {82, 85, 82}, {173, 0, 0}, {0, 170, 0}, {0, 0, 173}, {0, 170, 173}, {173, 170, 0}, {173, 0, 173},
};

std::string hex(const uint8_t* rgb, int alpha) {
    char s[9];
    std::snprintf(s, sizeof s, "%02x%02x%02x%02x", rgb[0], rgb[1], rgb[2], alpha);
    return s;
}

bool bit(const Bytes& plane, int w, int x, int y) {
    const int rb = (w + 15) / 16 * 2;
    return (plane[size_t(y * rb + ((x / 8) ^ 1))] & (0x80 >> (x % 8))) != 0;
}

// Rows of "rrggbbaa" as GEM draws icon k of the document.
std::vector<std::string> drawn(int16_t doc, int k) {
    const ICONBLK& ib = doc_win[doc].icons[k];
    const Bytes mask = mask_of(doc, k), data = data_of(doc, k);
    const uint8_t* fg = VGA[(ib.ib_char >> 12) & 15];
    const uint8_t* bg = VGA[(ib.ib_char >> 8) & 15];
    const uint8_t none[3] = {0, 0, 0};
    std::vector<std::string> rows;
    for (int y = 0; y < ib.ib_hicon; ++y) {
        std::string row;
        for (int x = 0; x < ib.ib_wicon; ++x) {
            if (x) row += ' ';
            const bool d = bit(data, ib.ib_wicon, x, y), m = bit(mask, ib.ib_wicon, x, y);
            row += d ? hex(fg, 255) : m ? hex(bg, 255) : hex(none, 0);
        }
        rows.push_back(row);
    }
    return rows;
}

// Rows of "rrggbbaa" of icon k as our GEM draws it on the screen (its letter
// too), from the store's planes as the windows draw them. It is drawn over
// two backgrounds: a pixel that shows the background both times is clear.
std::vector<std::string> gem_drawn(int16_t doc, int k) {
    ICONBLK ib = doc_win[doc].icons[k];
    ib.ib_xicon = ib.ib_yicon = 0;
    char no_caption[] = "";
    ib.ib_ptext = no_caption;
    constexpr int16_t X = 100, Y = 100;
    OBJECT tree[1] = {
        {-1, -1, -1, G_ICON, LASTOB, NORMAL, reinterpret_cast<OBSPEC>(&ib), X, Y, ib.ib_wicon, ib.ib_hicon}};
    std::vector<uint8_t> shown[2];
    const uint8_t backgrounds[2] = {0, 1};
    for (int pass = 0; pass < 2; ++pass) {
        std::memset(gemscreen::pixels(), backgrounds[pass], size_t(gemscreen::W) * gemscreen::H);
        objc_draw(tree, 0, 0, 0, 0, int16_t(gemscreen::W), int16_t(gemscreen::H));
        for (int y = 0; y < ib.ib_hicon; ++y)
            for (int x = 0; x < ib.ib_wicon; ++x)
                shown[pass].push_back(gemscreen::pixels()[(Y + y) * gemscreen::W + X + x]);
    }
    const uint8_t none[3] = {0, 0, 0};
    std::vector<std::string> rows;
    for (int y = 0, i = 0; y < ib.ib_hicon; ++y) {
        std::string row;
        for (int x = 0; x < ib.ib_wicon; ++x, ++i) {
            if (x) row += ' ';
            const bool clear = shown[0][size_t(i)] == backgrounds[0] && shown[1][size_t(i)] == backgrounds[1];
            row += clear ? hex(none, 0) : hex(VGA[shown[1][size_t(i)] & 15], 255);
        }
        rows.push_back(row);
    }
    return rows;
}

struct Picture {
    std::string mode;
    int w = 0, h = 0;
    std::vector<std::string> rows;
};

class PngExportTest : public BatchTest {
protected:
    void SetUp() override {
        BatchTest::SetUp();
        if (IsSkipped()) return;
        for (const char* p : {"python3", "/usr/bin/python3"}) {
            if (run_process({"/bin/sh", "-c", std::string(p) + " -c 'import PIL' 2>/dev/null"}).status == 0) {
                python_ = p;
                break;
            }
        }
        if (python_.empty()) GTEST_SKIP() << "no python3 with Pillow (python3-pil)";
    }

    // The pictures as Pillow reads them.
    std::vector<Picture> pillow(const std::vector<std::string>& pngs) {
        std::string cmd = python_ + " " + TAMBEX_SOURCE_DIR + "/tests/batch/png_pixels.py";
        for (const std::string& p : pngs) cmd += " '" + p + "'";
        const ProcessResult r = run_process({"/bin/sh", "-c", cmd});
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<Picture> out;
        std::istringstream in(r.out);
        std::string line;
        while (std::getline(in, line)) {
            Picture p;
            std::istringstream head(line);
            head >> p.mode >> p.w >> p.h;
            for (int y = 0; y < p.h && p.mode == "RGBA"; ++y) {
                std::getline(in, line);
                p.rows.push_back(line);
            }
            out.push_back(p);
        }
        return out;
    }

    std::string python_;
};

}  // namespace

// 72 icons whose colour bytes take every foreground and many backgrounds.
TEST_F(PngExportTest, EveryPixelIsDrawnInTheIconsColours) {
    const int16_t doc = new_doc();
    for (int i = 0; i < 72; ++i) {
        SourceIcon s = icon_of(16, 16, uint32_t(i), "Icon " + std::to_string(i));
        s.ib_char = int16_t(((i % 16) << 12) | (((i / 16 + 3 * i) % 16) << 8));
        ASSERT_EQ(add_icon(doc, s), 0);
    }
    const Written file = write_with(write_desktop_icons, doc);
    ASSERT_EQ(file.result, 0);
    FILE* f = std::fopen(path("colours.icn").c_str(), "wb");
    std::fwrite(file.bytes.data(), 1, file.bytes.size(), f);
    std::fclose(f);
    std::filesystem::create_directory(path("png"));

    const ProcessResult r = tambex({"--export-png", "--output", "png", "colours.icn"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> pngs = files_in(path("png"));
    ASSERT_EQ(pngs.size(), 72u);
    EXPECT_EQ(pngs[9], path("png/colours-09-Icon 9.png"));
    const int16_t stored = load(path("colours.icn"));
    ASSERT_GE(stored, 0);
    const std::vector<Picture> pictures = pillow(pngs);
    ASSERT_EQ(pictures.size(), 72u);
    for (int k = 0; k < 72; ++k) {
        EXPECT_EQ(pictures[size_t(k)].mode, "RGBA") << k;
        EXPECT_EQ(pictures[size_t(k)].w, 16) << k;
        EXPECT_EQ(pictures[size_t(k)].h, 16) << k;
        // The first eight are the desktop's drives, with their letters: see below.
        EXPECT_EQ(pictures[size_t(k)].rows, k < 8 ? gem_drawn(stored, k) : drawn(stored, k)) << "icon " << k;
    }
}

// The drive icons of a desktop file carry their letters (A to H, from the
// desktop's reading of the file): each picture is the icon as our GEM draws
// it on the screen, letter included, wherever the letter stands.
TEST_F(PngExportTest, LettersAreDrawnAsGemDrawsThem) {
    const int16_t doc = new_doc();
    for (int i = 0; i < 72; ++i) {
        SourceIcon s = icon_of(32, 32, uint32_t(i), "Icon " + std::to_string(i));
        s.ib_char = int16_t(((i % 16) << 12) | (((i + 5) % 16) << 8));
        s.xchar = int16_t(i * 3 % 30 - 2);  // a letter may stand partly outside the icon
        s.ychar = int16_t(i * 5 % 28);
        ASSERT_EQ(add_icon(doc, s), 0);
    }
    write_file(write_desktop_icons, doc, "letters.icn");
    std::filesystem::create_directory(path("png"));
    const ProcessResult r = tambex({"--export-png", "--output", "png", "letters.icn"});
    ASSERT_EQ(r.status, 0) << r.err;
    const int16_t stored = load(path("letters.icn"));
    ASSERT_GE(stored, 0);
    const std::vector<Picture> pictures = pillow(files_in(path("png")));
    ASSERT_EQ(pictures.size(), 72u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(doc_win[stored].icons[k].ib_char & 0xFF, k < 8 ? 'A' + k : 0) << k;
        EXPECT_EQ(pictures[size_t(k)].rows, gem_drawn(stored, k)) << "icon " << k;
        if (k < 8) {
            EXPECT_NE(pictures[size_t(k)].rows, drawn(stored, k)) << "icon " << k << " shows its letter";
        }
    }
}

TEST_F(PngExportTest, ScaleMakesEveryPixelASharpSquare) {
    REQUIRE_SAMPLES();
    const std::vector<std::string> samples = loadable_samples("ico");
    ASSERT_FALSE(samples.empty());
    std::filesystem::create_directory(path("one"));
    std::filesystem::create_directory(path("three"));
    ASSERT_EQ(tambex({"--export-png", "--output", "one", samples[0]}).status, 0);
    const ProcessResult r = tambex({"--export-png", "--scale", "3", "--output", "three", samples[0]});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Picture> one = pillow(files_in(path("one"))), three = pillow(files_in(path("three")));
    ASSERT_EQ(one.size(), three.size());
    ASSERT_FALSE(one.empty());
    for (size_t k = 0; k < one.size(); ++k) {
        ASSERT_EQ(three[k].w, 3 * one[k].w);
        ASSERT_EQ(three[k].h, 3 * one[k].h);
        for (int y = 0; y < three[k].h; ++y) {
            std::istringstream big(three[k].rows[size_t(y)]), small(one[k].rows[size_t(y / 3)]);
            std::vector<std::string> px, base;
            for (std::string s; big >> s;) px.push_back(s);
            for (std::string s; small >> s;) base.push_back(s);
            ASSERT_EQ(px.size(), size_t(three[k].w));
            for (int x = 0; x < three[k].w; ++x)
                ASSERT_EQ(px[size_t(x)], base[size_t(x / 3)]) << k << " " << x << "," << y;
        }
    }
}

// An icon far larger than GEM's own (RCS sources hold such) is exported at a
// small scale, and refused, said and not written where the scale would make a
// picture past what the largest icon makes at the largest scale.
TEST_F(BatchTest, HugeIconsAreRefusedAtScalesTooLargeForThem) {
    const int16_t doc = new_doc();
    ASSERT_GE(doc, 0);
    ASSERT_EQ(add_icon(doc, icon_of(1024, 48, 7, "Wide")), 0);
    FILE* f = std::fopen(path("wide.icn").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(write_rcs_icons(doc, f), 0);
    std::fclose(f);
    std::filesystem::create_directory(path("two"));
    std::filesystem::create_directory(path("big"));

    const ProcessResult two = tambex({"--export-png", "--scale", "2", "--output", "two", "wide.icn"});
    EXPECT_EQ(two.status, 0) << two.err;
    EXPECT_EQ(files_in(path("two")).size(), 1u);
    const ProcessResult big = tambex({"--export-png", "--scale", "32", "--output", "big", "wide.icn"});
    EXPECT_EQ(big.status, 1);
    EXPECT_NE(big.err.find("too large for a picture at scale 32"), std::string::npos) << big.err;
    EXPECT_TRUE(files_in(path("big")).empty());
}
