// Undo and Redo in collection windows, on the running program: the modified
// flag against what was last saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "documents/doc_undo.h"
#include "editor/edit_window.h"
#include "shell/current_windows.h"
#include "shell/gem_handles.h"
#include "tambex_rsc.h"
#include "tests/support/app_screen.h"
#include "tests/support/app_test.h"
#include "tests/support/store_fixtures.h"
#include "tests/support/ui.h"
#include "undo/undo_history.h"

namespace {

constexpr uint16_t CTRL_Z = 0x2C1A, CTRL_Y = 0x1519, CTRL_X = 0x2D18;

class DocUndoApp : public AppTest {
protected:
    void key(uint16_t code) {
        app->host.key(code);
        ASSERT_TRUE(app->idle());
    }
    void click(Point p) {
        app->host.click(p.x, p.y);
        ASSERT_TRUE(app->idle());
    }
    Point cell(const DOCWIN& d, int k) {
        const Point o = icon_origin(d, k);
        return {o.x + DOC_CELL_W / 2, o.y + 12};
    }
    AppRunner* app = nullptr;
};

// Saving does not clear the history: undoing past the save makes the
// collection modified again, and coming back to it makes it clean.
TEST_F(DocUndoApp, TheModifiedFlagFollowsTheHistoryAroundASave) {
    ui::ScratchDir dir("doc-undo");
    app = &start();
    ui::new_collection(*app, 1);
    ASSERT_EQ(cur_doc, 0);
    const DOCWIN& d = doc_win[0];
    EXPECT_FALSE(d.modified);
    const std::vector<uint8_t> data = stored(d.icons[4].ib_pdata, 128);

    const Point p = cell(d, 4);
    app->host.double_click(p.x, p.y);
    ASSERT_TRUE(app->idle());
    ASSERT_GE(cur_edit, 0);
    key(CTRL_X);
    click(middle(parts_of(edit_win[cur_edit].handle).closer));
    ASSERT_EQ(cur_doc, 0);
    EXPECT_TRUE(d.modified);
    EXPECT_EQ(stored(d.icons[4].ib_pdata, 128), std::vector<uint8_t>(128, 0)) << "the cut icon was stored back";

    ui::save_as(*app, 1, "SAVED.ICN");
    ASSERT_TRUE(std::filesystem::exists(dir.path("SAVED.ICN")));
    EXPECT_FALSE(d.modified) << "the file holds what the window shows";
    EXPECT_TRUE(undo_can_undo(doc_history(0))) << "the history outlives the save";

    key(CTRL_Z);
    EXPECT_EQ(stored(d.icons[4].ib_pdata, 128), data);
    EXPECT_TRUE(d.modified) << "no longer what the file holds";
    const bool selected = d.tree[5].ob_state & SELECTED;  // by the double click
    EXPECT_EQ(look_of_icon(app->host, d, 4, selected).wrong, 0) << "the window shows it";
    key(CTRL_Y);
    EXPECT_FALSE(d.modified) << "back at what was saved";

    // A collection back at its file closes without a question.
    key(CTRL_Z);
    key(CTRL_Y);
    click(middle(parts_of(d.handle).closer));
    EXPECT_FALSE(doc_win[0].in_use);
}

}  // namespace
