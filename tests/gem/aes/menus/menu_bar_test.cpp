// The menu bar driven by the pointer: menus drop when the pointer reaches a
// title, items light up, a press chooses or closes, and the screen comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "gem/gem.h"
#include "tests/support/program_thread.h"

namespace {

enum : int16_t {
    T_DESK = 3,
    T_FILE = 4,
    BOXES = 5,
    DESK_BOX = 6,
    ABOUT = 7,
    DESK_SEP = 8,
    DESK_ITEM = 9,
    FILE_BOX = 10,
    OPEN = 11,
    SAVE = 12,
    GRID = 13,
    QUIT = 14
};

char s_desk[] = " Desk ", s_file[] = " File ";
char s_about[] = "  About me   ", s_sep[] = "-------------", s_acc[] = "  Accessory  ";
char s_open[] = "  Open       ", s_save[] = "  Save       ", s_grid[] = "  Grid       ", s_quit[] = "  Quit       ";

OBSPEC str(char* s) { return reinterpret_cast<OBSPEC>(s); }

// Root, bar, active box, two titles, then the boxes: one per title.
std::vector<OBJECT> make_menu() {
    return {
        {-1, 1, 5, G_IBOX, NONE, NORMAL, 0, 0, 0, 640, 480},
        {5, 2, 2, G_BOX, NONE, NORMAL, 0x00001100, 0, 0, 320, 19},
        {1, 3, 4, G_IBOX, NONE, NORMAL, 0, 16, 0, 96, 19},
        {4, -1, -1, G_TITLE, NONE, NORMAL, str(s_desk), 0, 0, 48, 19},
        {2, -1, -1, G_TITLE, NONE, NORMAL, str(s_file), 48, 0, 48, 19},
        {0, 6, 10, G_IBOX, NONE, NORMAL, 0, 0, 19, 640, 461},
        {10, 7, 9, G_BOX, NONE, NORMAL, 0x00FF1100, 16, 0, 104, 48},
        {8, -1, -1, G_STRING, NONE, NORMAL, str(s_about), 0, 0, 104, 16},
        {9, -1, -1, G_STRING, NONE, DISABLED, str(s_sep), 0, 16, 104, 16},
        {6, -1, -1, G_STRING, NONE, NORMAL, str(s_acc), 0, 32, 104, 16},
        {5, 11, 14, G_BOX, NONE, NORMAL, 0x00FF1100, 64, 0, 104, 64},
        {12, -1, -1, G_STRING, NONE, NORMAL, str(s_open), 0, 0, 104, 16},
        {13, -1, -1, G_STRING, NONE, DISABLED, str(s_save), 0, 16, 104, 16},
        {14, -1, -1, G_STRING, NONE, CHECKED, str(s_grid), 0, 32, 104, 16},
        {10, -1, -1, G_STRING, LASTOB, NORMAL, str(s_quit), 0, 48, 104, 16},
    };
}

// Screen places of the test menu.
constexpr int DESK_X = 30, FILE_X = 80, BAR_Y = 8;
constexpr int ITEM_X = 100;
int item_y(int row) { return 19 + row * 16 + 8; }
const GRECT FILE_BOX_AREA{62, 18, 108, 68};

class MenuBarTest : public ::testing::Test {
protected:
    // The program: shows the bar on 'b', takes it away on 'r', disables the
    // File title on 'd', puts the chosen title back to normal on 't', and
    // keeps every MN_SELECTED it is sent.
    void SetUp() override {
        tree = make_menu();
        ASSERT_TRUE(prog.start([this] {
            int16_t last_title = -1;
            for (;;) {
                int16_t msg[8] = {0}, d = 0, key = 0;
                const int16_t ev = evnt_multi(MU_MESAG | MU_KEYBD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, msg, 0, 0, &d,
                                              &d, &d, &d, &key, &d);
                if ((ev & MU_MESAG) && msg[0] == AP_TERM) break;
                if ((ev & MU_MESAG) && msg[0] == MN_SELECTED) {
                    std::lock_guard<std::mutex> lock(mu);
                    selected.push_back({msg[0], msg[1], msg[2], msg[3], msg[4]});
                    last_title = msg[3];
                }
                if (!(ev & MU_KEYBD)) continue;
                const char c = char(key & 0xFF);
                if (c == 'b') menu_bar(tree.data(), 1);
                if (c == 'r') menu_bar(tree.data(), 0);
                if (c == 'd') menu_ienable(tree.data(), int16_t(0x8000 | T_FILE), 0);
                if (c == 't' && last_title > 0) menu_tnormal(tree.data(), last_title, 1);
                if (c == 'q') break;
            }
            menu_bar(tree.data(), 0);
        }));
        plain = prog.host.screen();
        key('b');
        shown = prog.host.screen();
    }

    void key(char c) {
        prog.host.key(uint16_t(uint8_t(c)));
        ASSERT_TRUE(prog.idle());
    }
    void move(int x, int y) {
        prog.host.move(x, y);
        ASSERT_TRUE(prog.idle());
    }
    void click(int x, int y) {
        prog.host.click(x, y);
        ASSERT_TRUE(prog.idle());
    }
    std::vector<std::vector<int16_t>> messages() {
        std::lock_guard<std::mutex> lock(mu);
        return selected;
    }
    bool state(int16_t obj, uint16_t bit) const { return (tree[size_t(obj)].ob_state & bit) != 0; }
    // The screen inside r is as it was in before.
    bool same_in(const std::vector<uint8_t>& before, const GRECT& r) const {
        const std::vector<uint8_t> now = prog.host.screen();
        for (int y = r.g_y; y < r.g_y + r.g_h; ++y)
            for (int x = r.g_x; x < r.g_x + r.g_w; ++x)
                if (now[size_t(y) * SCREEN_W + size_t(x)] != before[size_t(y) * SCREEN_W + size_t(x)]) return false;
        return true;
    }

    std::vector<OBJECT> tree;
    std::mutex mu;
    std::vector<std::vector<int16_t>> selected;
    std::vector<uint8_t> plain, shown;  // the screen without and with the bar
    ProgramThread prog;                 // last: ends the program before the tree goes
};

TEST_F(MenuBarTest, BarSpansTheScreenWithALineUnderIt) {
    EXPECT_EQ(tree[1].ob_width, SCREEN_W);
    EXPECT_EQ(prog.count(0, 18, SCREEN_W, 1, BLACK), SCREEN_W);
    EXPECT_GT(prog.count(16, 0, 96, 18, BLACK), 0);           // the titles' text
    EXPECT_EQ(prog.count(400, 0, 240, 18, WHITE), 240 * 18);  // the bar's far end is plain
}

// The line lies at the bar's height as GEM has it, row 18 under a 19-pixel
// bar box, whatever the height of the resource's bar object: a lower one
// leaves white rows above the line, a taller one goes on below it.
TEST_F(MenuBarTest, TheLineLiesAtTheBarsHeightWhateverTheBarObjectSays) {
    for (const int16_t height : {16, 22}) {
        SCOPED_TRACE(testing::Message() << "bar object " << height << " high");
        key('r');
        for (int16_t obj : {1, 2, 3, 4}) tree[size_t(obj)].ob_height = height;
        key('b');
        EXPECT_EQ(prog.count(0, 18, SCREEN_W, 1, BLACK), SCREEN_W);
        EXPECT_EQ(prog.count(400, 0, 240, 18, WHITE), 240 * 18);
        EXPECT_EQ(prog.count(400, 19, 240, height - 19, WHITE), 240 * std::max(0, height - 19));
    }
    key('r');
    EXPECT_EQ(prog.host.screen(), plain) << "the bar and its line taken away whole";
}

TEST_F(MenuBarTest, MenuDropsOnTitleAndItemsHighlight) {
    move(FILE_X, BAR_Y);
    EXPECT_TRUE(state(T_FILE, SELECTED));
    EXPECT_FALSE(same_in(shown, FILE_BOX_AREA));
    // The checked item carries a tick in front of its text; the others do not.
    EXPECT_GT(prog.count(66, item_y(2) - 8, 12, 16, BLACK), 0);
    EXPECT_EQ(prog.count(66, item_y(0) - 8, 12, 16, BLACK), 0);

    move(ITEM_X, item_y(0));
    EXPECT_TRUE(state(OPEN, SELECTED));
    EXPECT_GT(prog.count(64, item_y(0) - 8, 104, 16, BLACK), 104 * 16 / 2);  // drawn inverted

    move(ITEM_X, item_y(1));  // disabled: nothing lights up
    EXPECT_FALSE(state(OPEN, SELECTED));
    EXPECT_FALSE(state(SAVE, SELECTED));
    EXPECT_LT(prog.count(64, item_y(1) - 8, 104, 16, BLACK), 104 * 16 / 2);

    move(300, 300);  // off the menu: still open, nothing lit
    EXPECT_TRUE(state(T_FILE, SELECTED));
    EXPECT_FALSE(same_in(shown, FILE_BOX_AREA));

    move(DESK_X, BAR_Y);  // another title switches menus
    EXPECT_FALSE(state(T_FILE, SELECTED));
    EXPECT_TRUE(state(T_DESK, SELECTED));
    EXPECT_TRUE(same_in(shown, GRECT{124, 18, 46, 68}));  // the part of the File menu the Desk one leaves
    EXPECT_FALSE(same_in(shown, GRECT{14, 18, 108, 52}));

    click(300, 300);  // a press elsewhere closes without a choice
    EXPECT_FALSE(state(T_DESK, SELECTED));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(prog.host.screen(), shown);  // every pixel as before
}

TEST_F(MenuBarTest, ClickChoosesAndTitleStaysHighlightedUntilNormal) {
    move(FILE_X, BAR_Y);
    move(ITEM_X, item_y(3));
    click(ITEM_X, item_y(3));
    const auto msgs = messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0][0], MN_SELECTED);
    EXPECT_EQ(msgs[0][2], 0);
    EXPECT_EQ(msgs[0][3], T_FILE);
    EXPECT_EQ(msgs[0][4], QUIT);
    EXPECT_FALSE(state(QUIT, SELECTED));
    EXPECT_TRUE(state(T_FILE, SELECTED));
    EXPECT_TRUE(same_in(shown, GRECT{0, 19, SCREEN_W, SCREEN_H - 19}));  // menu gone, screen restored
    EXPECT_FALSE(same_in(shown, GRECT{64, 0, 48, 18}));                  // title still inverted

    key('t');
    EXPECT_FALSE(state(T_FILE, SELECTED));
    EXPECT_EQ(prog.host.screen(), shown);
}

TEST_F(MenuBarTest, PressDragReleaseChooses) {
    prog.host.drag(FILE_X, BAR_Y, ITEM_X, item_y(0));
    ASSERT_TRUE(prog.idle());
    const auto msgs = messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0][3], T_FILE);
    EXPECT_EQ(msgs[0][4], OPEN);
}

TEST_F(MenuBarTest, DisabledItemCannotBeChosen) {
    move(FILE_X, BAR_Y);
    move(ITEM_X, item_y(1));
    click(ITEM_X, item_y(1));
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(state(T_FILE, SELECTED));
    EXPECT_EQ(prog.host.screen(), shown);
}

// A menu whose every item is disabled keeps its frame whole, a solid black
// line on every side, and dims only its items' text. The box's frame lies
// inside it, under the ends of the items, as the program's menus have it.
TEST_F(MenuBarTest, AMenuOfDisabledItemsHasASolidFrame) {
    tree[FILE_BOX].ob_spec = 0x00011100;
    for (int16_t item = OPEN; item <= QUIT; ++item) tree[size_t(item)].ob_state |= DISABLED;
    move(FILE_X, BAR_Y);
    ASSERT_TRUE(state(T_FILE, SELECTED));
    const GRECT box{64, 19, 104, 64};
    EXPECT_EQ(prog.count(box.g_x, box.g_y, 1, box.g_h, BLACK), box.g_h) << "left";
    EXPECT_EQ(prog.count(box.g_x + box.g_w - 1, box.g_y, 1, box.g_h, BLACK), box.g_h) << "right";
    EXPECT_EQ(prog.count(box.g_x, box.g_y + box.g_h - 1, box.g_w, 1, BLACK), box.g_w) << "bottom";
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        // The column just inside the frame, clear of the top and bottom lines.
        EXPECT_EQ(prog.count(box.g_x + 1, item_y(row) - 7, 1, 14, BLACK), 0) << "left margin";
        EXPECT_EQ(prog.count(box.g_x + box.g_w - 2, item_y(row) - 7, 1, 14, BLACK), 0) << "right margin";
        EXPECT_GT(prog.count(80, item_y(row) - 8, 40, 16, BLACK), 0) << "the text, dimmed";
    }
    click(300, 300);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(prog.host.screen(), shown);
}

TEST_F(MenuBarTest, DisabledTitleDoesNotDrop) {
    key('d');
    move(FILE_X, BAR_Y);
    EXPECT_FALSE(state(T_FILE, SELECTED));
    EXPECT_TRUE(same_in(shown, FILE_BOX_AREA));
}

TEST_F(MenuBarTest, RemovingTheBarGivesTheDesktopBack) {
    EXPECT_NE(shown, plain);
    key('r');
    EXPECT_EQ(prog.host.screen(), plain);
    move(FILE_X, BAR_Y);  // nothing drops without a bar
    EXPECT_FALSE(state(T_FILE, SELECTED));
}

TEST_F(MenuBarTest, AKeyTypedWhileAMenuIsOpenIsDroppedNotKeptForLater) {
    move(FILE_X, BAR_Y);
    prog.host.key('r');  // the program would take the bar away if it got this key
    click(300, 300);     // closes the menu
    EXPECT_FALSE(state(T_FILE, SELECTED));
    EXPECT_EQ(prog.host.screen(), shown) << "the bar is still there: the key never reached the program";
}

// Keys as the PC keyboard gives them.
constexpr uint16_t F10 = 0x4400, ALT_F = 0x2100, ALT_D = 0x2000, UP = 0x4800, DOWN = 0x5000, LEFT = 0x4B00,
                   RETURN = 0x1C0D, ESCAPE = 0x011B;

TEST_F(MenuBarTest, TheKeyboardOpensMenusMovesThroughThemAndChooses) {
    struct Case {
        const char* what;
        std::vector<uint16_t> keys;
        int16_t title, item;  // what is chosen; item -1: nothing
    };
    const Case cases[] = {
        {"F10 opens the first menu, Return takes its first item", {F10, RETURN}, T_DESK, ABOUT},
        {"Alt and the title's letter open its menu", {ALT_F, RETURN}, T_FILE, OPEN},
        {"Down passes the disabled Save", {ALT_F, DOWN, RETURN}, T_FILE, GRID},
        {"Up from the first item wraps to the last", {ALT_F, UP, RETURN}, T_FILE, QUIT},
        {"Left goes to the title before, wrapping", {ALT_D, LEFT, DOWN, DOWN, RETURN}, T_FILE, QUIT},
        {"Down passes the separator and the last item wraps", {F10, DOWN, RETURN}, T_DESK, DESK_ITEM},
        {"Escape closes without a choice", {ALT_F, DOWN, ESCAPE}, T_FILE, -1},
        {"other keys are dropped", {ALT_F, uint16_t('r'), RETURN}, T_FILE, OPEN},
    };
    for (const Case& c : cases) {
        {
            std::lock_guard<std::mutex> lock(mu);
            selected.clear();
        }
        for (uint16_t k : c.keys) prog.host.key(k, k == ALT_F || k == ALT_D ? K_ALT : 0);
        ASSERT_TRUE(prog.idle());
        const auto msgs = messages();
        if (c.item < 0) {
            EXPECT_TRUE(msgs.empty()) << c.what;
            EXPECT_EQ(prog.host.screen(), shown) << c.what << ": menu and title gone";
            continue;
        }
        ASSERT_EQ(msgs.size(), 1u) << c.what;
        EXPECT_EQ(msgs[0][3], c.title) << c.what;
        EXPECT_EQ(msgs[0][4], c.item) << c.what;
        key('t');
        EXPECT_EQ(prog.host.screen(), shown) << c.what << ": the screen comes back whole";
    }
}

TEST_F(MenuBarTest, EachTitlesFirstLetterIsUnderlined) {
    // " Desk " at 16 and " File " at 64: the letter is the second character.
    for (int x : {16 + 8, 64 + 8}) EXPECT_EQ(prog.count(x, 15, 8, 1, BLACK), 8) << x;
    EXPECT_EQ(prog.count(16 + 16, 15, 24, 1, BLACK), 0) << "only the first letter";
}

TEST(MenuText, KeepsToTheRoomTheItemStringHas) {
    char item[] = "  Open  ";
    OBJECT tree[1] = {{-1, -1, -1, G_STRING, LASTOB, NORMAL, str(item), 0, 0, 64, 16}};
    menu_text(tree, 0, "  Shut");
    EXPECT_STREQ(item, "  Shut  ");
    menu_text(tree, 0, "  Open again, and longer");  // the string has room for 8 characters
    EXPECT_STREQ(item, "  Open a");
}

}  // namespace
