// The colour and pattern pickers on the headless host: cells that draw their
// colour or pattern, their number and the highlight frame, and the choice.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/pickers.h"
#include "tests/dialogs/popup_fixture.h"

namespace {

constexpr int POP_X = 200, POP_Y = 100;
constexpr int AWAY_X = 560, AWAY_Y = 440;
constexpr int CELL = 32;  // 4 x 2 characters

// Screen rectangle of the cell for colour or pattern n.
GRECT cell_rect(int n) { return GRECT{int16_t(POP_X + CELL * (n % 4)), int16_t(POP_Y + CELL * (n / 4)), CELL, CELL}; }
// A pixel on the highlight frame (two pixels in), clear of the number.
uint8_t frame_pixel(const PopupProgram& p, int n) {
    const GRECT r = cell_rect(n);
    return p.px(r.g_x + 2, r.g_y + 6);
}
GRECT inner(const GRECT& r, int by) {
    return GRECT{int16_t(r.g_x + by), int16_t(r.g_y + by), int16_t(r.g_w - 2 * by), int16_t(r.g_h - 2 * by)};
}

TEST(Pickers, ArePopupsOfSixteenCharactersWidth) {
    EXPECT_EQ(colour_popup_width(), 128);
    EXPECT_EQ(pattern_popup_width(), 128);
}

TEST(Pickers, ContrastColourIsBlackOnlyOnTheLightColours) {
    for (int16_t c = 0; c < 16; ++c)
        EXPECT_EQ(contrast_colour(c), (c == 0 || c == 3 || c == 5 || c == 6) ? BLACK : WHITE) << c;
}

// Walks the highlight over all sixteen cells with the Down key: each cell has
// its number and frame in its contrast colour, and the frame it leaves goes.
TEST(ColourPopup, FramesAndNumbersInTheContrastColour) {
    PopupProgram p;
    ASSERT_TRUE(p.open(AWAY_X, AWAY_Y, [] { return colour_popup(vdi_handle, POP_X, POP_Y); }));
    ASSERT_TRUE(p.waiting());
    for (int c = 0; c < 16; ++c) {
        SCOPED_TRACE("colour " + std::to_string(c));
        const GRECT r = cell_rect(c);
        EXPECT_EQ(p.px(r.g_x, r.g_y + 6), BLACK) << "edge";
        EXPECT_EQ(p.px(r.g_x + r.g_w - 5, r.g_y + r.g_h - 5), c) << "fill";
        // Only the cell's colour and its contrast colour appear inside the edge,
        // the contrast colour for the number at least.
        const int16_t k = contrast_colour(int16_t(c));
        const GRECT in = inner(r, 4);
        EXPECT_EQ(p.count(in, c) + p.count(in, k), in.g_w * in.g_h);
        EXPECT_GT(p.count(in, k), 5);
    }
    for (int c = 0; c < 16; ++c) {
        SCOPED_TRACE("highlight on colour " + std::to_string(c));
        EXPECT_EQ(frame_pixel(p, c), contrast_colour(int16_t(c)));
        if (c > 0) {
            EXPECT_EQ(frame_pixel(p, c - 1), c - 1) << "the frame left behind";
        }
        p.program.host.key(KEY_DOWN);
        ASSERT_TRUE(p.idle());
    }
    p.program.host.key(KEY_RETURN);
    ASSERT_TRUE(p.finish());
    EXPECT_EQ(p.result, 16);
}

// Opened with a current value, the popup frames it, not the first cell, even
// with the pointer away; Return takes it as it is.
TEST(Pickers, OpenWithTheCurrentValueFramed) {
    struct Case {
        const char* what;
        bool colour;
        int16_t current;
        int framed;  // -1: the first cell, as with no current value
    };
    const Case cases[] = {
        {"colour 9", true, 9, 9},
        {"colour 15", true, 15, 15},
        {"pattern 5", false, 5, 5},
        {"pattern 0", false, 0, 0},
        {"no colour", true, -1, 0},
        {"a colour out of range", true, 16, 0},
        {"a pattern out of range", false, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopupProgram p;
        const bool colour = c.colour;
        const int16_t current = c.current;
        ASSERT_TRUE(p.open(AWAY_X, AWAY_Y, [colour, current] {
            return colour ? colour_popup(vdi_handle, POP_X, POP_Y, current)
                          : pattern_popup(vdi_handle, POP_X, POP_Y, current);
        }));
        ASSERT_TRUE(p.waiting());
        const auto frame_colour = [&](int n) { return colour ? contrast_colour(int16_t(n)) : int16_t(GREEN); };
        const auto cell_colour = [&](int n) { return colour ? n : int(WHITE); };
        EXPECT_EQ(frame_pixel(p, c.framed), frame_colour(c.framed)) << "framed";
        if (c.framed != 0) {
            EXPECT_EQ(frame_pixel(p, 0), cell_colour(0)) << "the first cell is not";
        }
        p.program.host.key(KEY_RETURN);
        ASSERT_TRUE(p.finish());
        EXPECT_EQ(p.result, c.framed + 1);
    }
}

TEST(ColourPopup, ChoosesByClickAndCancelsOutside) {
    struct Case {
        const char* what;
        int x, y;
        int16_t want;
    };
    const GRECT nine = cell_rect(9);
    const Case cases[] = {
        {"a click on colour 9", nine.g_x + 20, nine.g_y + 20, 10},
        {"a click outside", AWAY_X, AWAY_Y, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopupProgram p;
        ASSERT_TRUE(p.open(AWAY_X, AWAY_Y, [] { return colour_popup(vdi_handle, POP_X, POP_Y); }));
        p.program.host.click(c.x, c.y);
        ASSERT_TRUE(p.finish());
        EXPECT_EQ(p.result, c.want);
        EXPECT_EQ(p.before, p.after);
    }
}

TEST(PatternPopup, CellsShowTheirPatternsAndAGreenFrame) {
    PopupProgram p;
    // Opened over pattern 7, which is highlighted.
    const GRECT seven = cell_rect(7);
    ASSERT_TRUE(p.open(seven.g_x + 20, seven.g_y + 20, [] { return pattern_popup(vdi_handle, POP_X, POP_Y); }));
    ASSERT_TRUE(p.waiting());
    EXPECT_EQ(frame_pixel(p, 7), GREEN);
    EXPECT_EQ(p.px(seven.g_x + 5, seven.g_y + 27), BLACK) << "solid";
    // Pattern 0: white, with only its number and its edge in black.
    const GRECT zero = cell_rect(0);
    const GRECT in = inner(zero, 1);
    EXPECT_EQ(p.count(in, WHITE) + p.count(in, BLACK), in.g_w * in.g_h);
    EXPECT_GT(p.count(in, BLACK), 5);
    EXPECT_LT(p.count(in, BLACK), in.g_w * in.g_h / 8);
    EXPECT_EQ(p.count(GRECT{zero.g_x, zero.g_y, CELL, 1}, BLACK), CELL);
    // A pattern in between mixes black and white.
    const GRECT three = inner(cell_rect(3), 3);
    EXPECT_GT(p.count(three, WHITE), 0);
    EXPECT_GT(p.count(three, BLACK), three.g_w * three.g_h / 8);

    // Up moves the frame to pattern 6 and takes it off pattern 7.
    p.program.host.key(KEY_UP);
    ASSERT_TRUE(p.idle());
    EXPECT_EQ(p.count(cell_rect(7), GREEN), 0);
    EXPECT_EQ(frame_pixel(p, 6), GREEN);
    p.program.host.key(KEY_RETURN);
    ASSERT_TRUE(p.finish());
    EXPECT_EQ(p.result, 7);
}

TEST(PatternPopup, EscapeChoosesNothingAndChangesNothing) {
    PopupProgram p;
    ASSERT_TRUE(p.open(AWAY_X, AWAY_Y, [] { return pattern_popup(vdi_handle, POP_X, POP_Y); }));
    p.program.host.key(KEY_DOWN);
    p.program.host.key(KEY_ESCAPE);
    ASSERT_TRUE(p.finish());
    EXPECT_EQ(p.result, -1);
    EXPECT_EQ(p.before, p.after);
}

}  // namespace
