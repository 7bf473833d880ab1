// Quitting the running program: at once when nothing is unsaved, after one
// question when collections have unsaved changes or editors hold changes of
// their own, whether from the menu, Control-Q or the host window's close
// button. The question names the collections and offers Save all, Quit
// without saving and Cancel.
#include <algorithm>
#include <functional>

#include "documents/doc_store.h"
#include "editor/edit_store.h"
#include "editor/edit_window.h"
#include "gem/aes/alerts.h"
#include "base/current_windows.h"
#include "base/gem_handles.h"
#include "shell/quit_command.h"
#include "tambex_rsc.h"
#include "tests/support/app_screen.h"
#include "tests/support/ico_files.h"
#include "tests/support/screen_text.h"
#include "tests/support/ui.h"

namespace {

const char* const DESK_HI = "desktop/gemxm_DESKHI.ICN";
const char* const DESK_LO = "desktop/opengem_DESKLO.ICN";
const char* const ICO_TWO = "ico/imagers_smile.ico";

constexpr uint16_t CTRL_Q = 0x1011;
constexpr uint16_t RETURN = 0x1C0D;
constexpr uint16_t CTRL_TAB = 0x9400, HOME = 0x4700, DELETE = 0x5300, ESCAPE = 0x011B;
// The buttons of the question, top to bottom.
constexpr size_t SAVE_ALL = 0, DISCARD = 1, CANCEL = 2;

Point menu_point(int16_t obj) {
    int16_t x = 0, y = 0;
    objc_offset(menu_tree, obj, &x, &y);
    return {x + menu_tree[obj].ob_width / 2, y + menu_tree[obj].ob_height / 2};
}

struct Way {
    const char* name;
    std::function<void(AppRunner&)> quit;
};
const Way WAYS[] = {
    {"File > Quit",
     [](AppRunner& app) {
         const Point t = menu_point(T_FILE);
         app.host.move(t.x, t.y);
         ASSERT_TRUE(app.idle());
         const Point i = menu_point(QUIT);
         app.host.click(i.x, i.y);
     }},
    {"Control-Q", [](AppRunner& app) { app.host.key(CTRL_Q, K_CTRL); }},
    {"the host window's close button", [](AppRunner& app) { app.host.quit(); }},
};

// Width of an alert as the AES lays it out: the picture, its longest line and
// its longest button, in 8-pixel cells with their margins.
int alert_width(const std::string& text) {
    const aes::AlertText t = aes::parse_alert(text.c_str());
    size_t line = 0, button = 0;
    for (const std::string& s : t.lines) line = std::max(line, s.size());
    for (const std::string& s : t.buttons) button = std::max(button, s.size());
    return ((t.icon != 0 ? 8 : 2) + int(line) + 1 + int(button) + 1 + 2) * 8;
}

// The alert is centred across the screen, its buttons' right edge two cells in from the box's.
int shown_width(const std::vector<Point>& buttons) { return 2 * (buttons[0].x + 4 + 17 - 320); }

// A pen unlike the icon's first pixel, and a click on that pixel of the canvas.
void paint_first_pixel(AppRunner& app, const EDITWIN& ed) {
    int16_t x = 0, y = 0;
    objc_offset(editor_tree, int16_t(PEN0 + 2), &x, &y);
    app.host.click(x + editor_tree[PEN0 + 2].ob_width / 2, y + editor_tree[PEN0 + 2].ob_height / 2);
    ASSERT_TRUE(app.idle());
    const int cw = (ed.work.g_w - editor_tree[ED_PANEL].ob_width) / ed.icon_blk.ib_wicon;
    const int ch = ed.work.g_h / ed.icon_blk.ib_hicon;
    app.host.click(ed.work.g_x + cw / 2, ed.work.g_y + ch / 2);
    ASSERT_TRUE(app.idle());
}

// The top collection changed as a user changes it: its first icon deleted.
void delete_first_icon(AppRunner& app) {
    app.host.key(HOME);
    ASSERT_TRUE(app.idle());
    app.host.key(DELETE);
    ASSERT_TRUE(app.idle());
}

class Quit : public ScreenTest {};

TEST_F(Quit, UnsavedCollectionsAskFirstAndCancelLeavesEverythingAsItWas) {
    REQUIRE_SAMPLE(DESK_HI);
    REQUIRE_SAMPLE(DESK_LO);
    REQUIRE_SAMPLE(ICO_TWO);
    AppRunner app({sample(DESK_HI), sample(DESK_LO), sample(ICO_TWO)});
    ASSERT_TRUE(app.start());
    doc_win[0].modified = 1;
    doc_win[2].modified = 1;
    const std::vector<uint8_t> before = app.host.screen();
    const int16_t current = cur_doc;
    const std::string question = quit_alert_text();
    EXPECT_EQ(question,
              "[2][Changes not saved in:|gemxm_DESKHI.ICN|imagers_smile.ico][Save all|Quit without saving|Cancel]")
        << "the two modified collections by name";

    for (const Way& way : WAYS) {
        SCOPED_TRACE(way.name);
        for (bool by_key : {true, false}) {
            way.quit(app);
            ASSERT_TRUE(app.idle());
            ASSERT_FALSE(app.ended()) << "the program asks first";
            const std::vector<Point> buttons = alert_buttons(app.host, 3);
            ASSERT_EQ(buttons.size(), 3u) << "one alert: Save all, Quit without saving, Cancel";
            EXPECT_EQ(shown_width(buttons), alert_width(question));
            if (by_key) app.host.key(RETURN);  // the default button: Cancel
            else app.host.click(buttons[CANCEL].x, buttons[CANCEL].y);
            ASSERT_TRUE(app.idle());
            EXPECT_FALSE(app.ended());
            EXPECT_TRUE(app.host.screen() == before) << "everything as it was";
            EXPECT_TRUE(doc_win[0].in_use && doc_win[1].in_use && doc_win[2].in_use);
            EXPECT_TRUE(doc_win[0].modified && !doc_win[1].modified && doc_win[2].modified);
            EXPECT_EQ(cur_doc, current);
        }
    }

    // Quit without saving quits, unsaved, with a normal quit's status.
    WAYS[0].quit(app);
    ASSERT_TRUE(app.idle());
    const std::vector<Point> buttons = alert_buttons(app.host, 3);
    ASSERT_EQ(buttons.size(), 3u);
    app.host.click(buttons[DISCARD].x, buttons[DISCARD].y);
    ASSERT_TRUE(app.idle());
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(app.exit_status(), 0);
    shot_on_failure(app);
}

TEST_F(Quit, NothingUnsavedEndsAtOnce) {
    REQUIRE_SAMPLE(DESK_HI);
    REQUIRE_SAMPLE(ICO_TWO);
    for (const Way& way : WAYS) {
        SCOPED_TRACE(way.name);
        AppRunner app({sample(DESK_HI), sample(ICO_TWO)});
        ASSERT_TRUE(app.start());
        way.quit(app);
        ASSERT_TRUE(app.idle());
        EXPECT_TRUE(app.ended()) << "no question";
        EXPECT_EQ(app.exit_status(), 0);
    }
}

// An editor counts only once its icon differs from the collection's: just
// opened it holds nothing to lose (before, any open editor made Quit ask).
TEST_F(Quit, AnEditorCountsOnlyWhenItsIconDiffers) {
    ui::ScratchDir dir("quit-editor");
    ui::write_bytes(dir.path("ONE.ICO"), icofiles::ico_of({32}));
    ui::write_bytes(dir.path("TWO.ICO"), icofiles::ico_of({32}));
    for (const bool painted : {false, true}) {
        SCOPED_TRACE(painted ? "painted" : "unchanged");
        AppRunner app({dir.path("ONE.ICO").string(), dir.path("TWO.ICO").string()});
        ASSERT_TRUE(app.start());
        const Point icon = icon_origin(doc_win[1], 0);
        app.host.double_click(icon.x + 40, icon.y + 10);
        ASSERT_TRUE(app.idle());
        ASSERT_TRUE(edit_win[0].in_use) << "an editor is open on the second collection";
        if (painted) paint_first_pixel(app, edit_win[0]);
        EXPECT_EQ(edit_differs(0), painted);
        EXPECT_EQ(unsaved_collections(), painted ? 1 : 0);

        app.host.key(CTRL_Q, K_CTRL);
        ASSERT_TRUE(app.idle());
        if (!painted) {
            EXPECT_TRUE(app.ended()) << "nothing to lose: no question";
            EXPECT_EQ(app.exit_status(), 0);
            continue;
        }
        ASSERT_FALSE(app.ended());
        EXPECT_EQ(quit_alert_text(), "[2][Changes not saved in:|TWO.ICO][Save all|Quit without saving|Cancel]");
        ASSERT_TRUE(ui::answer(app, 3, DISCARD));
        EXPECT_TRUE(app.ended());
        EXPECT_EQ(app.exit_status(), 0);
        EXPECT_FALSE(doc_win[1].modified) << "quitting without saving stores nothing back";
        shot_on_failure(app);
    }
}

// Brings collection doc to the top with Control-Tab, as a user goes from window to window.
void go_to(AppRunner& app, int16_t doc) {
    for (int k = 0; k < MAX_DOCS && cur_doc != doc; ++k) {
        app.host.key(CTRL_TAB, K_CTRL);
        ASSERT_TRUE(app.idle());
    }
    ASSERT_EQ(cur_doc, doc);
}

uint16_t ico_images(const std::vector<uint8_t>& file) { return file.size() < 6 ? 0 : uint16_t(file[4] | file[5] << 8); }

// Save all writes every unsaved collection, an editor's changes stored back
// first, and then quits; a save cancelled on the way (Save as for the
// collection that has no file) stops Quit with the rest still unsaved.
TEST_F(Quit, SaveAllWritesEveryUnsavedCollectionAndACancelledSaveStopsIt) {
    ui::ScratchDir dir("quit-save-all");
    const std::vector<uint8_t> original = icofiles::ico_of({32, 32});
    for (const char* name : {"A.ICO", "B.ICO", "C.ICO"}) ui::write_bytes(dir.path(name), original);
    AppRunner app({dir.path("A.ICO").string(), dir.path("B.ICO").string(), dir.path("C.ICO").string()});
    ASSERT_TRUE(app.start());
    for (int16_t doc : {0, 1}) {
        go_to(app, doc);
        delete_first_icon(app);
        ASSERT_TRUE(doc_win[doc].modified);
    }
    // An editor on A's icon that is left, painted.
    go_to(app, 0);
    const Point icon = icon_origin(doc_win[0], 0);
    app.host.double_click(icon.x + 40, icon.y + 10);
    ASSERT_TRUE(app.idle());
    ASSERT_TRUE(edit_win[0].in_use);
    paint_first_pixel(app, edit_win[0]);
    ASSERT_TRUE(edit_differs(0));
    // A new collection, changed: it has no file, so Save all asks where.
    ui::new_collection(app, 1);
    ASSERT_EQ(cur_doc, 3);
    delete_first_icon(app);
    ASSERT_TRUE(doc_win[3].modified);

    app.host.key(CTRL_Q, K_CTRL);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(quit_alert_text(),
              "[2][Changes not saved in:|A.ICO|B.ICO|Untitled][Save all|Quit without saving|Cancel]");
    ASSERT_TRUE(ui::answer(app, 3, SAVE_ALL));
    // The Save as dialog for the new collection: cancelled.
    app.host.key(ESCAPE);
    ASSERT_TRUE(app.idle());
    ASSERT_FALSE(app.ended()) << "a cancelled save stops Quit";
    EXPECT_TRUE(doc_win[3].in_use && doc_win[3].modified);
    EXPECT_FALSE(doc_win[0].modified || doc_win[1].modified) << "the collections before it are saved";
    EXPECT_TRUE(edit_win[0].in_use && !edit_differs(0)) << "the editor's changes went into its collection";
    const std::vector<uint8_t> a = ui::read_bytes(dir.path("A.ICO")), b = ui::read_bytes(dir.path("B.ICO"));
    EXPECT_EQ(ico_images(a), 1) << "A was written without its first icon";
    EXPECT_EQ(ico_images(b), 1);
    EXPECT_NE(a, b) << "A holds the pixel painted in its editor";
    EXPECT_EQ(ui::read_bytes(dir.path("C.ICO")), original) << "an unchanged collection is not written";

    // Only the new one is left to save; now it is saved under a name.
    app.host.key(CTRL_Q, K_CTRL);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(quit_alert_text(), "[2][Changes not saved in:|Untitled][Save all|Quit without saving|Cancel]");
    ASSERT_TRUE(ui::answer(app, 3, SAVE_ALL));
    OBJECT* format = ui::resource_tree(SAVEAS_TREE);
    ui::click(app, format, 5);  // ICO
    ui::click(app, format, SAVEAS_OK);
    ui::type(app, "NEW.ICO");
    app.host.key(RETURN);
    ASSERT_TRUE(app.idle());
    ASSERT_TRUE(ui::answer(app, 2, 0)) << "ICO keeps no captions: Save";
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(app.exit_status(), 0);
    EXPECT_EQ(ico_images(ui::read_bytes(dir.path("NEW.ICO"))), 71);
    shot_on_failure(app);
}

// Four modified collections: the first three by name, then how many more.
TEST_F(Quit, TheQuestionNamesThreeCollectionsAndCountsTheRest) {
    ui::ScratchDir dir("quit-names");
    const std::vector<uint8_t> original = icofiles::ico_of({32, 32});
    std::vector<std::string> files;
    for (const char* name : {"FIRST.ICO", "SECOND.ICO", "THIRD.ICO", "FOURTH.ICO"}) {
        ui::write_bytes(dir.path(name), original);
        files.push_back(dir.path(name).string());
    }
    AppRunner app(files);
    ASSERT_TRUE(app.start());
    for (int16_t doc = 0; doc < 4; ++doc) {
        go_to(app, doc);
        delete_first_icon(app);
    }
    ASSERT_EQ(unsaved_collections(), 4);
    app.host.key(CTRL_Q, K_CTRL);
    ASSERT_TRUE(app.idle());
    ASSERT_EQ(ui::alert_buttons(app, 3).size(), 3u);
    const std::vector<uint8_t> screen = app.host.screen();
    for (const char* line : {"Changes not saved in:", "FIRST.ICO", "SECOND.ICO", "THIRD.ICO", "and 1 more"})
        EXPECT_TRUE(screen_text::shows_anywhere(screen, line)) << line;
    EXPECT_EQ(quit_alert_text().find("FOURTH.ICO"), std::string::npos) << "the fourth is counted, not named";
    app.host.key(RETURN);  // Cancel
    ASSERT_TRUE(app.idle());
    EXPECT_FALSE(app.ended());
    for (const std::string& f : files) EXPECT_EQ(ui::read_bytes(f), original) << f << ": nothing written";
    shot_on_failure(app);
    app.host.key(CTRL_Q, K_CTRL);
    ASSERT_TRUE(app.idle());
    ASSERT_TRUE(ui::answer(app, 3, DISCARD));
    EXPECT_TRUE(app.ended());
    for (const std::string& f : files) EXPECT_EQ(ui::read_bytes(f), original) << f << ": nothing written";
}

}  // namespace
