// Real resource files made by other GEM tools load with their counts, and
// every tree draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "gem/gem.h"
#include "gem/host/headless.h"
#include "gem/vdi/screen.h"
#include "tests/support/rsc_files.h"

namespace {

struct Sample {
    const char* file;
    bool big_endian;
    size_t trees, objects, iconblks, bitblks, strings, images;
};

// Counts as the files' headers give them.
const Sample kSamples[] = {
    {"opengem_CARP.RSC", false, 1, 3, 2, 0, 0, 0},  {"opengem_EXAMPLE.RSC", false, 1, 4, 1, 1, 0, 0},
    {"opengem_DEMO.RSC", false, 4, 67, 0, 7, 2, 0}, {"opengem_GEM.RSC", false, 5, 56, 12, 11, 46, 11},
    {"emutos_icon.rsc", true, 2, 16, 14, 0, 0, 0},  {"emutos_mform.rsc", true, 0, 0, 0, 8, 0, 8},
};

std::string sample_path(const char* name) { return std::string(TAMBEX_SAMPLES_DIR) + "/rsc/" + name; }

TEST(SampleResources, LoadWithTheirCounts) {
    // The first sample stands for the whole set: only its absence skips the test, and another
    // missing file does not.
    if (!std::filesystem::exists(sample_path(kSamples[0].file))) GTEST_SKIP() << "sample files absent";
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.file);
        auto r = rsctest::parse(rsctest::file_bytes(sample_path(s.file)));
        // A null result ends the test here, since the checks below dereference r.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->big_endian, s.big_endian);
        EXPECT_EQ(r->trees.size(), s.trees);
        EXPECT_EQ(r->objects.size(), s.objects);
        EXPECT_EQ(r->icons.size(), s.iconblks);
        EXPECT_EQ(r->bitblks.size(), s.bitblks);
        EXPECT_EQ(r->strings.size(), s.strings);
        EXPECT_EQ(r->images.size(), s.images);
        for (const char* str : r->strings) EXPECT_NE(str, nullptr);
    }
}

// What the files hold, checked against what SOURCES.md says of them.
TEST(SampleResources, ContentsReadInTheirByteOrder) {
    if (!std::filesystem::exists(sample_path(kSamples[0].file))) GTEST_SKIP() << "sample files absent";
    auto carp = rsctest::parse(rsctest::file_bytes(sample_path("opengem_CARP.RSC")));
    ASSERT_NE(carp, nullptr);
    // The low byte holds the object's type; the high byte is masked off.
    EXPECT_EQ(carp->objects[0].ob_type & 0xFF, G_BOX);
    for (const ICONBLK& ib : carp->icons) {
        // A width read in the wrong byte order would show at once: 48 is 0x0030 and would come out
        // as 0x3000, or 12288.
        EXPECT_EQ(ib.ib_wicon, 48);
        EXPECT_EQ(ib.ib_hicon, 32);
        EXPECT_NE(ib.ib_ptext, nullptr);
    }
    auto icons = rsctest::parse(rsctest::file_bytes(sample_path("emutos_icon.rsc")));
    ASSERT_NE(icons, nullptr);
    for (const ICONBLK& ib : icons->icons) {
        // The same check for a big-endian file, where 32 would turn into 8192.
        EXPECT_EQ(ib.ib_wicon, 32);
        EXPECT_EQ(ib.ib_hicon, 32);
    }
}

class SampleDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // appl_init needs the host in place, so TearDown undoes the two steps in reverse order.
        gemhost::install(&host);
        ASSERT_GE(appl_init(), 0);
    }
    void TearDown() override {
        appl_exit();
        gemhost::install(nullptr);
    }
    // A member, so that it outlives the test body and still exists when TearDown calls appl_exit.
    gemhost::HeadlessHost host;
};

TEST_F(SampleDrawing, EveryTreeDraws) {
    if (!std::filesystem::exists(sample_path(kSamples[0].file))) GTEST_SKIP() << "sample files absent";
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.file);
        auto r = rsctest::parse(rsctest::file_bytes(sample_path(s.file)));
        ASSERT_NE(r, nullptr);
        // A file with no trees, such as the one holding only mouse forms, passes through here
        // without drawing.
        for (size_t t = 0; t < r->trees.size(); ++t) {
            OBJECT* tree = r->trees[t];
            // A root's position counts from the screen's corner, so this puts each tree at the
            // same place whatever the file says.
            tree[0].ob_x = 8;
            tree[0].ob_y = 24;
            // Nothing is cleared between trees, so each one has to change at least one pixel of
            // what the earlier ones left.
            const std::vector<uint8_t> before(gemscreen::pixels(), gemscreen::pixels() + gemscreen::W * gemscreen::H);
            objc_draw(tree, 0, MAX_DEPTH, 0, 0, SCREEN_W, SCREEN_H);
            EXPECT_FALSE(std::equal(before.begin(), before.end(), gemscreen::pixels()))
                << "tree " << t << " drew something";
        }
    }
}

// The captions of a desktop's icons in GEM's 8-row caption boxes: the small
// font's ink lies in rows 1 to 6 of the box, standing on row 5, and nothing
// of it reaches below the box.
TEST_F(SampleDrawing, IconCaptionsStayInsideTheirEightRowBoxes) {
    if (!std::filesystem::exists(sample_path("emutos_icon.rsc"))) GTEST_SKIP() << "sample files absent";
    auto r = rsctest::parse(rsctest::file_bytes(sample_path("emutos_icon.rsc")));
    ASSERT_NE(r, nullptr);
    ASSERT_FALSE(r->icons.empty());
    for (ICONBLK& ib : r->icons) {
        SCOPED_TRACE(ib.ib_ptext);
        // The scan below covers exactly eight rows, so another box height would make its row
        // numbers meaningless.
        ASSERT_EQ(ib.ib_htext, 8);
        // A green ground shows whatever is drawn outside the icon's parts.
        OBJECT tree[2] = {
            {NIL, 1, 1, G_BOX, NONE, NORMAL, OBSPEC(0x00000070 | GREEN), 100, 100, 200, 100},
            {0, NIL, NIL, G_ICON, LASTOB, NORMAL, reinterpret_cast<OBSPEC>(&ib), 20, 20, 72, 40},
        };
        objc_draw(tree, 0, MAX_DEPTH, 0, 0, SCREEN_W, SCREEN_H);
        // The icon stands at 100 + 20 = 120 in both directions, and the caption box is placed
        // relative to the icon.
        const int x0 = 120 + ib.ib_xtext, y0 = 120 + ib.ib_ytext;
        // The top four bits of ib_char are the ink colour: 0x1041 gives 1.
        const uint8_t ink = uint8_t((ib.ib_char >> 12) & 15);
        auto pixel = [](int x, int y) { return gemscreen::pixels()[y * gemscreen::W + x]; };
        int top = -1, bottom = -1;
        // Top keeps the first row with ink and bottom ends as the last. Both stay -1 if the
        // caption drew nothing, which fails the checks below.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < ib.ib_wtext; ++x)
                if (pixel(x0 + x, y0 + y) == ink) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        // Letters with a descender reach one row below the line the others stand on, so the
        // expected last row is 6 with them and 5 without.
        const bool descends = std::string(ib.ib_ptext).find_first_of("gjpqy") != std::string::npos;
        EXPECT_EQ(top, 1);
        EXPECT_EQ(bottom, descends ? 6 : 5);
        // The four rows under the box must still show the root's green fill.
        for (int y = 8; y < 12; ++y)
            for (int x = 0; x < ib.ib_wtext; ++x)
                ASSERT_EQ(pixel(x0 + x, y0 + y), GREEN) << "drawn below the box at " << x << ", " << y;
    }
}

}  // namespace
