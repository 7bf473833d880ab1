// Finding windows and reaching commands without the mouse: the Window menu
// lists every window with a check on the current one, Control-Tab goes
// through them in that order, the wheel scrolls the window under the
// pointer, and the keyboard opens menus and reaches the editor's commands.
#include <vector>

#include "tests/support/app_screen.h"
#include "tests/support/ico_files.h"
#include "tests/support/ui.h"
#include "base/current_windows.h"
#include "base/gem_handles.h"
#include "editor/edit_window.h"
#include "tambex_rsc.h"

namespace {

constexpr uint16_t RIGHT = 0x4D00, DOWN = 0x5000, RETURN = 0x1C0D, CTRL_TAB = 0x9400, ALT_I = 0x1700, ALT_W = 0x1100,
                   CTRL_M = 0x320D;

class WindowKeysApp : public ScreenTest {
protected:
    void key(AppRunner& app, uint16_t code, uint16_t shift = 0) {
        app.host.key(code, shift);
        ASSERT_TRUE(app.idle());
    }
    // Two collections and an editor on the second icon of the first, on top.
    void open_three(AppRunner& app) {
        ASSERT_TRUE(app.start());
        key(app, CTRL_TAB, K_CTRL);
        ASSERT_EQ(cur_doc, 0);
        key(app, RIGHT);
        key(app, RIGHT);
        key(app, RETURN);
        ASSERT_EQ(cur_edit, 0);
    }
    int16_t top() const {
        int16_t h = 0, unused = 0;
        wind_get(0, WF_TOP, &h, &unused, &unused, &unused);
        return h;
    }
    std::vector<uint8_t> data_of(const EDITWIN& e) const {
        const size_t n = size_t(e.icon_blk.ib_wicon / 8) * size_t(e.icon_blk.ib_hicon);
        return std::vector<uint8_t>(e.data_std, e.data_std + n);
    }
};

bool shown(int16_t item) { return !(menu_tree[item].ob_flags & HIDETREE); }
bool checked(int16_t item) { return (menu_tree[item].ob_state & CHECKED) != 0; }
std::string text_of(int16_t item) { return reinterpret_cast<const char*>(menu_tree[item].ob_spec); }

TEST_F(WindowKeysApp, TheWindowMenuListsEveryWindowChecksTheCurrentOneAndTopsTheChosenOne) {
    IcoFile a({16, 32, 48}, "a"), b({32, 32}, "b");
    AppRunner app({a.path(), b.path()});
    open_three(app);

    const ui::Point t = ui::centre(menu_tree, T_WINDOW);
    app.host.move(t.x, t.y);
    ASSERT_TRUE(app.idle());
    EXPECT_TRUE(shown(WIN_SEP));
    for (int16_t i : {WIN_1, WIN_2, WIN_3}) EXPECT_TRUE(shown(i)) << i;
    EXPECT_FALSE(shown(WIN_4));
    // Each item is its window's title, as far as the item holds it.
    const char* titles[] = {doc_win[0].title, doc_win[1].title, edit_win[0].title};
    for (int i = 0; i < 3; ++i) {
        std::string title = titles[i];
        title = title.substr(title.find_first_not_of(' '), 30);
        EXPECT_EQ(text_of(int16_t(WIN_1 + i)).substr(2, title.size()), title) << i;
    }
    EXPECT_TRUE(checked(WIN_3)) << "the editor is on top";
    EXPECT_FALSE(checked(WIN_1) || checked(WIN_2));
    // The box reaches down to the last window's item, and no further.
    const ui::Point last = ui::centre(menu_tree, WIN_3);
    EXPECT_GT(screen_count(app.host, last.x - 150, last.y - 7, 300, 14, BLACK), 0) << "its title is drawn";

    const ui::Point second = ui::centre(menu_tree, WIN_2);
    app.host.click(second.x, second.y);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(cur_doc, 1);
    EXPECT_EQ(top(), doc_win[1].handle);
    EXPECT_TRUE(checked(WIN_2));
    EXPECT_FALSE(checked(WIN_3));
    shot_on_failure(app);
}

TEST_F(WindowKeysApp, ControlTabGoesThroughTheWindowsInTheMenusOrderBothWays) {
    IcoFile a({16, 32, 48}, "a"), b({32, 32}, "b");
    AppRunner app({a.path(), b.path()});
    open_three(app);
    const int16_t order[] = {doc_win[0].handle, doc_win[1].handle, edit_win[0].handle};
    for (int n = 1; n <= 4; ++n) {
        key(app, CTRL_TAB, K_CTRL);
        EXPECT_EQ(top(), order[(2 + n) % 3]) << "forwards, step " << n;
    }
    for (int n = 1; n <= 4; ++n) {
        key(app, CTRL_TAB, K_CTRL | K_LSHIFT);
        EXPECT_EQ(top(), order[((2 + 4 - n) % 3 + 3) % 3]) << "backwards, step " << n;
    }
    shot_on_failure(app);
}

TEST_F(WindowKeysApp, TheWheelScrollsTheWindowUnderThePointerTopOrNot) {
    IcoFile a(std::vector<int>(14, 48), "a"), b(std::vector<int>(14, 48), "b");
    AppRunner app({a.path(), b.path()});
    ASSERT_TRUE(app.start());
    const DOCWIN& A = doc_win[0];
    const DOCWIN& B = doc_win[1];
    ASSERT_EQ(cur_doc, 1);
    // A point of A's work area that B does not cover.
    const Point in_a{A.work.g_x + 10, A.work.g_y + 10};
    ASSERT_EQ(wind_find(int16_t(in_a.x), int16_t(in_a.y)), A.handle);
    app.host.wheel(in_a.x, in_a.y, 1);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(A.scroll_y, A.row_h) << "a notch is a line";
    EXPECT_EQ(B.scroll_y, 0);
    EXPECT_EQ(cur_doc, 1) << "the window under the pointer is not topped";
    app.host.wheel(in_a.x, in_a.y, -1);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(A.scroll_y, 0);
    const Point in_b = middle(B.work);
    app.host.wheel(in_b.x, in_b.y, 2);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(B.scroll_y, 2 * B.row_h);
    shot_on_failure(app);
}

TEST_F(WindowKeysApp, TheKeyboardReachesAnImageCommandThroughTheMenuAndItsShortcut) {
    IcoFile a({16, 32, 48}, "a"), b({32, 32}, "b");
    AppRunner app({a.path(), b.path()});
    open_three(app);
    const EDITWIN& e = edit_win[cur_edit];
    const std::vector<uint8_t> before = data_of(e);

    // Alt+I drops the Image menu with Mirror lit; Return chooses it.
    key(app, ALT_I, K_ALT);
    EXPECT_TRUE(menu_tree[T_IMAGE].ob_state & SELECTED);
    EXPECT_TRUE(menu_tree[MIRROR].ob_state & SELECTED);
    key(app, RETURN);
    EXPECT_FALSE(menu_tree[T_IMAGE].ob_state & SELECTED) << "the title is normal again";
    const std::vector<uint8_t> mirrored = data_of(e);
    EXPECT_NE(mirrored, before);

    // The shortcut in Mirror's text mirrors it back.
    EXPECT_NE(text_of(MIRROR).find("^M"), std::string::npos);
    key(app, CTRL_M, K_CTRL);
    EXPECT_EQ(data_of(e), before);

    // Alt+W, Down past Tile and Cascade to the windows: the first collection comes up.
    key(app, ALT_W, K_ALT);
    key(app, DOWN);
    key(app, DOWN);
    key(app, RETURN);
    EXPECT_EQ(cur_doc, 0);
    shot_on_failure(app);
}

}  // namespace
