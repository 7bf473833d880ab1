// form_alert: the alert string, the buttons where they are drawn, Return, and
// the screen given back as it was.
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
        {"[3][Fatal Error !|TAMBEX.RSC|File Not Found][ Abort ]", 3, {"Fatal Error !", "TAMBEX.RSC", "File Not Found"},
         {" Abort "}},
        {"[7][bad icon][OK]", 0, {"bad icon"}, {"OK"}},
        // More than five lines and three buttons are dropped, long ones cut.
        {"[1][1|2|3|4|5|6][a|b|c|d]", 1, {"1", "2", "3", "4", "5"}, {"a", "b", "c"}},
        {"[1][0123456789012345678901234567890123456789XYZ][012345678901234567890123]", 1,
         {"0123456789012345678901234567890123456789"}, {"01234567890123456789"}},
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
            if (run == 16 && host.pixel(x, y - 17) == BLACK && host.pixel(x, y) == BLACK)
                found.emplace_back(x, y - 8);
            run = 0;
        }
        if (found.size() == n) return found;
    }
    return {};
}

TEST_F(AlertTest, ButtonClickedWhereItIsDrawnGivesItsNumber) {
    for (int want = 1; want <= 3; ++want) {
        int16_t result = -1;
        std::thread program([&] { result = form_alert(1, "[2][Keep the changes?|They are not saved.][Yes|No|Later]"); });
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
