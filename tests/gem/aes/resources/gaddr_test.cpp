// rsrc_gaddr and rsrc_saddr on the loaded TAMBEX.RSC.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "gem/dos/dos.h"
#include "gem/gem.h"
#include "tambex_rsc.h"
#include "tests/support/rsc_files.h"

namespace {

class Gaddr : public ::testing::Test {
protected:
    void SetUp() override {
        dos_set_app_dir(TAMBEX_BIN_DIR);
        ASSERT_EQ(rsrc_load("TAMBEX.RSC"), 1);
    }
    void TearDown() override { rsrc_free(); }
};

// R_STRING gives the free string itself; R_FRSTR the address of its table entry.
TEST_F(Gaddr, StringAndItsTableEntry) {
    char* s = nullptr;
    char** entry = nullptr;
    ASSERT_EQ(rsrc_gaddr(R_STRING, 2, &s), 1);
    ASSERT_EQ(rsrc_gaddr(R_FRSTR, 2, &entry), 1);
    EXPECT_EQ(*entry, s);
    EXPECT_EQ(s[0], '[');
    // rsrc_saddr puts a string of the program's own into the table.
    char mine[] = "[1][Mine][ OK ]";
    ASSERT_EQ(rsrc_saddr(R_FRSTR, 2, mine), 1);
    ASSERT_EQ(rsrc_gaddr(R_STRING, 2, &s), 1);
    EXPECT_EQ(s, mine);
}

TEST_F(Gaddr, RecordsAndFields) {
    OBJECT* tree = nullptr;
    OBJECT* obj = nullptr;
    ASSERT_EQ(rsrc_gaddr(R_TREE, 3, &tree), 1);
    // Objects count across all trees: the caption dialog's field is object 4 of its tree.
    const int16_t first = int16_t(tree - [] {
        OBJECT* t0 = nullptr;
        rsrc_gaddr(R_TREE, 0, &t0);
        return t0;
    }());
    ASSERT_EQ(rsrc_gaddr(R_OBJECT, int16_t(first + 4), &obj), 1);
    EXPECT_EQ(obj, &tree[4]);
    OBSPEC* obspec = nullptr;
    ASSERT_EQ(rsrc_gaddr(R_OBSPEC, int16_t(first + 4), &obspec), 1);
    EXPECT_EQ(obspec, &tree[4].ob_spec);

    TEDINFO* ted = reinterpret_cast<TEDINFO*>(tree[4].ob_spec);
    bool found = false;
    for (int16_t i = 0; !found; ++i) {
        TEDINFO* t = nullptr;
        if (rsrc_gaddr(R_TEDINFO, i, &t) == 0) break;
        if (t != ted) continue;
        found = true;
        char** text = nullptr;
        ASSERT_EQ(rsrc_gaddr(R_TEPTEXT, i, &text), 1);
        EXPECT_EQ(text, &ted->te_ptext);
        // Lengths as loaded: the field's buffer and the template with their NULs.
        EXPECT_EQ(ted->te_txtlen, int16_t(std::strlen(ted->te_ptext) + 1));
        EXPECT_EQ(ted->te_tmplen, int16_t(std::strlen(ted->te_ptmplt) + 1));
    }
    EXPECT_TRUE(found);
}

TEST_F(Gaddr, OutOfRangeAndUnknownGiveNothing) {
    void* p = reinterpret_cast<void*>(0x1234);
    const int16_t past_strings = STR_SKIP_BEYOND + 1;  // the last free string's successor
    const struct {
        int16_t type, index;
    } cases[] = {{R_TREE, 8},
                 {R_TREE, -1},
                 {R_STRING, past_strings},
                 {R_FRSTR, 100},
                 {R_OBJECT, 30000},
                 {R_ICONBLK, 5},
                 {R_IMAGEDATA, 0},
                 {R_FRIMG, 0},
                 {R_TEPTEXT, 500},
                 {17, 0},
                 {-3, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(rsrc_gaddr(c.type, c.index, &p), 0) << "type " << c.type << " index " << c.index;
        EXPECT_EQ(p, reinterpret_cast<void*>(0x1234)) << "left alone";
    }
    EXPECT_EQ(rsrc_saddr(R_FRSTR, past_strings, p), 0);
}

TEST_F(Gaddr, NothingAfterFree) {
    ASSERT_EQ(rsrc_free(), 1);
    OBJECT* tree = nullptr;
    EXPECT_EQ(rsrc_gaddr(R_TREE, 0, &tree), 0);
    EXPECT_EQ(rsrc_free(), 0);
    EXPECT_EQ(rsrc_load("NO-SUCH.RSC"), 0);
}

// Coordinates in cells with signed pixel extras; a width of 80 cells is the screen.
TEST(Obfix, CellsAndPixels) {
    const struct {
        uint16_t x, y, w, h;
        int16_t px, py, pw, ph;
    } cases[] = {{0x0002, 0x0003, 0x0005, 0xFD05, 16, 48, 40, 77},
                 {0x0400, 0x0100, 0x0050, 0x0019, 4, 1, 640, 400},
                 {0xFF01, 0x0000, 0x0250, 0x0301, 7, 0, 642, 19}};
    for (const auto& c : cases) {
        OBJECT o{};
        o.ob_x = int16_t(c.x);
        o.ob_y = int16_t(c.y);
        o.ob_width = int16_t(c.w);
        o.ob_height = int16_t(c.h);
        ASSERT_EQ(rsrc_obfix(&o, 0), 1);
        EXPECT_EQ(o.ob_x, c.px);
        EXPECT_EQ(o.ob_y, c.py);
        EXPECT_EQ(o.ob_width, c.pw);
        EXPECT_EQ(o.ob_height, c.ph);
    }
}

// rsrc_load reads files of at most 64 KiB, all the header's 16-bit offsets reach.
TEST(RsrcLoad, FilesUpTo64KiBOnly) {
    const std::vector<uint8_t> good = rsctest::file_bytes(rsctest::tambex_rsc());
    ASSERT_LT(good.size(), 65536u);
    auto write = [&](size_t size) {
        std::vector<uint8_t> b = good;
        b.resize(size, 0);  // bytes past the resource's own size are allowed
        const std::string path = ::testing::TempDir() + "/padded.rsc";
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        return path;
    };
    EXPECT_EQ(rsrc_load(write(65536).c_str()), 1);
    EXPECT_EQ(rsrc_load(write(65537).c_str()), 0);
    rsrc_free();
}

}  // namespace
