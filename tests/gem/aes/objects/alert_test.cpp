// form_alert: the alert string, the buttons where they are drawn, Return, and
// the screen given back as it was.
#include <algorithm>
#include <thread>

#include "gem/aes/alerts.h"
#include "tests/support/objects_fixture.h"

namespace {

using Lines = std::vector<std::string>;

TEST(AlertParse, Table) {
    struct Case {
        const char* text;
        int16_t icon;
        Lines lines, buttons;
    } cases[] = {
        {"[1][One line][ OK ]", 1, {"One line"}, {" OK "}},
        {"[2][First|Second|Third][Yes|No|Maybe]", 2, {"First", "Second", "Third"}, {"Yes", "No", "Maybe"}},
        {"[0][a||b|c]]d][x]]|y||]", 0, {"a|b", "c]d"}, {"x]", "y|"}},
        {"[3][Fatal Error !|TAMBEX.RSC|File Not Found][ Abort ]",
         3,
         {"Fatal Error !", "TAMBEX.RSC", "File Not Found"},
         {" Abort "}},
        {"[7][bad icon][OK]", 0, {"bad icon"}, {"OK"}},
        // More than five lines and three buttons are dropped, long ones cut.
        {"[1][1|2|3|4|5|6][a|b|c|d]", 1, {"1", "2", "3", "4", "5"}, {"a", "b", "c"}},
        {"[1][0123456789012345678901234567890123456789XYZ][012345678901234567890123]",
         1,
         {"0123456789012345678901234567890123456789"},
         {"01234567890123456789"}},
        {"[1][no buttons]", 1, {"no buttons"}, {}},
        {"", 0, {}, {}},
    };
    for (const Case& c : cases) {
        const aes::AlertText t = aes::parse_alert(c.text);
        EXPECT_EQ(t.icon, c.icon) << c.text;
        EXPECT_EQ(t.lines, c.lines) << c.text;
        EXPECT_EQ(t.buttons, c.buttons) << c.text;
    }
}

class AlertTest : public ObjectsTest {};

// The interiors of the alert's buttons, top to bottom: runs of exactly 16
// white rows between black frame rows in one column, found from the right.
std::vector<std::pair<int, int>> find_buttons(const gemhost::HeadlessHost& host, size_t n) {
    for (int x = SCREEN_W - 1; x >= 0; --x) {
        std::vector<std::pair<int, int>> found;
        int run = 0;
        for (int y = 1; y < SCREEN_H; ++y) {
            if (host.pixel(x, y) == WHITE) {
                ++run;
                continue;
            }
            if (run == 16 && host.pixel(x, y - 17) == BLACK && host.pixel(x, y) == BLACK) found.emplace_back(x, y - 8);
            run = 0;
        }
        if (found.size() == n) return found;
    }
    return {};
}

TEST_F(AlertTest, ButtonClickedWhereItIsDrawnGivesItsNumber) {
    for (int want = 1; want <= 3; ++want) {
        int16_t result = -1;
        std::thread program(
            [&] { result = form_alert(1, "[2][Keep the changes?|They are not saved.][Yes|No|Later]"); });
        ASSERT_TRUE(host.run_until_idle());
        const auto buttons = find_buttons(host, 3);
        ASSERT_EQ(buttons.size(), 3u);
        // Stacked in one column at the right of the text.
        EXPECT_GT(buttons[0].first, 320);
        EXPECT_LT(buttons[0].second, buttons[1].second);
        EXPECT_LT(buttons[1].second, buttons[2].second);
        host.click(buttons[size_t(want - 1)].first - 4, buttons[size_t(want - 1)].second);
        hand_over();  // the alert ends on it: nothing waits for input afterwards
        program.join();
        EXPECT_EQ(result, want);
    }
}

// The sizes of alerts as PC GEM lays them out, measured on the screen: the
// box (a two-pixel frame with a four-pixel shadow right and below, no
// outline), where its button column starts and how wide the buttons are.
TEST_F(AlertTest, LaidOutAsPcGemLaysOutItsAlerts) {
    struct Case {
        const char* alert;
        int w, h;                // the box, without its shadow
        int button_x, button_w;  // from the box's left edge
    } cases[] = {
        // No picture: lines from column 2, buttons one column after the
        // longest line, labels and one column, a margin of two columns.
        {"[0][Ten chars!][OK]", (2 + 10 + 1 + 3 + 2) * 8, 3 * 16, 13 * 8, 3 * 8},
        {"[0][Two lines|of text][Yes|No]", (2 + 9 + 1 + 4 + 2) * 8, 5 * 16, 12 * 8, 4 * 8},
        {"[0][Twenty characters!!!|two][Close|Discard|Keep]", (2 + 20 + 1 + 8 + 2) * 8, 7 * 16, 23 * 8, 8 * 8},
        {"[0][1|2|3|4|5][OK|Cancel]", (2 + 1 + 1 + 7 + 2) * 8, 7 * 16, 4 * 8, 7 * 8},
        // A picture: lines from column 8, and at least six rows less three pixels.
        {"[1][Ten chars!][OK]", (8 + 10 + 1 + 3 + 2) * 8, 6 * 16 - 3, 19 * 8, 3 * 8},
        {"[2][1|2|3][Yes|No]", (8 + 1 + 1 + 4 + 2) * 8, 6 * 16 - 3, 10 * 8, 4 * 8},
        {"[3][1|2|3|4][OK]", (8 + 1 + 1 + 3 + 2) * 8, 6 * 16, 10 * 8, 3 * 8},
        {"[3][1|2|3|4|5][A|B|C]", (8 + 1 + 1 + 2 + 2) * 8, 7 * 16, 10 * 8, 2 * 8},
        {"[1][0123456789012345678901234567890123456789][01234567890123456789]", (8 + 40 + 1 + 21 + 2) * 8, 6 * 16 - 3,
         49 * 8, 21 * 8},
    };
    uint8_t* screen = gemscreen::pixels();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alert);
        std::fill(screen, screen + gemscreen::W * gemscreen::H, uint8_t(GREEN));
        std::thread program([&] { form_alert(1, c.alert); });
        ASSERT_TRUE(host.run_until_idle());
        int x0 = SCREEN_W, y0 = SCREEN_H, x1 = -1, y1 = -1;  // what the alert covers
        for (int y = 0; y < SCREEN_H; ++y)
            for (int x = 0; x < SCREEN_W; ++x)
                if (px(x, y) != GREEN) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y);
                    x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        EXPECT_EQ(x1 - x0 + 1, c.w + 4);
        EXPECT_EQ(y1 - y0 + 1, c.h + 4);
        EXPECT_EQ(px(x0, y0), BLACK) << "the frame's corner, with no outline around it";
        EXPECT_EQ(px(x0 + 1, y0 + 1), BLACK);
        EXPECT_EQ(px(x0 + 2, y0 + 2), WHITE);
        EXPECT_EQ(px(x1, y1), BLACK) << "the shadow's corner";
        EXPECT_EQ(px(x0, y1), GREEN) << "no shadow at the left";
        // The first button's top row, inside its outward frame.
        const int bx = x0 + c.button_x, by = y0 + 16;
        EXPECT_EQ(px(bx - 1, by), BLACK);
        EXPECT_EQ(px(bx, by), WHITE);
        EXPECT_EQ(px(bx + c.button_w - 1, by), WHITE);
        EXPECT_EQ(px(bx + c.button_w, by), BLACK);
        host.key(K_RETURN);
        hand_over();
        program.join();
    }
}

TEST_F(AlertTest, ReturnChoosesTheDefaultAndTheScreenComesBack) {
    // Something to cover: every colour all over the screen.
    uint8_t* screen = gemscreen::pixels();
    for (int i = 0; i < gemscreen::W * gemscreen::H; ++i) screen[i] = uint8_t((i * 7 + i / gemscreen::W) % 16);
    const std::vector<uint8_t> before = snapshot();
    host.key(K_RETURN);
    hand_over();
    EXPECT_EQ(form_alert(2, "[3][Stop!|Something went wrong.][Abort|Retry]"), 2);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(AlertTest, ReturnWithoutDefaultWaitsForAClick) {
    int16_t result = -1;
    std::thread program([&] { result = form_alert(0, "[1][Note this.][ OK ]"); });
    host.key(K_RETURN);
    ASSERT_TRUE(host.run_until_idle());
    EXPECT_EQ(result, -1);  // still waiting
    const auto buttons = find_buttons(host, 1);
    ASSERT_EQ(buttons.size(), 1u);
    host.click(buttons[0].first - 4, buttons[0].second);
    hand_over();
    program.join();
    EXPECT_EQ(result, 1);
}

TEST_F(AlertTest, NoButtonsShowsNothing) {
    const std::vector<uint8_t> before = snapshot();
    EXPECT_EQ(form_alert(1, "[1][Nothing to press]"), 0);
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
