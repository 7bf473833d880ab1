// A collection's title bar as a user sees it: the file's name first, then
// its folder, "*" before the name while changes are unsaved, and a folder
// too long for the frame cut at its end, never the name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "editor/edit_store.h"
#include "editor/edit_window.h"
#include "gem/aes/wm_core.h"
#include "gem/gem.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"
#include "tests/support/app_screen.h"
#include "tests/support/screen_text.h"
#include "tests/support/ui.h"

namespace fs = std::filesystem;

namespace {

constexpr uint16_t HOME = 0x4700, DELETE = 0x5300, CTRL_Z = 0x2C1A;

class WindowTitles : public ScreenTest {
protected:
    // Starts the program on a new collection of the New dialog's `kind`, saved as `name`.
    void start_saved(AppRunner& app, int16_t kind, const std::string& name) {
        ASSERT_TRUE(app.start());
        ui::new_collection(app, kind);
        ui::save_as(app, FMT_ICO, name);
    }
    void press(AppRunner& app, uint16_t key, uint16_t shift = 0) {
        app.host.key(key, shift);
        ASSERT_TRUE(app.idle());
    }
    // The title starts with the name, marked or not, and the bar shows it
    // (the scratch folder's name is long: its end may be cut).
    void expect_title(AppRunner& app, const std::string& start, const char* when) {
        const std::string title = doc_win[0].title;
        EXPECT_EQ(title.rfind(start, 0), 0u) << when << ": " << title;
        EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), title)) << when << ": the title bar";
    }
};

TEST_F(WindowTitles, AStarMarksUnsavedChangesUntilSavedOrUndoneBackToTheFile) {
    ui::ScratchDir dir("titles");
    AppRunner app;
    ASSERT_TRUE(app.start());
    ui::new_collection(app, 5);  // two icons
    EXPECT_EQ(std::string(doc_win[0].title), " Untitled ") << "no file yet";
    ui::save_as(app, FMT_ICO, "MARK.ICO");
    const std::string saved = " MARK.ICO - C:\\", changed = " *MARK.ICO - C:\\";
    expect_title(app, saved, "saved");

    press(app, HOME);
    expect_title(app, saved, "a selection is no change");
    press(app, DELETE);
    ASSERT_EQ(doc_win[0].icon_count, 1);
    expect_title(app, changed, "an icon deleted");
    press(app, CTRL_Z);
    expect_title(app, saved, "undone back to what the file holds");

    press(app, HOME);
    press(app, DELETE);
    expect_title(app, changed, "deleted again");
    press(app, ui::CTRL_S, K_CTRL);
    expect_title(app, saved, "saved once more");
    press(app, CTRL_Z);
    expect_title(app, changed, "undone past the save: the file holds the deletion");
    shot_on_failure(app);
}

TEST_F(WindowTitles, AnEditorIsMarkedWhileItsIconDiffersFromItsCollections) {
    ui::ScratchDir dir("edittitle");
    AppRunner app;
    start_saved(app, 5, "PAINT.ICO");
    const Point icon = icon_origin(doc_win[0], 0);
    app.host.double_click(icon.x + 40, icon.y + 10);
    ASSERT_TRUE(app.idle());
    ASSERT_TRUE(edit_win[0].in_use);
    const std::string caption = doc_win[0].icons[0].ib_ptext;
    ASSERT_FALSE(caption.empty());
    const std::string same = " " + caption + " - PAINT.ICO ";
    auto expect_editor_title = [&](const std::string& want, const char* when) {
        EXPECT_EQ(std::string(edit_win[0].title), want) << when;
        EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), want)) << when << ": the title bar";
    };
    expect_editor_title(same, "opened: its caption, then its collection's file");
    // The first pen, on the white middle of the new icon.
    int16_t x = 0, y = 0;
    objc_offset(editor_tree, PEN0, &x, &y);
    app.host.click(x + editor_tree[PEN0].ob_width / 2, y + editor_tree[PEN0].ob_height / 2);
    ASSERT_TRUE(app.idle());
    const EDITWIN& ed = edit_win[0];
    const int cw = (ed.work.g_w - editor_tree[ED_PANEL].ob_width) / ed.icon_blk.ib_wicon;
    const int ch = ed.work.g_h / ed.icon_blk.ib_hicon;
    app.host.click(ed.work.g_x + cw * 16 + cw / 2, ed.work.g_y + ch * 16 + ch / 2);
    ASSERT_TRUE(app.idle());
    ASSERT_TRUE(edit_differs(0));
    expect_editor_title(" *" + caption + " - PAINT.ICO ", "painted");
    // The collection holds what its editor changed, to be saved with it.
    auto expect_collection_title = [&](const std::string& start, const char* when) {
        const std::string title = doc_win[0].title;
        EXPECT_EQ(title.rfind(start, 0), 0u) << when << ": " << title;
        EXPECT_STREQ(aes::window(doc_win[0].handle)->name, doc_win[0].title) << when << ": the title bar";
    };
    expect_collection_title(" *PAINT.ICO - ", "painted in its editor");
    press(app, CTRL_Z);
    expect_editor_title(same, "the paint undone: the icon is its collection's again");
    expect_collection_title(" PAINT.ICO - ", "the paint undone");
    shot_on_failure(app);
}

// A file named on the command line by a path relative to the working folder
// is kept by its whole DOS name, as the file selector gives names: the title
// shows its folder, and Save writes that file again.
TEST_F(WindowTitles, AFileNamedRelativelyShowsItsWholeFolderAndSavesInPlace) {
    ui::ScratchDir dir("relative");
    {
        AppRunner app;
        start_saved(app, 5, "REL.ICO");
    }
    fs::create_directory(dir.path("sub"));
    fs::rename(dir.path("REL.ICO"), dir.path("sub/REL.ICO"));
    const std::vector<uint8_t> before = ui::read_bytes(dir.path("sub/REL.ICO"));

    AppRunner app({"sub/../sub/REL.ICO"});
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(doc_win[0].in_use);
    const std::string dos = ui::dos_name(dir.path("sub/REL.ICO"));
    EXPECT_EQ(std::string(doc_win[0].path), dos);
    expect_title(app, " REL.ICO - " + dos.substr(0, dos.rfind('\\')).substr(0, 12), "opened");

    press(app, HOME);
    press(app, DELETE);
    press(app, 0x1F13, K_CTRL);  // Ctrl+S
    EXPECT_NE(ui::read_bytes(dir.path("sub/REL.ICO")), before) << "the file itself is written";
    std::vector<std::string> in_sub;
    for (const auto& e : fs::directory_iterator(dir.path("sub"))) in_sub.push_back(e.path().filename().string());
    EXPECT_EQ(in_sub, std::vector<std::string>{"REL.ICO"});
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"sub"})) << "and nothing beside it";
    shot_on_failure(app);
}

TEST_F(WindowTitles, ALongFolderIsCutAtItsEndAndTheNameShowsWhole) {
    ui::ScratchDir dir("longtitle");
    {
        AppRunner app;
        start_saved(app, 3, "DEEP.ICO");
    }
    const fs::path folder =
        dir.dir() / "a-folder-whose-name-alone-is-wider-than-any-window-on-this-screen" / "and-deeper";
    fs::create_directories(folder);
    fs::rename(dir.path("DEEP.ICO"), folder / "DEEP.ICO");

    AppRunner app({(folder / "DEEP.ICO").string()});
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(doc_win[0].in_use);
    const std::string title = doc_win[0].title;
    // Named on the command line by its host path, shown by its whole DOS name.
    const std::string dos = ui::dos_name(folder / "DEEP.ICO");
    const std::string whole = dos.substr(0, dos.rfind('\\'));
    ASSERT_EQ(title.rfind(" DEEP.ICO - ", 0), 0u) << title << ": the name first, whole";
    ASSERT_GE(title.size(), 16u);
    EXPECT_EQ(title.substr(title.size() - 4), "... ") << title << ": the folder's end cut, and said so";
    const std::string kept = title.substr(12, title.size() - 12 - 4);
    EXPECT_FALSE(kept.empty());
    EXPECT_EQ(whole.rfind(kept, 0), 0u) << kept << " is where " << whole << " starts";
    EXPECT_EQ(kept.find('/'), std::string::npos) << "one kind of slash";
    // Within the bar between the closer and the fuller: shown whole.
    int16_t x = 0, y = 0, w = 0, h = 0, wchar = 0, hchar = 0, wbox = 0, hbox = 0;
    wind_get(doc_win[0].handle, WF_CURRXYWH, &x, &y, &w, &h);
    graf_handle(&wchar, &hchar, &wbox, &hbox);
    EXPECT_LE(int(title.size()) * wchar, w - 2 * wbox) << "the title fits its frame";
    EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), title)) << "the title bar";
    shot_on_failure(app);
}

}  // namespace
