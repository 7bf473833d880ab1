// A collection worked by the keyboard alone: the arrows, Home and End move
// the selection and scroll it into view, Return opens an editor, Delete
// deletes as one step (and Edit > Delete as the key does), Control-C and
// Control-V copy an icon into another collection after its selection,
// Control-W closes with the usual question.
#include "tests/support/app_screen.h"
#include "tests/support/ico_files.h"
#include "tests/doc_windows/doc_grid_checks.h"
#include "tests/support/ui.h"
#include "base/current_windows.h"
#include "base/gem_handles.h"
#include "editor/edit_window.h"
#include "tambex_rsc.h"

namespace {

constexpr uint16_t RIGHT = 0x4D00, LEFT = 0x4B00, DOWN = 0x5000, UP = 0x4800, HOME = 0x4700, END = 0x4F00;
constexpr uint16_t RETURN = 0x1C0D, DEL = 0x5300, CTRL_C = 0x2E03, CTRL_V = 0x2F16, CTRL_W = 0x1117, CTRL_Z = 0x2C1A,
                   CTRL_TAB = 0x9400;

int selected_icon(const DOCWIN& d) {
    for (int k = 0; k < d.icon_count; ++k)
        if (selected(d, k)) return k;
    return -1;
}

// Icon k's whole cell lies inside the work area.
bool in_view(const DOCWIN& d, int k) {
    const Point o = icon_origin(d, k);
    return o.y >= d.work.g_y && o.y + d.row_h <= d.work.g_y + d.work.g_h;
}

class DocKeysApp : public ScreenTest {
protected:
    void key(AppRunner& app, uint16_t code, uint16_t shift = 0) {
        app.host.key(code, shift);
        ASSERT_TRUE(app.idle());
    }
};

TEST_F(DocKeysApp, ArrowsHomeAndEndMoveTheSelectionAndScrollItIntoView) {
    IcoFile ico(std::vector<int>(14, 48));
    AppRunner app({ico.path()});
    ASSERT_TRUE(app.start());
    const DOCWIN& d = doc_win[0];
    ASSERT_EQ(d.icon_count, 14);
    const int cols = d.columns;
    ASSERT_EQ(cols, 3);
    ASSERT_GT(d.content_h, d.work.g_h) << "the grid is taller than the window";

    struct Step {
        uint16_t key;
        int selected;
    };
    const Step steps[] = {
        {RIGHT, 0},  // nothing selected: the first icon
        {RIGHT, 1},       {DOWN, 1 + cols}, {LEFT, cols},          {UP, 0},    {UP, 0},    {LEFT, 0},
        {END, 13},        {RIGHT, 13},      {UP, 13 - cols},       {DOWN, 13}, {HOME, 0},  {DOWN, cols},
        {DOWN, 2 * cols}, {DOWN, 3 * cols}, {RIGHT, 3 * cols + 1}, {DOWN, 13}, {DOWN, 13},
    };
    for (const Step& s : steps) {
        key(app, s.key);
        EXPECT_EQ(selected_icon(d), s.selected) << "after key " << std::hex << s.key;
        EXPECT_EQ(selected_count(d), 1);
        EXPECT_TRUE(in_view(d, s.selected)) << "icon " << s.selected << " is scrolled into view";
    }
    EXPECT_GT(d.scroll_y, 0);
    expect_all_drawn(app, d);
    key(app, HOME);
    EXPECT_EQ(d.scroll_y, 0);
    expect_all_drawn(app, d);
    shot_on_failure(app);
}

TEST_F(DocKeysApp, ReturnOpensDeleteDeletesAndCopyPasteCopiesIntoAnotherCollection) {
    IcoFile a({16, 32, 48}, "a"), b({32, 32}, "b");
    AppRunner app({a.path(), b.path()});
    ASSERT_TRUE(app.start());
    const DOCWIN& A = doc_win[0];
    const DOCWIN& B = doc_win[1];
    ASSERT_EQ(cur_doc, 1) << "the last collection opened is on top";

    // Ctrl+Tab goes to the other collection.
    key(app, CTRL_TAB, K_CTRL);
    ASSERT_EQ(cur_doc, 0);

    // Return opens the selected icon; Ctrl+W closes the editor again.
    key(app, RIGHT);
    key(app, RIGHT);
    key(app, RETURN);
    ASSERT_NE(cur_edit, -1);
    EXPECT_EQ(edit_win[cur_edit].src_index, 1);
    EXPECT_EQ(edit_win[cur_edit].icon_blk.ib_wicon, 32);
    key(app, CTRL_W, K_CTRL);
    EXPECT_FALSE(edit_win[0].in_use);
    ASSERT_EQ(cur_doc, 0);

    // Delete takes the selected icon out, one step of the history.
    key(app, DEL);
    ASSERT_EQ(A.icon_count, 2);
    EXPECT_EQ(A.icons[1].ib_wicon, 48);
    EXPECT_EQ(selected_icon(A), 1) << "the icon that took its place is selected";
    EXPECT_TRUE(A.modified);
    key(app, CTRL_Z, K_CTRL);
    ASSERT_EQ(A.icon_count, 3);
    EXPECT_EQ(A.icons[1].ib_wicon, 32);
    EXPECT_FALSE(A.modified);

    // Copy the 48-pixel icon, then paste it into B after its first icon.
    key(app, END);
    key(app, CTRL_C, K_CTRL);
    key(app, CTRL_TAB, K_CTRL | K_LSHIFT);
    ASSERT_EQ(cur_doc, 1);
    key(app, HOME);
    key(app, CTRL_V, K_CTRL);
    ASSERT_EQ(B.icon_count, 3);
    EXPECT_EQ(B.icons[0].ib_wicon, 32);
    EXPECT_EQ(B.icons[1].ib_wicon, 48) << "pasted after the selected icon";
    EXPECT_EQ(B.icons[2].ib_wicon, 32);
    EXPECT_EQ(selected_icon(B), 1) << "the copy is selected";
    EXPECT_EQ(A.icon_count, 3) << "the source keeps its icon";
    expect_all_drawn(app, B);
    key(app, CTRL_Z, K_CTRL);
    EXPECT_EQ(B.icon_count, 2) << "the paste is one step";
    key(app, 0x2C1A, K_CTRL | K_LSHIFT);  // redo
    EXPECT_EQ(B.icon_count, 3);

    // Nothing selected: the paste goes to the end.
    key(app, 0x011B);
    key(app, CTRL_V, K_CTRL);
    ASSERT_EQ(B.icon_count, 4);
    EXPECT_EQ(B.icons[3].ib_wicon, 48);

    // Ctrl+W asks, as the close box does, before changes are lost.
    key(app, CTRL_W, K_CTRL);
    const std::vector<Point> buttons = alert_buttons(app.host, 3);
    ASSERT_EQ(buttons.size(), 3u) << "Close, Discard, Keep";
    app.host.click(buttons[2].x, buttons[2].y);  // Keep
    ASSERT_TRUE(app.idle());
    EXPECT_TRUE(B.in_use);
    key(app, CTRL_W, K_CTRL);
    app.host.click(buttons[1].x, buttons[1].y);  // Discard
    ASSERT_TRUE(app.idle());
    EXPECT_FALSE(B.in_use);
    EXPECT_EQ(cur_doc, 0) << "the other collection comes up";
    shot_on_failure(app);
}

// Edit > Delete deletes the selected icon as the Delete key does, one step;
// with no icon selected, or no window, it is disabled.
TEST_F(DocKeysApp, EditDeleteDeletesTheSelectedIconAsTheDeleteKeyDoes) {
    IcoFile a({16, 32, 48}, "a");
    AppRunner app({a.path()});
    ASSERT_TRUE(app.start());
    const DOCWIN& A = doc_win[0];
    ASSERT_EQ(cur_doc, 0);
    auto delete_enabled = [] { return (menu_tree[DELETE].ob_state & DISABLED) == 0; };
    ASSERT_EQ(selected_icon(A), -1);
    EXPECT_FALSE(delete_enabled()) << "no icon selected";
    ui::choose(app, T_EDIT, DELETE);
    EXPECT_EQ(A.icon_count, 3) << "a disabled item does nothing";
    for (bool by_menu : {false, true}) {
        SCOPED_TRACE(by_menu ? "Edit > Delete" : "the Delete key");
        key(app, HOME);
        key(app, RIGHT);
        EXPECT_TRUE(delete_enabled());
        if (by_menu) ui::choose(app, T_EDIT, DELETE);
        else key(app, DEL);
        ASSERT_EQ(A.icon_count, 2);
        EXPECT_EQ(A.icons[1].ib_wicon, 48);
        EXPECT_EQ(selected_icon(A), 1) << "the icon that took its place is selected";
        EXPECT_TRUE(A.modified);
        expect_all_drawn(app, A);
        key(app, CTRL_Z, K_CTRL);
        ASSERT_EQ(A.icon_count, 3) << "one step";
        EXPECT_EQ(A.icons[1].ib_wicon, 32);
        EXPECT_FALSE(A.modified);
    }
    key(app, 0x011B);
    EXPECT_FALSE(delete_enabled()) << "the selection cleared";
    key(app, CTRL_W, K_CTRL);
    ASSERT_EQ(cur_doc, -1);
    EXPECT_FALSE(delete_enabled()) << "no window";
    shot_on_failure(app);
}

}  // namespace
