// The parser on our own resource: both byte orders give the same trees, odd
// offsets are legal, and damaged or cut files are refused without a read
// outside the buffer (run under ASan).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "gem/gem.h"
#include "gem/host/headless.h"
#include "tests/support/rsc_files.h"

using namespace rsctest;

namespace {

// Rows are padded to whole 16-bit words, so the width is rounded up before dividing: 48 pixels by
// 32 rows give (48 + 15) / 16 = 3 words a row and 96 words in all.
size_t plane_words(const ICONBLK& ib) { return size_t((ib.ib_wicon + 15) / 16) * size_t(ib.ib_hicon); }

// Null equals only null, which keeps memcmp off a missing plane; n counts words, not bytes.
bool same_words(const int16_t* a, const int16_t* b, size_t n) {
    if (a == nullptr || b == nullptr) return a == b;
    return std::memcmp(a, b, n * sizeof(int16_t)) == 0;
}

bool same_str(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return std::strcmp(a, b) == 0;
}

// Two resources hold the same trees, records, strings and images.
void expect_same(const aes::Resource& a, const aes::Resource& b) {
    // The loops below index b with a's sizes, so unequal counts have to stop here. ASSERT returns
    // from this helper only; the calling test runs on.
    ASSERT_EQ(a.objects.size(), b.objects.size());
    ASSERT_EQ(a.trees.size(), b.trees.size());
    ASSERT_EQ(a.strings.size(), b.strings.size());
    ASSERT_EQ(a.images.size(), b.images.size());
    // The two resources hold their objects in different arrays, so the roots are compared by their
    // index from the array's start, not by address.
    for (size_t t = 0; t < a.trees.size(); ++t)
        EXPECT_EQ(a.trees[t] - a.objects.data(), b.trees[t] - b.objects.data()) << "tree " << t;
    for (size_t i = 0; i < a.objects.size(); ++i) {
        SCOPED_TRACE("object " + std::to_string(i));
        const OBJECT &x = a.objects[i], &y = b.objects[i];
        EXPECT_EQ(x.ob_next, y.ob_next);
        EXPECT_EQ(x.ob_head, y.ob_head);
        EXPECT_EQ(x.ob_tail, y.ob_tail);
        EXPECT_EQ(x.ob_type, y.ob_type);
        EXPECT_EQ(x.ob_flags, y.ob_flags);
        EXPECT_EQ(x.ob_state, y.ob_state);
        EXPECT_EQ(x.ob_x, y.ob_x);
        EXPECT_EQ(x.ob_y, y.ob_y);
        EXPECT_EQ(x.ob_width, y.ob_width);
        EXPECT_EQ(x.ob_height, y.ob_height);
        // Only the low byte of ob_type selects how ob_spec is read; the whole word has been
        // compared above.
        switch (x.ob_type & 0xFF) {
        // Boxes keep a plain value in ob_spec, not a pointer, so it can be compared directly. For
        // the types below the addresses differ and what they point to is compared.
        case G_BOX:
        case G_IBOX:
        case G_BOXCHAR: EXPECT_EQ(x.ob_spec, y.ob_spec); break;
        case G_BUTTON:
        case G_STRING:
        case G_TITLE:
            EXPECT_TRUE(same_str(reinterpret_cast<char*>(x.ob_spec), reinterpret_cast<char*>(y.ob_spec)));
            break;
        case G_TEXT:
        case G_BOXTEXT:
        case G_FTEXT:
        case G_FBOXTEXT: {
            auto &p = *reinterpret_cast<TEDINFO*>(x.ob_spec), &q = *reinterpret_cast<TEDINFO*>(y.ob_spec);
            EXPECT_TRUE(same_str(p.te_ptext, q.te_ptext));
            EXPECT_TRUE(same_str(p.te_ptmplt, q.te_ptmplt));
            EXPECT_TRUE(same_str(p.te_pvalid, q.te_pvalid));
            EXPECT_EQ(p.te_font, q.te_font);
            EXPECT_EQ(p.te_just, q.te_just);
            EXPECT_EQ(p.te_color, q.te_color);
            EXPECT_EQ(p.te_thickness, q.te_thickness);
            EXPECT_EQ(p.te_txtlen, q.te_txtlen);
            EXPECT_EQ(p.te_tmplen, q.te_tmplen);
            break;
        }
        case G_ICON: {
            auto &p = *reinterpret_cast<ICONBLK*>(x.ob_spec), &q = *reinterpret_cast<ICONBLK*>(y.ob_spec);
            // One comparison covers the 11 words that follow the three pointers, from ib_char to
            // the caption's height. The icon's width and height are among them, which is why p's
            // plane size serves for both sides.
            EXPECT_EQ(std::memcmp(&p.ib_char, &q.ib_char, 11 * sizeof(int16_t)), 0);
            EXPECT_TRUE(same_words(p.ib_pmask, q.ib_pmask, plane_words(p)));
            EXPECT_TRUE(same_words(p.ib_pdata, q.ib_pdata, plane_words(p)));
            EXPECT_TRUE(same_str(p.ib_ptext, q.ib_ptext));
            break;
        }
        case G_IMAGE: {
            auto &p = *reinterpret_cast<BITBLK*>(x.ob_spec), &q = *reinterpret_cast<BITBLK*>(y.ob_spec);
            EXPECT_EQ(std::memcmp(&p.bi_wb, &q.bi_wb, 5 * sizeof(int16_t)), 0);
            // bi_wb is the row width in bytes, so half of it times the rows gives the words: 4
            // bytes by 16 rows are 32 words.
            EXPECT_TRUE(same_words(p.bi_pdata, q.bi_pdata, size_t(p.bi_wb / 2 * p.bi_hl)));
            break;
        }
        }
    }
    for (size_t s = 0; s < a.strings.size(); ++s) EXPECT_TRUE(same_str(a.strings[s], b.strings[s])) << "string " << s;
}

class ParseTambex : public ::testing::Test {
protected:
    void SetUp() override {
        pc = file_bytes(tambex_rsc());
        // The header takes 36 bytes. h() reads from it and the odd offsets test splits the file
        // there, so a shorter file must stop the fixture first.
        ASSERT_GT(pc.size(), 36u);
    }
    // Reads the intact file, so a test that changes a copy still gets the original header values
    // here and in object_at.
    uint16_t h(size_t field) const { return rd16(pc, field); }
    // The tree index holds one 4-byte file offset per tree, that of its root, and objects are 24
    // bytes each. Object 2 of a tree therefore starts 48 bytes after its root.
    size_t object_at(size_t tree, size_t obj) const { return rd32(pc, h(H_TRINDEX) + 4 * tree) + 24 * obj; }
    // The about tree's root ends its chain at object 3, leaving objects 4 to 6
    // (which still end the tree) outside every chain.
    void orphan_last_three(std::vector<uint8_t>& b) const {
        // Offset 4 in an object is ob_tail and offset 0 is ob_next. Making object 3 the root's
        // tail is not enough: its next link must also lead back to the parent, object 0, to close
        // the chain.
        wr16(b, object_at(5, 0) + 4, 3);
        wr16(b, object_at(5, 3), 0);
    }
    std::vector<uint8_t> pc;
};

TEST_F(ParseTambex, BothByteOrdersGiveTheSameTrees) {
    const std::string be_path = ::testing::TempDir() + "/TAMBEX_BE.RSC";
    const std::string cmd = std::string("\"") + TAMBEX_BIN_DIR + "/rcomp\" --big-endian \"" + TAMBEX_SOURCE_DIR +
                            "/rsc/tambex.rsd\" \"" + be_path + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const std::vector<uint8_t> be = file_bytes(be_path);
    // Byte order changes no sizes, so the lengths must agree while the bytes differ. Without the
    // second check, two identical files would pass and prove nothing about swapping.
    ASSERT_EQ(be.size(), pc.size());
    ASSERT_NE(be, pc);
    auto a = parse(pc), b = parse(be);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(a->big_endian);
    EXPECT_TRUE(b->big_endian);
    expect_same(*a, *b);
}

// Every offset one byte further on, as PC resource editors write them.
TEST_F(ParseTambex, OddOffsetsAreLegal) {
    // One zero byte goes in after the header, so the header stays in place and everything behind
    // it moves up by one.
    std::vector<uint8_t> odd(pc.begin(), pc.begin() + 36);
    odd.push_back(0);
    odd.insert(odd.end(), pc.begin() + 36, pc.end());
    // Takes a position in the original file, and writes one byte later because the long itself has
    // moved too: a 200 at position 100 becomes a 201 at position 101. All ones mean "none" and
    // stay as they are.
    auto bump_long = [&](size_t at) {
        uint32_t v = rd32(pc, at);
        if (v != 0xFFFFFFFFu) wr32(odd, at + 1, v + 1);
    };
    // The header did not move, so its 16-bit table offsets are rewritten in place, each raised by
    // one.
    for (size_t f = H_OBJECT; f <= H_TRINDEX; f += 2) wr16(odd, f, uint16_t(h(f) + 1));
    wr16(odd, H_RSSIZE, uint16_t(h(H_RSSIZE) + 1));
    for (size_t i = 0; i < h(H_NSTRING); ++i) bump_long(h(H_FRSTR) + 4 * i);
    for (size_t i = 0; i < h(H_NIMAGES); ++i) bump_long(h(H_FRIMG) + 4 * i);
    for (size_t i = 0; i < h(H_NTREE); ++i) bump_long(h(H_TRINDEX) + 4 * i);
    // A TEDINFO takes 28 bytes in the file and starts with three longs that are offsets: text,
    // template and validation string.
    for (size_t i = 0; i < h(H_NTED); ++i)
        for (size_t f = 0; f < 12; f += 4) bump_long(h(H_TEDINFO) + 28 * i + f);
    // An ICONBLK takes 34 bytes and also starts with three offsets: mask, data and caption.
    for (size_t i = 0; i < h(H_NIB); ++i)
        for (size_t f = 0; f < 12; f += 4) bump_long(h(H_ICONBLK) + 34 * i + f);
    // A BITBLK takes 14 bytes and only its first long is an offset.
    for (size_t i = 0; i < h(H_NBB); ++i) bump_long(h(H_BITBLK) + 14 * i);
    for (size_t i = 0; i < h(H_NOBS); ++i) {
        const size_t at = h(H_OBJECT) + 24 * i;
        const uint8_t type = pc[at + 6];
        // The ob_spec of a box is a value, not an offset; raising it would change the object and
        // make the comparison fail.
        if (type != G_BOX && type != G_IBOX && type != G_BOXCHAR) bump_long(at + 12);
    }
    auto a = parse(pc), b = parse(odd);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    expect_same(*a, *b);
}

// The size field in the header is left alone, so the file is longer than the resource it declares.
TEST_F(ParseTambex, BytesAfterTheResourceAreIgnored) {
    std::vector<uint8_t> longer = pc;
    longer.insert(longer.end(), 4, 0);
    EXPECT_NE(parse(longer), nullptr);
}

TEST_F(ParseTambex, CutFilesAreRefused) {
    // Covers each length from empty to one byte short, so cuts fall inside the header as well as
    // the tables and data. Each cut is a new vector of n bytes, which lets ASan notice a read past
    // its end.
    for (size_t n = 0; n < pc.size(); ++n) {
        std::vector<uint8_t> cut(pc.begin(), pc.begin() + long(n));
        EXPECT_EQ(parse(cut), nullptr) << "cut to " << n << " bytes";
    }
}

TEST_F(ParseTambex, ObjectsOutsideEveryChainAreKept) {
    std::vector<uint8_t> b = pc;
    // A damage case below starts from this same change. That it loads here shows that the case is
    // refused for its bad link and not for the loose objects.
    orphan_last_three(b);
    EXPECT_NE(parse(b), nullptr);
}

// A text object whose TEDINFO the file gives as "none" loads, and drawing,
// hit-testing and editing it do nothing instead of following a pointer.
TEST_F(ParseTambex, AnObjectWithoutItsRecordIsDrawnAsNothing) {
    std::vector<uint8_t> b = pc;
    // Offset 12 in the object is ob_spec; all ones there must come out as a zero ob_spec after
    // loading.
    wr32(b, object_at(3, 4) + 12, 0xFFFFFFFFu);
    auto r = parse(b);
    ASSERT_NE(r, nullptr);
    OBJECT* tree = r->trees[3];
    EXPECT_EQ(tree[4].ob_spec, OBSPEC(0));

    // The host has to be installed before appl_init, and is removed only after appl_exit, while
    // this local object still exists.
    gemhost::HeadlessHost host;
    gemhost::install(&host);
    ASSERT_GE(appl_init(), 0);
    EXPECT_EQ(objc_draw(tree, ROOT, MAX_DEPTH, 0, 0, SCREEN_W, SCREEN_H), 1);
    int16_t x = 0, y = 0;
    objc_offset(tree, 4, &x, &y);
    // Hit testing goes by position and size alone, so a point one pixel inside the object still
    // finds it though it has no record.
    EXPECT_EQ(objc_find(tree, ROOT, MAX_DEPTH, int16_t(x + 1), int16_t(y + 1)), 4);
    int16_t idx = 0;
    EXPECT_EQ(objc_edit(tree, 4, 0, &idx, ED_INIT), 0);
    appl_exit();
    gemhost::install(nullptr);
}

TEST_F(ParseTambex, DamagedFilesAreRefused) {
    const size_t size = pc.size();
    // These offsets come from the intact file and stay valid for each damaged copy, which starts
    // out equal to it.
    const size_t ted0 = h(H_TEDINFO), icon0 = h(H_ICONBLK), bb0 = h(H_BITBLK);
    const size_t last_object = h(H_OBJECT) + 24 * (h(H_NOBS) - 1u);
    const struct {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    } damages[] = {
        {"object table beyond the file", [&](auto& b) { wr16(b, H_OBJECT, uint16_t(size - 10)); }},
        {"tree index beyond the file", [&](auto& b) { wr16(b, H_TRINDEX, uint16_t(size)); }},
        {"more objects than the file holds", [&](auto& b) { wr16(b, H_NOBS, uint16_t(h(H_NOBS) + 100)); }},
        {"more free strings than the file holds", [&](auto& b) { wr16(b, H_NSTRING, 0xFFFF); }},
        {"more trees than the file holds", [&](auto& b) { wr16(b, H_NTREE, 0x7FFF); }},
        {"more TEDINFOs than the file holds", [&](auto& b) { wr16(b, H_NTED, uint16_t(h(H_NTED) + 1000)); }},
        {"resource size beyond the file", [&](auto& b) { wr16(b, H_RSSIZE, uint16_t(size + 1)); }},
        {"resource size below the header", [&](auto& b) { wr16(b, H_RSSIZE, 20); }},
        {"the large format's version", [&](auto& b) { wr16(b, H_VRSN, 3); }},
        {"a free string without its end",
         [&](auto& b) {
             // The string starts at the old end of the file and has no NUL. The declared size
             // grows by the same three bytes, so the offset itself is in range and only the
             // missing end is wrong.
             b.insert(b.end(), {'a', 'b', 'c'});
             wr16(b, H_RSSIZE, uint16_t(size + 3));
             wr32(b, h(H_FRSTR), uint32_t(size));
         }},
        {"a free string beyond the file", [&](auto& b) { wr32(b, h(H_FRSTR), uint32_t(size + 100)); }},
        {"a sibling link outside its tree", [&](auto& b) { wr16(b, object_at(5, 2), 40); }},
        {"a child link outside its tree", [&](auto& b) { wr16(b, object_at(5, 0) + 2, 60); }},
        {"a negative child link", [&](auto& b) { wr16(b, object_at(5, 0) + 4, 0xFFFE); }},
        {"a loop among siblings", [&](auto& b) { wr16(b, object_at(5, 3), 2); }},
        {"a link outside its tree from an object outside every chain",
         [&](auto& b) {
             orphan_last_three(b);
             // Object 5 is now in no chain, so a check that only follows links from the root would
             // never reach this one.
             wr16(b, object_at(5, 5), 40);
         }},
        {"a tree without its last object", [&](auto& b) { b[last_object + 8] &= uint8_t(~LASTOB); }},
        {"a tree index entry between two objects", [&](auto& b) { wr32(b, h(H_TRINDEX), rd32(pc, h(H_TRINDEX)) + 1); }},
        {"a TEDINFO text beyond the file", [&](auto& b) { wr32(b, ted0, uint32_t(size)); }},
        {"an icon mask running past the end", [&](auto& b) { wr32(b, icon0, uint32_t(size - 4)); }},
        {"an icon of negative width", [&](auto& b) { wr16(b, icon0 + 22, 0xFFF0); }},
        {"an image taller than the file", [&](auto& b) { wr16(b, bb0 + 6, 30000); }},
        {"a text object not on a TEDINFO",
         [&](auto& b) { wr32(b, object_at(3, 4) + 12, rd32(pc, object_at(3, 4) + 12) + 2); }},
        {"a button text beyond the file", [&](auto& b) { wr32(b, object_at(5, 1) + 12, 0x00100000); }},
    };
    for (const auto& d : damages) {
        // Each damage gets a fresh copy, so no case is refused because of an earlier one.
        std::vector<uint8_t> bad = pc;
        d.damage(bad);
        EXPECT_EQ(parse(bad), nullptr) << d.what;
    }
}

}  // namespace
