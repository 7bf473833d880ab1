// Which window is current after windows are topped and closed, and the menu that follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "editor/edit_window.h"
#include "gem/gem.h"
#include "base/gem_handles.h"
#include "base/current_windows.h"
#include "tambex_rsc.h"
#include "tests/support/app_runner.h"
#include "tests/support/app_screen.h"
#include "tests/support/ico_files.h"
#include "tests/support/ui.h"

namespace fs = std::filesystem;

namespace {

bool enabled(int16_t item) { return (menu_tree[item].ob_state & DISABLED) == 0; }

std::vector<std::string> two_samples() {
    const fs::path dir = fs::path(TAMBEX_SAMPLES_DIR) / "desktop";
    std::vector<std::string> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    if (files.size() > 2) files.resize(2);
    return files;
}

// A press on the window's top left corner: its closer.
void click_closer(AppRunner& app, int16_t handle) {
    GRECT r{};
    wind_get(handle, WF_CURRXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    app.host.click(r.g_x + 6, r.g_y + 6);
}

TEST(CurrentWindow, ClosingADocumentPrefersAnOpenEditorAndToppingADocumentTakesOver) {
    const std::vector<std::string> files = two_samples();
    if (files.size() < 2) GTEST_SKIP() << "sample desktop icon files not found under " TAMBEX_SAMPLES_DIR;
    AppRunner app(files);
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(doc_win[0].in_use && doc_win[1].in_use);
    EXPECT_EQ(cur_doc, 1);

    // An editor slot with a window of its own, low on the right, out of the documents' way.
    const int16_t ed = wind_create(NAME | MOVER, 400, 300, 220, 160);
    ASSERT_GT(ed, 0);
    wind_open(ed, 400, 300, 220, 160);
    edit_win[0].in_use = 1;
    edit_win[0].handle = ed;
    edit_win[0].work = GRECT{401, 320, 218, 139};

    // The first press tops the document, the second closes it.
    click_closer(app, doc_win[1].handle);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(cur_doc, 1);
    click_closer(app, doc_win[1].handle);
    ASSERT_TRUE(app.idle());
    EXPECT_FALSE(doc_win[1].in_use);
    EXPECT_EQ(cur_edit, 0) << "the editor, not the other document";
    EXPECT_EQ(cur_doc, -1);
    EXPECT_TRUE(enabled(33));
    EXPECT_FALSE(enabled(SAVE));
    EXPECT_TRUE(enabled(COPY));

    // Topping the remaining document: editor items off, copy and paste stay.
    GRECT r{};
    wind_get(doc_win[0].handle, WF_WORKXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    app.host.click(r.g_x + 40, r.g_y + 40);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(cur_doc, 0);
    EXPECT_EQ(cur_edit, -1);
    for (int16_t item : {33, 34, 36, 37, 39, 40, 41, 42, 44, 47, 48, 49, 50, 51, 52})
        EXPECT_FALSE(enabled(int16_t(item))) << item;
    for (int16_t item : {SAVE, SAVE_AS, COPY, PASTE, CUT}) EXPECT_TRUE(enabled(item)) << item;
    if (::testing::Test::HasFailure()) ADD_FAILURE() << "screen: " << app.screenshot("current_window");
}

// Closing an editor leaves the window the window system then has on top
// current, the collection under it, not the first in the table: Control-S
// afterwards saves the collection the icon was stored back into.
TEST(CurrentWindow, AfterAnEditorClosesTheCollectionOnTopIsCurrentAndIsTheOneSaved) {
    IcoFile one({32, 16}, "one"), two({32, 16}, "two");
    const std::vector<uint8_t> one_bytes = ui::read_bytes(one.path()), two_bytes = ui::read_bytes(two.path());
    AppRunner app({one.path(), two.path()});
    ASSERT_TRUE(app.start());
    ASSERT_EQ(cur_doc, 1) << "the last file opened is on top";

    const Point o = icon_origin(doc_win[1], 0);
    app.host.double_click(o.x + DOC_CELL_W / 2, o.y + 12);
    ASSERT_TRUE(app.idle());
    ASSERT_GE(cur_edit, 0);
    const EDITWIN& ed = edit_win[cur_edit];
    ASSERT_EQ(ed.src_doc, &doc_win[1]);
    // Cell (2, 1) of the magnified picture, white in the file, painted.
    const int cw = (ed.work.g_w - editor_tree[ED_PANEL].ob_width) / ed.icon_blk.ib_wicon;
    const int ch = ed.work.g_h / ed.icon_blk.ib_hicon;
    app.host.click(ed.work.g_x + 2 * cw + cw / 2, ed.work.g_y + ch + ch / 2);
    ASSERT_TRUE(app.idle());
    click_closer(app, ed.handle);
    ASSERT_TRUE(app.idle());
    ASSERT_FALSE(ed.in_use);

    int16_t top = 0, owner = 0, none = 0;
    wind_get(0, WF_TOP, &top, &owner, &none, &none);
    EXPECT_EQ(top, doc_win[1].handle) << "the collection the editor came from";
    EXPECT_EQ(cur_doc, 1);
    EXPECT_EQ(cur_edit, -1);
    EXPECT_TRUE(doc_win[1].modified);
    EXPECT_FALSE(doc_win[0].modified);

    app.host.key(ui::CTRL_S, K_CTRL);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(ui::read_bytes(one.path()), one_bytes) << "the other collection's file is untouched";
    EXPECT_NE(ui::read_bytes(two.path()), two_bytes) << "the painted cell is saved";
    EXPECT_FALSE(doc_win[1].modified);
    if (::testing::Test::HasFailure()) ADD_FAILURE() << "screen: " << app.screenshot("editor_closed_current");
}

}  // namespace
