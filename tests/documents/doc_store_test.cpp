// The document table and the icon store.
#include <gtest/gtest.h>

#include <cstring>

#include "base/gem_handles.h"
#include "base/memory.h"
#include "base/bitmaps.h"
#include "documents/doc_store.h"
#include "tests/support/store_fixtures.h"
#include "tests/support/gem_session.h"

class DocTable : public testing::Test {
protected:
    GemSession gem;
};
class IconStore : public testing::Test {
protected:
    GemSession gem;
};

TEST_F(DocTable, ClaimsTheLowestFreeSlotCleared) {
    // Freeing a free slot does nothing, so this empties the table whatever the session left in
    // use.
    for (int16_t i = 0; i < MAX_DOCS; ++i) doc_free(i);
    for (int16_t i = 0; i < MAX_DOCS; ++i) ASSERT_EQ(doc_alloc(), i);
    // Leaves marks in slot 3 before freeing it. With every other slot taken, the next claim must
    // return 3, and its fields show whether the old contents were cleared.
    std::strcpy(doc_win[3].title, " old ");
    doc_win[3].modified = 1;
    doc_free(3);
    doc_free(3);  // a free slot: nothing happens
    EXPECT_EQ(doc_win[3].in_use, 0);
    ASSERT_EQ(doc_alloc(), 3);
    const DOCWIN& d = doc_win[3];
    EXPECT_EQ(d.handle, -1);
    EXPECT_STREQ(d.title, "");
    EXPECT_EQ(d.modified, 0);
    EXPECT_EQ(d.icons, nullptr);
    EXPECT_EQ(d.format, FMT_NONE);
    for (int16_t i = 0; i < MAX_DOCS; ++i) doc_free(i);
}

TEST_F(IconStore, FirstIconCreatesTheFourBuffers) {
    const int16_t doc = fresh_doc();
    TestIcon icon(32, 32, 1, "Caption 71");
    ASSERT_EQ(doc_add_icon(doc, icon.blk()), 0);
    const DOCWIN& d = doc_win[doc];
    EXPECT_EQ(d.icons_size / sizeof(ICONBLK), 72u);
    // One object more than the 72 icons, for the root box; icon k is therefore object k + 1
    // throughout.
    EXPECT_EQ(d.tree_size / sizeof(OBJECT), 73u);
    EXPECT_EQ(d.text_size, 2048);
    EXPECT_EQ(d.bits_size, 24576);
    // "Caption 71" needs 11 bytes with its terminator, but a caption slot is at least 13 bytes
    // long.
    EXPECT_EQ(d.text_used, 13);
    // Mask and data take 32 / 8 * 32 = 128 bytes each.
    EXPECT_EQ(d.bits_used, 256);
    const OBJECT& root = d.tree[0];
    EXPECT_EQ(root.ob_type, G_BOX);
    EXPECT_EQ(root.ob_spec, 0x1146);  // default window colour 6 and shade 4
    EXPECT_EQ(root.ob_head, 1);
    EXPECT_EQ(root.ob_tail, 1);
    EXPECT_TRUE(root.ob_flags & LASTOB);
    const OBJECT& o = d.tree[1];
    EXPECT_EQ(o.ob_type, G_ICON);
    EXPECT_EQ(o.ob_spec, reinterpret_cast<OBSPEC>(&d.icons[0]));
    EXPECT_EQ(o.ob_width, 80);
    EXPECT_EQ(o.ob_height, 42);
    EXPECT_TRUE(o.ob_flags & LASTOB);
}

TEST_F(IconStore, StoredIconTakesItsOwnPlacement) {
    const int16_t doc = fresh_doc();
    TestIcon narrow(32, 32, 1), wide(48, 24, 2, "twenty characters ok");
    TestIcon blank(32, 32, 3, ""), boxless(32, 32, 4, ""), above(32, 32, 5, "");
    // With the empty captions, a box of no width and a box above the cell are the two cases where
    // the file's ib_ytext is not kept: both icons get 32, their picture's height, while blank
    // keeps its 99.
    boxless.ib.ib_wtext = 0;
    above.ib.ib_ytext = -4;
    for (TestIcon* icon : {&narrow, &wide, &blank, &boxless, &above}) ASSERT_EQ(doc_add_icon(doc, icon->blk()), 0);
    const DOCWIN& d = doc_win[doc];
    // An empty caption's box, drawn where it has a width, keeps its file's
    // place in the cell.
    EXPECT_EQ(d.icons[2].ib_ytext, 99);
    EXPECT_EQ(d.icons[3].ib_ytext, 32);
    EXPECT_EQ(d.icons[4].ib_ytext, 32);
    EXPECT_EQ(d.icons[0].ib_xicon, 23);
    EXPECT_EQ(d.icons[1].ib_xicon, 24);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(d.icons[k].ib_yicon, 0);
        EXPECT_EQ(d.icons[k].ib_ytext, d.icons[k].ib_hicon);
        EXPECT_EQ(d.icons[k].ib_char, 0x1041);
        EXPECT_EQ(d.icons[k].ib_xtext, 3);
    }
    // The short caption takes the minimum slot of 13, the twenty characters take 21 with their
    // terminator, and each of the three empty captions still takes 13, which leaves room to rename
    // it in place.
    EXPECT_EQ(d.text_used, 13 + 21 + 3 * 13);
    EXPECT_STREQ(d.icons[1].ib_ptext, "twenty characters ok");
    EXPECT_EQ(stored(d.icons[1].ib_pdata, 144), wide.data);
    EXPECT_EQ(stored(d.icons[1].ib_pmask, 144), wide.mask);
    // Only the last icon object carries LASTOB.
    EXPECT_FALSE(d.tree[1].ob_flags & LASTOB);
    // The flag has to move on with each icon added, since it marks where the object tree's array
    // ends.
    EXPECT_TRUE(d.tree[5].ob_flags & LASTOB);
    EXPECT_EQ(d.tree[1].ob_next, 2);
}

TEST_F(IconStore, HoldsSeventyTwoIconsOfEitherDesktopSize) {
    // The height picks the case: 32 by 32, or 48 by 24.
    for (int16_t h : {32, 24}) {
        const int16_t w = h == 32 ? 32 : 48;
        const int16_t doc = fresh_doc();
        TestIcon icon(w, h, 9);
        for (int k = 0; k < 72; ++k) ASSERT_EQ(doc_add_icon(doc, icon.blk()), 0);
        EXPECT_EQ(doc_win[doc].bits_size, 24576);
        // Two planes of 128 bytes make 256 an icon and 18432 for 72; two of 144 make 288 and
        // 20736. Both stay under the first size of 24576, so the bitmap buffer never has to
        // double.
        EXPECT_EQ(doc_win[doc].bits_used, h == 32 ? 18432 : 20736);
        EXPECT_EQ(doc_win[doc].text_used, 72 * 13);
    }
}

TEST_F(IconStore, DoublingKeepsEveryIconOnItsPlanes) {
    const int16_t doc = fresh_doc();
    std::vector<TestIcon> icons;
    // A 64 by 64 icon takes two planes of 512 bytes, so 24 of them fill the first 24576 bytes. The
    // 25th forces the doubling and the 48th fills the new buffer exactly.
    for (uint8_t k = 0; k < 48; ++k) icons.emplace_back(64, 64, k, "Icon " + std::to_string(k));
    for (TestIcon& icon : icons) ASSERT_EQ(doc_add_icon(doc, icon.blk()), 0);
    const DOCWIN& d = doc_win[doc];
    EXPECT_EQ(d.bits_size, 49152);
    EXPECT_EQ(d.bits_used, 49152);
    // The icon entries point into the bitmap buffer, so those stored before the doubling must be
    // made to point at its new place, with their planes carried over.
    for (size_t k = 0; k < icons.size(); ++k) {
        EXPECT_EQ(stored(d.icons[k].ib_pmask, 512), icons[k].mask);
        EXPECT_EQ(stored(d.icons[k].ib_pdata, 512), icons[k].data);
        EXPECT_EQ(d.icons[k].ib_ptext, icons[k].caption);
    }
}

TEST_F(IconStore, CopyWithinTheDocumentWhileItsBuffersMove) {
    const int16_t doc = fresh_doc();
    std::vector<TestIcon> icons;
    for (uint8_t k = 0; k < 24; ++k) icons.emplace_back(64, 64, k);
    for (TestIcon& icon : icons) ASSERT_EQ(doc_add_icon(doc, icon.blk()), 0);
    DOCWIN& d = doc_win[doc];
    // A caption that fills the caption buffer to its end: both buffers must double.
    const std::string fill(size_t(d.text_size - d.text_used - 1), 'c');
    doc_set_caption(0, &d, fill.c_str());
    ASSERT_EQ(d.text_used, d.text_size);
    ASSERT_EQ(d.bits_used, d.bits_size);
    // As a copy does: the source in standard form for the time of the call.
    obj_to_device(vdi_handle, d.tree, 1);
    // Copied out first, because the call may move the buffer that ib_ptext points into.
    const std::string caption = d.icons[0].ib_ptext;
    // The source entry's planes and caption lie in the very buffers that this call replaces, so
    // the store must not read them through the old addresses afterwards.
    ASSERT_EQ(doc_add_icon(doc, &d.icons[0]), 0);
    // The same call turns the source back. It goes through d.tree again, so it reaches the planes
    // where they are now and not where they were before the doubling.
    obj_to_device(vdi_handle, d.tree, 1);
    EXPECT_EQ(d.bits_size, 49152);
    EXPECT_EQ(d.text_size, 4096);
    EXPECT_EQ(stored(d.icons[24].ib_pmask, 512), icons[0].mask);
    EXPECT_EQ(stored(d.icons[24].ib_pdata, 512), icons[0].data);
    EXPECT_EQ(stored(d.icons[0].ib_pdata, 512), icons[0].data);
    EXPECT_EQ(d.icons[24].ib_ptext, caption);
}

TEST_F(IconStore, SeventyThirdIconIsRefusedAndNothingChanges) {
    const int16_t doc = fresh_doc();
    TestIcon icon(32, 32, 3);
    for (int k = 0; k < 72; ++k) ASSERT_EQ(doc_add_icon(doc, icon.blk()), 0);
    // Copies the counters to compare with; its pointers still refer to the live buffers, so it is
    // no copy of the contents.
    const DOCWIN before = doc_win[doc];
    // The count is what refuses this icon: 73 * 256 = 18688 bytes of bitmap and 73 * 13 = 949 of
    // captions would still fit.
    EXPECT_EQ(doc_add_icon(doc, icon.blk()), DOC_FULL);
    EXPECT_EQ(doc_win[doc].icon_count, 72);
    EXPECT_EQ(doc_win[doc].bits_used, before.bits_used);
    EXPECT_EQ(doc_win[doc].text_used, before.text_used);
    EXPECT_EQ(doc_win[doc].tree[0].ob_tail, 72);
}

// A list stored at once ends as the same calls one icon at a time end: all
// of it, or the icons before the first that fails (with that icon's result);
// planes handed over in device form are kept as they are.
TEST_F(IconStore, AListGoesInAsItsIconsOneByOne) {
    std::vector<TestIcon> icons;
    for (uint8_t k = 0; k < 6; ++k) icons.emplace_back(32, 32, uint8_t(10 * k), "List " + std::to_string(k));
    std::vector<ICONBLK> list;
    // Each block copied into the list still points at the planes and caption of its TestIcon, so
    // icons has to outlive list.
    for (TestIcon& t : icons) list.push_back(*t.blk());

    const int16_t one = fresh_doc(), all = doc_alloc();
    for (const ICONBLK& ib : list) ASSERT_EQ(doc_add_icon(one, &ib), 0);
    ASSERT_EQ(doc_add_icons(all, list.data(), int16_t(list.size())), 0);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(stored(doc_win[all].icons[k].ib_pmask, 128), icons[size_t(k)].mask) << k;
        EXPECT_EQ(stored(doc_win[all].icons[k].ib_pdata, 128), icons[size_t(k)].data) << k;
        EXPECT_STREQ(doc_win[all].icons[k].ib_ptext, doc_win[one].icons[k].ib_ptext) << k;
    }
    EXPECT_EQ(doc_win[all].bits_used, doc_win[one].bits_used);
    EXPECT_EQ(doc_win[all].text_used, doc_win[one].text_used);
    EXPECT_EQ(doc_win[all].tree[0].ob_tail, 6);

    // An unusable size third: the first two go in.
    std::vector<ICONBLK> bad = list;
    // A width of 24 is not a whole number of 16-bit words, which the planes are laid out in.
    bad[2].ib_wicon = 24;
    const int16_t part = doc_alloc();
    EXPECT_EQ(doc_add_icons(part, bad.data(), 6), -1);
    EXPECT_EQ(doc_win[part].icon_count, 2);

    // A store with 68 icons takes four of the six and says it is full.
    TestIcon filler(32, 32, 3);
    const int16_t nearly = doc_alloc();
    for (int k = 0; k < 68; ++k) ASSERT_EQ(doc_add_icon(nearly, filler.blk()), 0);
    EXPECT_EQ(doc_add_icons(nearly, list.data(), 6), DOC_FULL);
    EXPECT_EQ(doc_win[nearly].icon_count, 72);
    // Places 68 to 71 take list entries 0 to 3, so the last icon stored is the fourth of the list.
    EXPECT_EQ(stored(doc_win[nearly].icons[71].ib_pdata, 128), icons[3].data);

    // Device form goes in unconverted.
    const int16_t device = doc_alloc();
    ASSERT_EQ(doc_add_icons(device, list.data(), 1, PlaneForm::DEVICE), 0);
    // Compares the raw bytes rather than going through stored(), since here the store must not
    // have converted anything.
    EXPECT_EQ(std::memcmp(doc_win[device].icons[0].ib_pdata, icons[0].data.data(), 128), 0);
}

TEST_F(IconStore, OutOfMemoryLeavesTheDocumentAsItWas) {
    const int16_t doc = fresh_doc();
    std::vector<TestIcon> icons;
    for (uint8_t k = 0; k < 25; ++k) icons.emplace_back(64, 64, k);
    for (int k = 0; k < 24; ++k) ASSERT_EQ(doc_add_icon(doc, icons[size_t(k)].blk()), 0);
    // The 24 icons fill the bitmap buffer, so the 25th has to allocate a larger one, and that is
    // the allocation made to fail.
    mem_fail_after(1);
    EXPECT_EQ(doc_add_icon(doc, icons[24].blk()), -1);
    mem_fail_after(0);
    const DOCWIN& d = doc_win[doc];
    EXPECT_EQ(d.icon_count, 24);
    EXPECT_EQ(d.bits_size, 24576);
    EXPECT_EQ(d.bits_used, 24576);
    EXPECT_EQ(stored(d.icons[23].ib_pdata, 512), icons[23].data);
    // A first icon whose buffers cannot all be made leaves none of the icon.
    const int16_t other = doc_alloc();
    // A first icon needs four buffers; this failure comes partway through them, when some have
    // already been made.
    mem_fail_after(3);
    EXPECT_EQ(doc_add_icon(other, icons[0].blk()), -1);
    mem_fail_after(0);
    EXPECT_EQ(doc_win[other].icon_count, 0);
    doc_free(other);
}

TEST_F(IconStore, SizesTheStoreCannotHoldAreRefused) {
    const int16_t doc = fresh_doc();
    for (auto [w, h] :
         {std::pair<int16_t, int16_t>{0, 32}, {32, 0}, {-16, 16}, {16, -4}, {24, 24}, {512, 512}, {384, 520}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        TestIcon icon(16, 16, 1);
        // Only the block claims the size; the planes behind it are still 16 by 16. The store must
        // refuse before it reads them, or it would run past their end.
        icon.ib.ib_wicon = w;
        icon.ib.ib_hicon = h;
        EXPECT_EQ(doc_add_icon(doc, icon.blk()), -1);
        EXPECT_EQ(doc_win[doc].icon_count, 0);
        EXPECT_EQ(doc_win[doc].bits_used, 0);
    }
    EXPECT_EQ(doc_plane_bytes(256, 192), 6144);
    EXPECT_EQ(doc_plane_bytes(384, 512), 24576);  // two planes just fill the largest buffer
    // One row more makes 48 * 513 = 24624 bytes a plane, and two of those pass 49152.
    EXPECT_EQ(doc_plane_bytes(384, 513), -1);
}

TEST_F(IconStore, CaptionChangesReuseTheirSlotWhenTheyFit) {
    const int16_t doc = fresh_doc();
    TestIcon icon(32, 32, 1, "ten chars.");
    ASSERT_EQ(doc_add_icon(doc, icon.blk()), 0);
    ASSERT_EQ(doc_add_icon(doc, icon.blk()), 0);
    DOCWIN& d = doc_win[doc];
    char* first_slot = d.icons[0].ib_ptext;
    doc_set_caption(0, &d, "twelve chars");
    // Twelve characters and the terminator fill the 13-byte slot exactly, so nothing is added to
    // the two slots' 26 bytes.
    EXPECT_EQ(d.text_used, 26);
    EXPECT_EQ(d.icons[0].ib_ptext, first_slot);
    EXPECT_STREQ(d.icons[0].ib_ptext, "twelve chars");
    doc_set_caption(0, &d, "a caption of twenty.");
    // Twenty-one bytes do not fit the old slot, so the caption goes into a fresh one at the end,
    // and the 13 bytes left behind still count as used.
    EXPECT_EQ(d.text_used, 26 + 21);
    EXPECT_STREQ(d.icons[0].ib_ptext, "a caption of twenty.");
    doc_set_caption(0, &d, "short");
    EXPECT_EQ(d.text_used, 26 + 21);
    EXPECT_STREQ(d.icons[1].ib_ptext, "ten chars.");
    // A caption taken from another icon of the same document.
    doc_set_caption(1, &d, d.icons[0].ib_ptext);
    EXPECT_STREQ(d.icons[1].ib_ptext, "short");
}

TEST_F(IconStore, CaptionBufferNeverPassesItsLimitAndTakesBackOldSlots) {
    const int16_t doc = fresh_doc();
    TestIcon icon(16, 16, 1, "x");
    ASSERT_EQ(doc_add_icon(doc, icon.blk()), 0);
    DOCWIN& d = doc_win[doc];
    // Captions that each take a fresh slot, far past 32768 bytes in all: the
    // slots left behind are taken back, and every caption is taken.
    std::string text(2000, 'a');
    for (int i = 0; i < 40; ++i) {
        // Each caption is one byte longer than the last, so it never fits the slot it replaces.
        // The first sixteen and the starting slot come to 32165 bytes; the seventeenth needs 2018
        // more, which only taking back old slots can provide.
        text += 'a';
        doc_set_caption(0, &d, text.c_str());
        ASSERT_STREQ(d.icons[0].ib_ptext, text.c_str()) << "caption " << i;
        ASSERT_LE(d.text_size, 32768);
    }
    // Four doublings from the first 2048 bytes.
    EXPECT_EQ(d.text_size, 32768);
    // One that the whole buffer cannot hold is not taken.
    const std::string huge(40000, 'b');
    doc_set_caption(0, &d, huge.c_str());
    // The refused caption leaves the previous one in place, neither cut short nor emptied.
    EXPECT_STREQ(d.icons[0].ib_ptext, text.c_str());
}
