// The grid of a document window and its info line, laid out for a given work area.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "doc_windows/doc_window.h"
#include "documents/doc_store.h"
#include "tests/support/store_fixtures.h"
#include "tests/support/gem_session.h"

class DocLayout : public testing::Test {
protected:
    GemSession gem;
};

namespace {

int16_t doc_with(int icons, int16_t format, GRECT work) {
    const int16_t doc = fresh_doc();
    TestIcon icon(32, 32, 1);
    for (int k = 0; k < icons; ++k) doc_add_icon(doc, icon.blk());
    doc_win[doc].format = format;
    doc_win[doc].work = work;  // no window: the layout keeps this work area
    doc_layout(doc);
    return doc;
}

}  // namespace

TEST_F(DocLayout, FourColumnsInFourHundredPixels) {
    const DOCWIN& d = doc_win[doc_with(72, FMT_DESKTOP, {16, 40, 400, 300})];
    EXPECT_EQ(d.columns, 4);
    EXPECT_EQ(d.content_h, 772);
    const int16_t xs[] = {8, 88, 168, 248, 8};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(d.tree[k + 1].ob_x, xs[k]);
        EXPECT_EQ(d.tree[k + 1].ob_y, k < 4 ? 8 : 50);
    }
    EXPECT_EQ(d.tree[72].ob_y, 8 + 17 * 42);
    const OBJECT& root = d.tree[0];
    EXPECT_EQ(root.ob_x, 16);
    EXPECT_EQ(root.ob_y, 40);
    EXPECT_EQ(root.ob_width, 400);
    EXPECT_EQ(root.ob_height, 772);  // the grid is taller than the work area
    EXPECT_EQ(d.scroll_y, 0);
    EXPECT_EQ(doc_win[doc_with(70, FMT_DESKTOP, {16, 40, 400, 300})].content_h, 772);
}

TEST_F(DocLayout, ColumnsFollowTheWorkWidth) {
    struct Case {
        int16_t width;
        int16_t columns;
    };
    for (const Case& c : {Case{88, 1}, Case{167, 1}, Case{168, 2}, Case{40, 1}, Case{640, 7}}) {
        SCOPED_TRACE(c.width);
        const DOCWIN& d = doc_win[doc_with(10, FMT_ICO, {0, 0, c.width, 200})];
        EXPECT_EQ(d.columns, c.columns);
        EXPECT_EQ(d.content_h, 8 + 42 * ((10 + c.columns - 1) / c.columns) + 8);
    }
}

TEST_F(DocLayout, EmptyDocumentsAndTheRootHeight) {
    const DOCWIN& empty = doc_win[doc_with(0, FMT_NONE, {0, 0, 300, 200})];
    EXPECT_EQ(empty.columns, 0);
    EXPECT_EQ(empty.content_h, 16);
    EXPECT_EQ(empty.tree, nullptr);
    const DOCWIN& few = doc_win[doc_with(3, FMT_RCS, {0, 0, 300, 200})];
    EXPECT_EQ(few.tree[0].ob_height, 200);  // the work area is taller than the grid
}

TEST_F(DocLayout, InfoLineNamesTheFormatAndCount) {
    struct Case {
        int icons;
        int16_t format;
        const char* text;
    };
    const Case cases[] = {
        {1, FMT_DESKTOP, "GEM desktop format. 1 icon."},
        {72, FMT_DESKTOP, "GEM desktop format. 72 icons. Icons 9-40 share captions with 41-72."},
        {0, FMT_NONE, "No default format. 0 icons."},
        {2, FMT_ICO, "Windows ICO format. 2 images."},
        {1, FMT_ICO, "Windows ICO format. 1 image."},
        {1, FMT_RCS, "GEM RCS format. 1 icon."},
    };
    for (const Case& c : cases) EXPECT_STREQ(doc_win[doc_with(c.icons, c.format, {0, 0, 300, 200})].info, c.text);
}

// Rows grow with a document's tallest icon (picture or caption box, 2 pixels
// to spare); icons that fit the 42-pixel cell, as every desktop file's do,
// keep the grid exactly as it was.
TEST_F(DocLayout, RowsAreAsTallAsTheTallestIconNeeds) {
    struct Case {
        const char* what;
        std::vector<std::pair<int16_t, int16_t>> sizes;  // the icons, in order
        int16_t caption_y, caption_h;                    // of the last icon; -1 as stored
        int16_t row;
    };
    const Case cases[] = {
        {"32 x 32, desktop high resolution", {{32, 32}}, -1, -1, 42},
        {"48 x 24, desktop low resolution", {{48, 24}}, -1, -1, 42},
        {"16 x 16", {{16, 16}}, -1, -1, 42},
        {"48 x 48", {{48, 48}}, -1, -1, 60},
        {"64 x 64", {{64, 64}}, -1, -1, 76},
        {"one tall icon among small ones", {{32, 32}, {16, 16}, {48, 48}, {32, 32}}, -1, -1, 60},
        {"a caption moved down in the editor", {{32, 32}}, 40, -1, 52},
        {"a caption box of a damaged file", {{32, 32}}, -1, 30000, DOC_ROW_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int16_t doc = fresh_doc();
        for (size_t i = 0; i < 5; ++i) {
            const auto& s = c.sizes[i % c.sizes.size()];
            TestIcon icon(s.first, s.second, uint8_t(i));
            ASSERT_EQ(doc_add_icon(doc, icon.blk()), 0);
        }
        DOCWIN& d = doc_win[doc];
        if (c.caption_y >= 0) d.icons[4].ib_ytext = c.caption_y;
        if (c.caption_h >= 0) d.icons[4].ib_htext = c.caption_h;
        d.work = {0, 0, 400, 200};
        doc_layout(doc);
        ASSERT_EQ(d.columns, 4);
        EXPECT_EQ(d.row_h, c.row);
        EXPECT_EQ(d.tree[4].ob_y, 8);
        EXPECT_EQ(d.tree[5].ob_y, 8 + c.row) << "the second row";
        EXPECT_EQ(d.tree[5].ob_height, c.row);
        EXPECT_EQ(d.content_h, 8 + 2 * c.row + 8);
    }

    // The tallest rows allowed, 72 of them under one another, still give a grid height.
    const int16_t doc = fresh_doc();
    TestIcon icon(32, 32, 1);
    for (int k = 0; k < 72; ++k) ASSERT_EQ(doc_add_icon(doc, icon.blk()), 0);
    doc_win[doc].icons[0].ib_htext = 30000;
    doc_win[doc].work = {0, 0, 88, 200};
    doc_layout(doc);
    EXPECT_EQ(doc_win[doc].columns, 1);
    EXPECT_EQ(doc_win[doc].content_h, 8 + 72 * DOC_ROW_MAX + 8);
}
