// The New and Save-as dialogs and the file selector answered from the
// keyboard: a ring shows the focus, the arrows move the format choice, Tab
// goes on to Cancel and OK, Space or Return chooses, Escape cancels; the
// selector says what it is for, offers the collection's name and starts in
// the folder last used.
#include <filesystem>

#include "tests/support/app_screen.h"
#include "tests/support/screen_text.h"
#include "tests/support/ui.h"
#include "base/current_windows.h"
#include "tambex_rsc.h"

namespace {

namespace fs = std::filesystem;

constexpr uint16_t UP = 0x4800, DOWN = 0x5000, TAB = 0x0F09, SPACE = 0x3920;

class DialogKeysApp : public ScreenTest {
protected:
    void key(AppRunner& app, uint16_t code, uint16_t shift = 0) {
        app.host.key(code, shift);
        ASSERT_TRUE(app.idle());
    }
    // The focus ring: a line four pixels left of the object, halfway down.
    static bool ringed(const AppRunner& app, OBJECT* tree, int16_t obj) {
        int16_t x = 0, y = 0;
        objc_offset(tree, obj, &x, &y);
        return app.host.pixel(x - 4, y + tree[obj].ob_height / 2) == BLACK &&
               app.host.pixel(x - 4 + tree[obj].ob_width + 7, y + tree[obj].ob_height / 2) == BLACK;
    }
};

TEST_F(DialogKeysApp, NewIsAnsweredByArrowsTabAndSpace) {
    ui::ScratchDir dir("newkeys");
    AppRunner app;
    ASSERT_TRUE(app.start());
    const std::vector<uint8_t> before = app.host.screen();
    OBJECT* t = ui::resource_tree(NEW_TREE);
    ASSERT_NE(t, nullptr);

    // Escape is Cancel.
    key(app, ui::CTRL_N, K_CTRL);
    EXPECT_TRUE(ringed(app, t, NEW_DESK32)) << "the focus starts at the chosen format";
    key(app, ui::ESCAPE);
    EXPECT_TRUE(app.host.screen() == before);
    EXPECT_EQ(cur_doc, -1);

    key(app, ui::CTRL_N, K_CTRL);
    key(app, DOWN);
    key(app, DOWN);
    key(app, DOWN);
    key(app, UP);
    EXPECT_TRUE(t[NEW_ICO32].ob_state & SELECTED);
    EXPECT_FALSE(t[NEW_DESK32].ob_state & SELECTED);
    EXPECT_TRUE(ringed(app, t, NEW_ICO32));
    EXPECT_FALSE(ringed(app, t, NEW_DESK32)) << "the ring left the first button";
    // Tab goes as the dialog reads: the count of blank icons and their size
    // (added to the tree later, listed where they are drawn), then the buttons.
    key(app, TAB);
    EXPECT_FALSE(ringed(app, t, NEW_ICO32)) << "in the count field: its cursor, no ring";
    key(app, TAB);
    EXPECT_TRUE(ringed(app, t, NEW_SIZE32)) << "the size group, at its choice";
    key(app, TAB);
    EXPECT_TRUE(ringed(app, t, NEW_CANCEL));
    key(app, TAB);
    EXPECT_TRUE(ringed(app, t, NEW_OK));
    EXPECT_FALSE(ringed(app, t, NEW_CANCEL));
    key(app, TAB);
    EXPECT_TRUE(ringed(app, t, NEW_ICO32)) << "round to the format choice";
    key(app, 0x0F00, K_LSHIFT);  // Shift+Tab: from the choice back to OK
    EXPECT_TRUE(ringed(app, t, NEW_OK));
    key(app, SPACE);  // chooses the focused OK
    ASSERT_EQ(cur_doc, 0);
    EXPECT_EQ(doc_win[0].format, FMT_ICO);
    ASSERT_EQ(doc_win[0].icon_count, 1);
    EXPECT_EQ(doc_win[0].icons[0].ib_wicon, 32);
    shot_on_failure(app);
}

TEST_F(DialogKeysApp, NewMakesBlankIconsOfTheChosenCountAndSizeOrAnEmptyCollectionWithoutAFormat) {
    AppRunner app;
    ASSERT_TRUE(app.start());
    OBJECT* t = ui::resource_tree(NEW_TREE);
    ASSERT_NE(t, nullptr);
    key(app, ui::CTRL_N, K_CTRL);
    for (int i = 0; i < 6; ++i) key(app, DOWN);
    EXPECT_TRUE(t[NEW_BLANK].ob_state & SELECTED);
    key(app, TAB);
    key(app, ui::ESCAPE);  // clears the field's 8
    ui::type(app, "12");
    key(app, TAB);
    key(app, DOWN);
    key(app, DOWN);
    key(app, ui::RETURN);
    ASSERT_EQ(cur_doc, 0);
    const DOCWIN& d = doc_win[0];
    EXPECT_EQ(d.format, FMT_NONE) << "no one format holds every count and size";
    EXPECT_STREQ(d.info, "No default format. 12 icons.");
    ASSERT_EQ(d.icon_count, 12);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(d.icons[k].ib_wicon, 64);
        EXPECT_EQ(d.icons[k].ib_hicon, 48);
        EXPECT_EQ(std::string(d.icons[k].ib_ptext), "Icon " + std::to_string(k + 1));
        for (int w = 0; w < 4 * 48; ++w) EXPECT_EQ(d.icons[k].ib_pmask[w] | d.icons[k].ib_pdata[w], 0) << k;
    }
    EXPECT_EQ(d.modified, 0);

    // The choice is kept: one step up is the empty collection.
    key(app, ui::CTRL_N, K_CTRL);
    key(app, UP);
    key(app, ui::RETURN);
    ASSERT_EQ(cur_doc, 1);
    EXPECT_EQ(doc_win[1].icon_count, 0);
    EXPECT_EQ(doc_win[1].format, FMT_NONE);
    // Its first Save asks for a format.
    OBJECT* s = ui::resource_tree(SAVEAS_TREE);
    key(app, ui::CTRL_S, K_CTRL);
    EXPECT_TRUE(ringed(app, s, SAVEAS_DESKTOP) || ringed(app, s, SAVEAS_ICO) || ringed(app, s, SAVEAS_RCS));
    key(app, ui::ESCAPE);
    shot_on_failure(app);
}

TEST_F(DialogKeysApp, SaveAsTakesItsFormatByArrowsAndTheSelectorOffersTheNameInTheLastFolder) {
    ui::ScratchDir dir("saveaskeys");
    fs::create_directories(dir.path("SUB"));
    AppRunner app;
    ASSERT_TRUE(app.start());
    ui::new_collection(app, 3);
    ASSERT_EQ(cur_doc, 0);
    OBJECT* t = ui::resource_tree(SAVEAS_TREE);
    ASSERT_NE(t, nullptr);

    // Save as: the dialog offers the collection's own format, ICO; Up to the
    // desktop format and Down back to ICO, Return for OK.
    key(app, ui::CTRL_A, K_CTRL);
    EXPECT_TRUE(t[SAVEAS_ICO].ob_state & SELECTED);
    key(app, UP);
    EXPECT_TRUE(t[SAVEAS_DESKTOP].ob_state & SELECTED);
    EXPECT_FALSE(t[SAVEAS_ICO].ob_state & SELECTED);
    key(app, DOWN);
    EXPECT_TRUE(t[SAVEAS_ICO].ob_state & SELECTED);
    EXPECT_TRUE(ringed(app, t, SAVEAS_ICO));
    key(app, ui::RETURN);
    EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), "Save as")) << "the selector's title";
    // Into SUB (row 1, under ".."), then a name.
    const ui::Point sub = ui::selector_row(1);
    app.host.click(sub.x, sub.y);
    ASSERT_TRUE(app.idle());
    EXPECT_FALSE(screen_text::shows_anywhere(app.host.screen(), "Untitled_"))
        << "a new collection has no name to offer";
    ui::type(app, "KEYS.ICO");
    key(app, ui::RETURN);
    ASSERT_TRUE(fs::exists(dir.path("SUB") / "KEYS.ICO")) << app.screenshot("saveas_keys");

    // The next selector starts in SUB and offers the name: Return saves there again.
    fs::remove(dir.path("SUB") / "KEYS.ICO");
    key(app, ui::CTRL_A, K_CTRL);
    key(app, ui::RETURN);
    const std::vector<uint8_t> shown = app.host.screen();
    EXPECT_TRUE(screen_text::shows_anywhere(shown, "SUB\\*.IC?")) << "the folder last used";
    EXPECT_TRUE(screen_text::shows_anywhere(shown, "KEYS.ICO")) << "the collection's name";
    key(app, ui::RETURN);
    EXPECT_TRUE(fs::exists(dir.path("SUB") / "KEYS.ICO"));

    // Open says so in its title, and starts in the same folder.
    key(app, ui::CTRL_O, K_CTRL);
    EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), "Open"));
    EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), "SUB\\*.IC?"));
    key(app, ui::ESCAPE);
    shot_on_failure(app);
}

}  // namespace
