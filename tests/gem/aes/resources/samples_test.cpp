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

// Expected results for one file: its byte order and the number of records of each kind.
struct Sample {
    const char* file;
    bool big_endian;
    size_t trees, objects, iconblks, bitblks, strings, images;
};

// Counts as the files' headers give them.
const Sample kSamples[] = {
    {"opengem_CARP.RSC", false, 1, 3, 2, 0, 0, 0},
    {"opengem_EXAMPLE.RSC", false, 1, 4, 1, 1, 0, 0},
    {"opengem_DEMO.RSC", false, 4, 67, 0, 7, 2, 0},
    {"opengem_GEM.RSC", false, 5, 56, 12, 11, 46, 11},
    {"emutos_icon.rsc", true, 2, 16, 14, 0, 0, 0},
    {"emutos_mform.rsc", true, 0, 0, 0, 8, 0, 8},
};

std::string sample_path(const char* name) { return std::string(TAMBEX_SAMPLES_DIR) + "/rsc/" + name; }

TEST(SampleResources, LoadWithTheirCounts) {
    // Only the first file is looked for. If it is there, the others are taken to be there too, and
    // a missing one makes the test fail instead of skip.
    if (!std::filesystem::exists(sample_path(kSamples[0].file))) GTEST_SKIP() << "sample files absent";
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.file);
        auto r = rsctest::parse(rsctest::file_bytes(sample_path(s.file)));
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
    EXPECT_EQ(carp->objects[0].ob_type & 0xFF, G_BOX);
    for (const ICONBLK& ib : carp->icons) {
        // Read in the wrong byte order, 48 would be 0x3000, or 12288, so the sizes show that the
        // swap is right.
        EXPECT_EQ(ib.ib_wicon, 48);
        EXPECT_EQ(ib.ib_hicon, 32);
        EXPECT_NE(ib.ib_ptext, nullptr);
    }
    auto icons = rsctest::parse(rsctest::file_bytes(sample_path("emutos_icon.rsc")));
    ASSERT_NE(icons, nullptr);
    // The same check for a big-endian file, where 32 is stored as 00 20 and would come out as 8192
    // unswapped.
    for (const ICONBLK& ib : icons->icons) {
        EXPECT_EQ(ib.ib_wicon, 32);
        EXPECT_EQ(ib.ib_hicon, 32);
    }
}

class SampleDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // The host has to be in place before appl_init. TearDown goes the other way round and
        // takes the host away before the member is destroyed.
        gemhost::install(&host);
        ASSERT_GE(appl_init(), 0);
    }
    void TearDown() override {
        appl_exit();
        gemhost::install(nullptr);
    }
    gemhost::HeadlessHost host;
};

TEST_F(SampleDrawing, EveryTreeDraws) {
    if (!std::filesystem::exists(sample_path(kSamples[0].file))) GTEST_SKIP() << "sample files absent";
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.file);
        auto r = rsctest::parse(rsctest::file_bytes(sample_path(s.file)));
        ASSERT_NE(r, nullptr);
        // emutos_mform.rsc has no trees, so for it only the parse is checked.
        for (size_t t = 0; t < r->trees.size(); ++t) {
            OBJECT* tree = r->trees[t];
            // Puts the root at a fixed place on the screen, whatever position the file gives it.
            tree[0].ob_x = 8;
            tree[0].ob_y = 24;
            // The screen is not cleared between trees, so the copy is taken anew for each one. A
            // tree passes if at least one pixel differs from what the trees before it left.
            const std::vector<uint8_t> before(gemscreen::pixels(), gemscreen::pixels() + gemscreen::W * gemscreen::H);
            objc_draw(tree, 0, MAX_DEPTH, 0, 0, SCREEN_W, SCREEN_H);
            EXPECT_FALSE(std::equal(before.begin(), before.end(), gemscreen::pixels()))
                << "tree " << t << " drew something";
        }
    }
}

}  // namespace
