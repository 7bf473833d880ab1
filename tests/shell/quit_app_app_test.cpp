// Quitting the running program: at once when nothing is unsaved, after one
// question when collections have unsaved changes or icons are open in
// editors, whether from the menu, Control-Q or the host window's close button.
#include <algorithm>
#include <functional>

#include "editor/edit_window.h"
#include "gem/aes/alerts.h"
#include "base/current_windows.h"
#include "base/gem_handles.h"
#include "shell/quit_command.h"
#include "tambex_rsc.h"
#include "tests/support/app_screen.h"

namespace {

const char* const DESK_HI = "desktop/gemxm_DESKHI.ICN";
const char* const DESK_LO = "desktop/opengem_DESKLO.ICN";
const char* const ICO_TWO = "ico/imagers_smile.ico";

constexpr uint16_t CTRL_Q = 0x1011;
constexpr uint16_t RETURN = 0x1C0D;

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
    const std::string question = quit_alert_text(2);
    EXPECT_NE(question.find("2 collection"), std::string::npos) << question;

    for (const Way& way : WAYS) {
        SCOPED_TRACE(way.name);
        for (bool by_key : {true, false}) {
            way.quit(app);
            ASSERT_TRUE(app.idle());
            ASSERT_FALSE(app.ended()) << "the program asks first";
            const std::vector<Point> buttons = alert_buttons(app.host, 2);
            ASSERT_EQ(buttons.size(), 2u) << "one alert, Cancel and Quit";
            EXPECT_EQ(shown_width(buttons), alert_width(question)) << "it counts two collections";
            if (by_key)
                app.host.key(RETURN);  // the default button: Cancel
            else
                app.host.click(buttons[0].x, buttons[0].y);
            ASSERT_TRUE(app.idle());
            EXPECT_FALSE(app.ended());
            EXPECT_TRUE(app.host.screen() == before) << "everything as it was";
            EXPECT_TRUE(doc_win[0].in_use && doc_win[1].in_use && doc_win[2].in_use);
            EXPECT_TRUE(doc_win[0].modified && !doc_win[1].modified && doc_win[2].modified);
            EXPECT_EQ(cur_doc, current);
        }
    }

    // The second button quits, unsaved, with a normal quit's status.
    WAYS[0].quit(app);
    ASSERT_TRUE(app.idle());
    const std::vector<Point> buttons = alert_buttons(app.host, 2);
    ASSERT_EQ(buttons.size(), 2u);
    app.host.click(buttons[1].x, buttons[1].y);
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

TEST_F(Quit, AnIconOpenInAnEditorCountsAsUnsaved) {
    REQUIRE_SAMPLE(DESK_HI);
    REQUIRE_SAMPLE(DESK_LO);
    AppRunner app({sample(DESK_HI), sample(DESK_LO)});
    ASSERT_TRUE(app.start());
    const Point icon = icon_origin(doc_win[1], 0);
    app.host.double_click(icon.x + 40, icon.y + 20);
    ASSERT_TRUE(app.idle());
    ASSERT_TRUE(edit_win[0].in_use) << "an editor is open on the second collection";
    ASSERT_FALSE(doc_win[0].modified || doc_win[1].modified);
    EXPECT_EQ(unsaved_collections(), 1);
    const std::vector<uint8_t> before = app.host.screen();

    app.host.key(CTRL_Q, K_CTRL);
    ASSERT_TRUE(app.idle());
    std::vector<Point> buttons = alert_buttons(app.host, 2);
    ASSERT_EQ(buttons.size(), 2u) << "the open editor makes Quit ask";
    EXPECT_EQ(shown_width(buttons), alert_width(quit_alert_text(1)));
    app.host.key(RETURN);
    ASSERT_TRUE(app.idle());
    EXPECT_FALSE(app.ended());
    EXPECT_TRUE(edit_win[0].in_use);
    EXPECT_TRUE(app.host.screen() == before);

    app.host.key(CTRL_Q, K_CTRL);
    ASSERT_TRUE(app.idle());
    buttons = alert_buttons(app.host, 2);
    ASSERT_EQ(buttons.size(), 2u);
    app.host.click(buttons[1].x, buttons[1].y);
    ASSERT_TRUE(app.idle());
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(doc_win[1].modified) << "quitting stores nothing back";
    shot_on_failure(app);
}

}  // namespace
