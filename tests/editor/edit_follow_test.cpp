// An editor keeps to its icon through what its document announces: a move
// within the document takes it to the icon's new place at the end, and
// undoing the move brings it back with the icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/doc_drop.h"
#include "documents/doc_store.h"
#include "documents/doc_undo.h"
#include "editor/edit_follow.h"
#include "editor/edit_window.h"
#include "tests/support/gem_session.h"
#include "tests/support/store_fixtures.h"
#include "undo/undo_history.h"

namespace {

TEST(EditFollow, AnEditorGoesWithItsIconMovedWithinItsDocumentAndBackWhenTheMoveIsUndone) {
    GemSession gem;
    const int16_t doc = fresh_doc();
    std::vector<TestIcon> icons;
    for (uint8_t k = 0; k < 5; ++k) icons.emplace_back(32, 32, k, "Icon " + std::to_string(k));
    for (TestIcon& icon : icons) ASSERT_EQ(doc_add_icon(doc, icon.blk()), 0);
    DOCWIN& d = doc_win[doc];

    // An editor record without a window, on icon 3.
    edit_follow_documents();
    EDITWIN& ed = edit_win[0];
    ed = EDITWIN{};
    ed.in_use = 1;
    ed.handle = -1;
    ed.src_doc = &d;
    ed.src_index = 3;

    ASSERT_EQ(doc_append_icon(doc, doc, 3, true), 0);
    EXPECT_EQ(ed.src_doc, &d);
    EXPECT_EQ(ed.src_index, 4);
    EXPECT_EQ(std::string(d.icons[4].ib_ptext), "Icon 3");

    ASSERT_TRUE(undo_undo(doc_history(doc)));
    EXPECT_EQ(ed.src_doc, &d);
    EXPECT_EQ(ed.src_index, 3);
    EXPECT_EQ(std::string(d.icons[3].ib_ptext), "Icon 3");
    ed = EDITWIN{};
}

}  // namespace
