// Tile and Cascade with collections and editors open together: no window
// leaves the screen, the current window ends in front at the cascade's end,
// and every title bar stays in view.
#include <vector>

#include "tests/support/app_screen.h"
#include "tests/support/ico_files.h"
#include "tests/support/ui.h"
#include "base/current_windows.h"
#include "base/desktop.h"
#include "base/gem_handles.h"
#include "editor/edit_window.h"
#include "tambex_rsc.h"

namespace {

constexpr uint16_t RIGHT = 0x4D00, RETURN = 0x1C0D;

class ArrangeApp : public ScreenTest {
protected:
    void key(AppRunner& app, uint16_t code) {
        app.host.key(code);
        ASSERT_TRUE(app.idle());
    }
    // Two collections, then four editors on icons of the first, each opened
    // from the keyboard after the Window menu brings the collection back.
    void open_six(AppRunner& app) {
        ASSERT_TRUE(app.start());
        for (int i = 0; i < 4; ++i) {
            ui::choose(app, T_WINDOW, WIN_1);
            ASSERT_EQ(cur_doc, 0);
            key(app, RIGHT);
            key(app, RETURN);
            ASSERT_EQ(cur_edit, i);
        }
    }
    std::vector<int16_t> handles() const {
        std::vector<int16_t> h;
        for (const DOCWIN& d : doc_win)
            if (d.in_use) h.push_back(d.handle);
        for (const EDITWIN& e : edit_win)
            if (e.in_use) h.push_back(e.handle);
        return h;
    }
    // The frame may share the screen's edge pixel on the left and right.
    void expect_on_screen(int16_t handle, const char* after) {
        const GRECT r = outer_of(handle);
        EXPECT_GE(r.g_x, desk_area.g_x - 1) << after << ", window " << handle;
        EXPECT_GE(r.g_y, desk_area.g_y) << after << ", window " << handle;
        EXPECT_LE(r.g_x + r.g_w, desk_area.g_x + desk_area.g_w + 1) << after << ", window " << handle;
        EXPECT_LE(r.g_y + r.g_h, desk_area.g_y + desk_area.g_h) << after << ", window " << handle;
    }
    int16_t top() const {
        int16_t h = 0, unused = 0;
        wind_get(0, WF_TOP, &h, &unused, &unused, &unused);
        return h;
    }
};

TEST_F(ArrangeApp, TileShrinksEditorsToTheirSmallestSizeAndKeepsEveryWindowOnTheScreen) {
    IcoFile a(std::vector<int>(6, 32), "a"), b({32, 32}, "b");
    AppRunner app({a.path(), b.path()});
    open_six(app);
    ui::choose(app, T_WINDOW, TILE);
    for (int16_t h : handles()) expect_on_screen(h, "tiled");
    // An editor's cell is smaller than its panel: it keeps the panel whole.
    for (const EDITWIN& e : edit_win)
        if (e.in_use) {
            EXPECT_GE(e.work.g_h, editor_tree[ED_PANEL].ob_height);
            EXPECT_GE(e.work.g_w, editor_tree[ED_PANEL].ob_width);
        }
    shot_on_failure(app);
}

TEST_F(ArrangeApp, CascadePutsTheCurrentWindowInFrontAtTheEndWithEveryTitleBarInView) {
    IcoFile a(std::vector<int>(6, 32), "a"), b({32, 32}, "b");
    AppRunner app({a.path(), b.path()});
    open_six(app);
    // The second collection is current; it was opened before the editors.
    ui::choose(app, T_WINDOW, WIN_2);
    ASSERT_EQ(cur_doc, 1);
    ui::choose(app, T_WINDOW, CASCADE);

    EXPECT_EQ(cur_doc, 1) << "the current window stays current";
    EXPECT_EQ(top(), doc_win[1].handle) << "and in front";
    const GRECT last = outer_of(doc_win[1].handle);
    for (int16_t h : handles()) {
        expect_on_screen(h, "cascaded");
        if (h == doc_win[1].handle) continue;
        const GRECT r = outer_of(h);
        EXPECT_LT(r.g_y, last.g_y) << "it is last in the cascade, below window " << h;
        EXPECT_LE(r.g_x, last.g_x) << "and right of window " << h;
    }
    // Every title bar is the front window where it is drawn, end to end.
    for (int16_t h : handles()) {
        const aes::Layout parts = parts_of(h);
        const int y = parts.title.g_y + parts.title.g_h / 2;
        for (int x = parts.title.g_x + 1; x < parts.title.g_x + parts.title.g_w - 1; x += 7)
            if (x >= 0 && x < desk_area.g_x + desk_area.g_w) {
                ASSERT_EQ(wind_find(int16_t(x), int16_t(y)), h) << "the title bar of " << h << " at " << x;
            }
    }
    shot_on_failure(app);
}

}  // namespace
