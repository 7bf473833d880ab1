// The store side of a drop: a move within one document while its buffers
// double.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "documents/doc_drop.h"
#include "documents/doc_store.h"
#include "tests/support/gem_session.h"
#include "tests/support/store_fixtures.h"

namespace {

class DocDrop : public testing::Test {
protected:
    GemSession gem;
};

// Both buffers full, so that appending a copy doubles them: the copy
// arrives whole at the end and its source is back in device form where the
// buffer now is. A move then takes the icon to the end.
TEST_F(DocDrop, CopyAndMoveWithinTheDocumentKeepEveryPictureWhileItsBuffersDouble) {
    const int16_t doc = fresh_doc();
    std::vector<TestIcon> icons;
    for (uint8_t k = 0; k < 24; ++k) icons.emplace_back(64, 64, k, "Icon " + std::to_string(k));
    for (TestIcon& icon : icons) ASSERT_EQ(doc_add_icon(doc, icon.blk()), 0);
    DOCWIN& d = doc_win[doc];
    const std::string fill(size_t(d.text_size - d.text_used - 1), 'c');
    doc_set_caption(5, &d, fill.c_str());
    icons[5].caption = fill;
    ASSERT_EQ(d.bits_used, d.bits_size);
    ASSERT_EQ(d.text_used, d.text_size);
    auto expect_icons = [&](const std::vector<int>& order) {
        ASSERT_EQ(d.icon_count, order.size());
        for (size_t k = 0; k < order.size(); ++k) {
            const TestIcon& want = icons[size_t(order[k])];
            EXPECT_EQ(stored(d.icons[k].ib_pmask, 512), want.mask) << "icon " << k;
            EXPECT_EQ(stored(d.icons[k].ib_pdata, 512), want.data) << "icon " << k;
            EXPECT_EQ(std::string(d.icons[k].ib_ptext), want.caption) << "icon " << k;
        }
    };
    std::vector<int> order;
    for (int k = 0; k < 24; ++k) order.push_back(k);

    ASSERT_EQ(doc_append_icon(doc, doc, 5, false), 0);
    EXPECT_EQ(d.bits_size, 49152);
    EXPECT_EQ(d.text_size, 4096);
    order.push_back(5);
    expect_icons(order);
    EXPECT_TRUE(d.modified);

    ASSERT_EQ(doc_append_icon(doc, doc, 3, true), 0);
    order.erase(order.begin() + 3);
    order.push_back(3);
    expect_icons(order);
}

}  // namespace
