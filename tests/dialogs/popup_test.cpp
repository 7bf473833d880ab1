// Popups on the headless host: where they open, the highlight under the
// pointer and the arrow keys, the ways they end, and the screen they leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/popup.h"
#include "base/memory.h"
#include "tests/dialogs/popup_fixture.h"

namespace {

// The frame this gives lies one pixel outside the object's rectangle, so a box at x = 200 has its
// left frame line at 199. The pixel checks below rely on that.
constexpr OBSPEC FRAMED_WHITE_BOX = 0x00FF1100;
constexpr int ENTRY_W = 80, ENTRY_H = 16;
const char* const TEXTS[] = {" First ", " Second ", " Third ", " Fourth ", " Fifth ", " Sixth "};

// A popup tree in pixels: one text entry a row, 'd' in states marking a disabled one.
struct PopupTree {
    explicit PopupTree(const std::string& states, int w = ENTRY_W, int h = -1) {
        const auto n = int16_t(states.size());
        objs.push_back(OBJECT{NIL, 1, n, G_BOX, NONE, NORMAL, FRAMED_WHITE_BOX, 0, 0, int16_t(w),
                              int16_t(h < 0 ? n * ENTRY_H : h)});
        for (int16_t i = 1; i <= n; ++i)
            objs.push_back(OBJECT{i == n ? ROOT : int16_t(i + 1), NIL, NIL, G_STRING, i == n ? LASTOB : NONE,
                                  states[size_t(i - 1)] == 'd' ? DISABLED : NORMAL,
                                  reinterpret_cast<OBSPEC>(TEXTS[(i - 1) % 6]), 0, int16_t((i - 1) * ENTRY_H), ENTRY_W,
                                  ENTRY_H});
    }
    OBJECT* get() { return objs.data(); }
    std::vector<OBJECT> objs;
};

// Where the tests open their popups, and a pointer place away from them.
constexpr int POP_X = 200, POP_Y = 100;
constexpr int AWAY_X = 560, AWAY_Y = 440;
// Entries count from 1, like their objects: entry 3 starts at y = 100 + 2 * 16 = 132, and
// entry_y(3) is its middle, 140.
GRECT entry_rect(int k) { return GRECT{int16_t(POP_X), int16_t(POP_Y + (k - 1) * ENTRY_H), ENTRY_W, ENTRY_H}; }
int entry_x() { return POP_X + 10; }
int entry_y(int k) { return POP_Y + (k - 1) * ENTRY_H + 8; }
// A highlighted entry is shown inverted: mostly black.
bool highlighted(const PopupProgram& p, int k) {
    // More than half of the 80 * 16 pixels, that is over 640, must be black. The text of a normal
    // entry stays below that.
    const GRECT r = entry_rect(k);
    return p.count(r, BLACK) > r.g_w * r.g_h / 2;
}

TEST(PopupRun, StaysInsideTheDesktopWorkArea) {
    struct Case {
        const char* what;
        int x, y, w, h;
        int want_x, want_y;
    };
    // The desktop work area is (0, 19) to (640, 480), below the menu bar; the
    // box's frame, a pixel outside it, is kept inside it too.
    const Case cases[] = {
        {"inside", 200, 150, 80, 64, 200, 150},
        {"past the right edge", 600, 150, 80, 64, 559, 150},
        {"past the bottom edge", 200, 450, 80, 64, 200, 415},
        {"past the bottom right corner", 620, 470, 80, 64, 559, 415},
        {"left of and above the desktop", -30, 5, 80, 64, 1, 20},
        {"larger than the desktop", 10, 30, 700, 500, -61, -21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopupTree tree("....", c.w, c.h);
        PopupProgram p;
        ASSERT_TRUE(p.open(5, 470, [&] { return popup_run(int16_t(c.x), int16_t(c.y), tree.get()); }));
        EXPECT_EQ(tree.get()[ROOT].ob_x, c.want_x);
        EXPECT_EQ(tree.get()[ROOT].ob_y, c.want_y);
        // The frame lies just outside the box, on the screen on every side.
        if (c.want_x > 0) {
            EXPECT_EQ(p.px(c.want_x - 1, std::max(c.want_y, 19) + 20), BLACK);
            EXPECT_EQ(p.px(c.want_x + c.w, c.want_y + 20), BLACK) << "the right edge";
            EXPECT_EQ(p.px(c.want_x + 20, c.want_y + c.h), BLACK) << "the bottom edge";
        }
        p.program.host.key(KEY_ESCAPE);
        ASSERT_TRUE(p.finish());
        EXPECT_EQ(p.result, -1);
    }
}

TEST(PopupRun, ArrowKeysSkipDisabledEntriesAndReturnChooses) {
    struct Case {
        const char* states;
        std::vector<uint16_t> keys;
        int16_t want;
    };
    // A key that means nothing to a popup: pressed between Down and Return it must neither move
    // the highlight nor end the popup.
    constexpr uint16_t KEY_X = 0x2D78;
    const Case cases[] = {
        // Opened with the pointer elsewhere, the first entry is highlighted.
        {".d.d.", {KEY_RETURN}, 1},
        {".d.d.", {KEY_DOWN, KEY_RETURN}, 3},
        {".d.d.", {KEY_DOWN, KEY_DOWN, KEY_RETURN}, 5},
        {".d.d.", {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER_LF}, 5},
        {".d.d.", {KEY_DOWN, KEY_DOWN, KEY_UP, KEY_RETURN}, 3},
        {".d.d.", {KEY_UP, KEY_UP, KEY_RETURN}, 1},
        {".d.d.", {KEY_DOWN, KEY_X, KEY_RETURN}, 3},
        {".d.d.", {KEY_DOWN, KEY_ESCAPE}, -1},
        // Disabled entries at both ends are never reached: the walk stays put.
        {"d..d", {KEY_RETURN}, 2},
        {"d..d", {KEY_UP, KEY_RETURN}, 2},
        {"d..d", {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_RETURN}, 3},
        // Nothing to choose: Return ends with the box itself, which callers take as none.
        {"dd", {KEY_DOWN, KEY_RETURN}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.states) + " -> " + std::to_string(c.want));
        PopupTree tree(c.states);
        PopupProgram p;
        ASSERT_TRUE(p.open(AWAY_X, AWAY_Y, [&] { return popup_run(POP_X, POP_Y, tree.get()); }));
        // The keys are sent without waiting in between, so they must be taken in order, each
        // starting from the highlight the one before left.
        for (uint16_t k : c.keys) p.program.host.key(k);
        ASSERT_TRUE(p.finish());
        EXPECT_EQ(p.result, c.want);
        // The tree belongs to the caller, and a SELECTED bit left in it would show an entry
        // inverted the next time it is drawn.
        for (const OBJECT& ob : tree.objs) EXPECT_FALSE(ob.ob_state & SELECTED) << "left highlighted";
    }
}

TEST(PopupRun, TheHighlightFollowsThePointerAndStaysWhenItLeaves) {
    PopupTree tree(".d..");
    PopupProgram p;
    ASSERT_TRUE(p.open(AWAY_X, AWAY_Y, [&] { return popup_run(POP_X, POP_Y, tree.get()); }));
    EXPECT_TRUE(highlighted(p, 1));
    p.program.host.move(entry_x(), entry_y(3));
    // The popup has to handle the move before the pixels are read.
    ASSERT_TRUE(p.idle());
    EXPECT_FALSE(highlighted(p, 1));
    EXPECT_TRUE(highlighted(p, 3));
    // Over a disabled entry the highlight does not move.
    p.program.host.move(entry_x(), entry_y(2));
    ASSERT_TRUE(p.idle());
    EXPECT_FALSE(highlighted(p, 2));
    EXPECT_TRUE(highlighted(p, 3));
    p.program.host.move(AWAY_X, AWAY_Y);
    ASSERT_TRUE(p.idle());
    EXPECT_TRUE(highlighted(p, 3));
    // Back inside, the keys go on from the entry under the pointer.
    p.program.host.move(entry_x(), entry_y(4));
    // Sent right behind the move, the key must still start from entry 4 and reach 3. Taken from
    // the old highlight on 3, it would skip disabled entry 2 and reach 1.
    p.program.host.key(KEY_UP);
    ASSERT_TRUE(p.idle());
    EXPECT_TRUE(highlighted(p, 3));
    EXPECT_FALSE(highlighted(p, 4));
    p.program.host.key(KEY_RETURN);
    ASSERT_TRUE(p.finish());
    EXPECT_EQ(p.result, 3);
}

TEST(PopupRun, EndsWithAClick) {
    struct Case {
        const char* what;
        int hover;  // entry the pointer rests on first, 0 for none
        int x, y;   // where the click lands
        int16_t want;
    };
    const Case cases[] = {
        {"on an entry", 0, entry_x(), entry_y(4), 4},
        {"outside the popup", 3, AWAY_X, AWAY_Y, -1},
        {"on the frame's outer side", 3, POP_X - 1, entry_y(3), -1},
        {"on a disabled entry: the one highlighted before", 3, entry_x(), entry_y(2), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopupTree tree(".d..");
        PopupProgram p;
        ASSERT_TRUE(p.open(AWAY_X, AWAY_Y, [&] { return popup_run(POP_X, POP_Y, tree.get()); }));
        if (c.hover > 0) p.program.host.move(entry_x(), entry_y(c.hover));
        p.program.host.click(c.x, c.y);
        ASSERT_TRUE(p.finish());
        EXPECT_EQ(p.result, c.want);
    }
}

TEST(PopupRun, OpeningOverAnEntryHighlightsIt) {
    PopupTree tree("....");
    PopupProgram p;
    // The pointer already rests on entry 3 when the popup opens, so the highlight starts there
    // instead of on the first entry, and Down leads to 4.
    ASSERT_TRUE(p.open(entry_x(), entry_y(3), [&] { return popup_run(POP_X, POP_Y, tree.get()); }));
    EXPECT_TRUE(highlighted(p, 3));
    EXPECT_FALSE(highlighted(p, 1));
    p.program.host.key(KEY_DOWN);
    p.program.host.key(KEY_RETURN);
    ASSERT_TRUE(p.finish());
    EXPECT_EQ(p.result, 4);
}

TEST(PopupRun, TheScreenUnderItComesBackThroughTheRedraws) {
    struct Case {
        const char* what;
        int x, y;
    };
    // The first popup is 80 pixels wide and starts 40 left of the window's edge, so it covers both
    // window and desktop. The second is pushed down to y = 19, which puts its top frame line on
    // row 18.
    const Case cases[] = {
        {"over the window's edge and the desktop", WINDOW_AREA.g_x + WINDOW_AREA.g_w - 40, 200},
        {"at the top left, its frame on the menu bar's line", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopupTree tree("....");
        PopupProgram p;
        ASSERT_TRUE(p.open(AWAY_X, AWAY_Y, [&] { return popup_run(int16_t(c.x), int16_t(c.y), tree.get()); }));
        ASSERT_TRUE(p.waiting());
        const OBJECT& root = tree.get()[ROOT];
        // Proves the popup was really drawn; otherwise equal screens before and after would say
        // nothing.
        EXPECT_GT(p.count(GRECT{root.ob_x, root.ob_y, root.ob_width, root.ob_height}, WHITE), 0);
        p.program.host.key(KEY_ESCAPE);
        ASSERT_TRUE(p.finish());
        const GRECT changed = changed_area(p.before, p.after);
        EXPECT_EQ(changed.g_w * changed.g_h, 0)
            << "differs at " << changed.g_x << "," << changed.g_y << " " << changed.g_w << "x" << changed.g_h;
    }
}

TEST(PopupMenu, BuildsOneRowPerStringAsWideAsTheLongest) {
    const char* const entries[] = {" Copy icon ", " Move icon", " Cancel "};
    PopupProgram p;
    ASSERT_TRUE(p.open(AWAY_X, AWAY_Y, [&] { return popup_menu(POP_X, POP_Y, 3, entries); }));
    // 11 characters of 8 pixels by 3 rows of 16, framed one pixel outside.
    const GRECT inside{POP_X, POP_Y, 88, 48};
    // 90 is the 88 pixels of the box plus a corner at each end; the side lines below leave the
    // corners out and count 48.
    EXPECT_EQ(p.count(GRECT{POP_X - 1, POP_Y - 1, 90, 1}, BLACK), 90);
    EXPECT_EQ(p.count(GRECT{POP_X - 1, POP_Y + 48, 90, 1}, BLACK), 90);
    EXPECT_EQ(p.count(GRECT{POP_X - 1, POP_Y, 1, 48}, BLACK), 48);
    EXPECT_EQ(p.count(GRECT{POP_X + 88, POP_Y, 1, 48}, BLACK), 48);
    // White and black together fill all 4224 pixels, so no other colour shows through.
    EXPECT_EQ(p.count(inside, WHITE) + p.count(inside, BLACK), 88 * 48);
    // The first row is highlighted; the others show their text in black on white.
    EXPECT_GT(p.count(GRECT{POP_X, POP_Y, 88, 16}, BLACK), 88 * 16 / 2);
    // Text alone gives more than 20 but fewer than 88 * 16 / 3 = 469 black pixels, well apart from
    // the highlighted row's 704 and more.
    for (int row = 1; row < 3; ++row) {
        const int black = p.count(GRECT{POP_X, int16_t(POP_Y + 16 * row), 88, 16}, BLACK);
        EXPECT_GT(black, 20);
        EXPECT_LT(black, 88 * 16 / 3);
    }
    // y = 100 + 16 + 8 = 124 is the middle of the second row, so the result is 2.
    p.program.host.click(POP_X + 40, POP_Y + 16 + 8);
    ASSERT_TRUE(p.finish());
    EXPECT_EQ(p.result, 2);
}

TEST(PopupMenu, WithoutMemoryDrawsNothingAndSaysSo) {
    const char* const entries[] = {" Delete icon ", " Cancel "};
    PopupProgram p;
    ASSERT_TRUE(p.open(AWAY_X, AWAY_Y, [&] {
        // Switched on and off inside the callback, so that the failure hits popup_menu and not the
        // host's start or end. The result is kept in r so that the reset runs before returning.
        mem_fail_after(1);
        const int16_t r = popup_menu(POP_X, POP_Y, 2, entries);
        mem_fail_after(0);
        return r;
    }));
    ASSERT_TRUE(p.finish());
    // -2 lets callers tell missing memory from a popup left without a choice, which gives -1.
    EXPECT_EQ(p.result, -2);
    EXPECT_EQ(p.before, p.after);
}

TEST(PopupMenu, WithoutEntriesChoosesNothing) {
    PopupProgram p;
    // No key or click is sent: with a count of 0 the call must return by itself, whatever the
    // array holds.
    ASSERT_TRUE(p.open(AWAY_X, AWAY_Y, [&] { return popup_menu(POP_X, POP_Y, 0, TEXTS); }));
    ASSERT_TRUE(p.finish());
    EXPECT_EQ(p.result, -1);
    EXPECT_EQ(p.before, p.after);
}

}  // namespace
