// What objc_draw and objc_change put on the screen.
#include <cstring>

#include "tests/support/objects_fixture.h"

namespace {

class DrawTest : public ObjectsTest {
protected:
    // A white screen-sized root to draw on.
    Tree tree() {
        Tree t;
        t.add(NIL, G_BOX, NONE, NORMAL, WHITE_BACKGROUND, 0, 0, SCREEN_W, SCREEN_H);
        return t;
    }
};

TEST_F(DrawTest, FramesGoInwardOrOutwardByTheirThickness) {
    // Column x = 120 through a red-framed green box at y = 100: rows 96..104.
    struct Case {
        int th;
        const char* rows;  // W white, R red, G green, for y = 96 ... 104
    } cases[] = {
        {0, "WWWWGGGGG"}, {1, "WWWWRGGGG"}, {2, "WWWWRRGGG"}, {-1, "WWWRGGGGG"}, {-3, "WRRRGGGGG"},
    };
    for (const Case& c : cases) {
        Tree t = tree();
        t.add(ROOT, G_BOX, NONE, NORMAL, colour_word(c.th, RED, BLACK, 7, GREEN), 100, 100, 40, 20);
        draw(t);
        std::string got;
        for (int y = 96; y <= 104; ++y)
            got += px(120, y) == WHITE ? 'W' : px(120, y) == RED ? 'R' : px(120, y) == GREEN ? 'G' : '?';
        EXPECT_EQ(got, c.rows) << "thickness " << c.th;
    }
}

TEST_F(DrawTest, IboxHasNoInterior) {
    Tree t = tree();
    t.add(ROOT, G_BOX, NONE, NORMAL, colour_word(0, BLACK, BLACK, 7, GREEN), 100, 100, 40, 20);
    t.add(ROOT, G_IBOX, NONE, NORMAL, colour_word(1, RED, BLACK, 7, BLUE), 100, 100, 40, 20);
    draw(t);
    EXPECT_EQ(px(100, 110), RED);
    EXPECT_EQ(px(120, 110), GREEN);
}

TEST_F(DrawTest, ExitAndDefaultButtonsGrowTheirFrameOutward) {
    Tree t = tree();
    t.add(ROOT, G_BUTTON, SELECTABLE, NORMAL, OBSPEC("OK"), 100, 100, 64, 16);
    t.add(ROOT, G_BUTTON, SELECTABLE | EXIT | DEFAULT, NORMAL, OBSPEC("OK"), 300, 100, 64, 16);
    draw(t);
    for (int y = 96; y <= 100; ++y) {
        EXPECT_EQ(px(110, y), y == 99 ? BLACK : WHITE) << y;
        EXPECT_EQ(px(310, y), y >= 97 && y <= 99 ? BLACK : WHITE) << y;
    }
    // The caption is black and centred: as many black pixels left and right of the middle.
    EXPECT_GT(count(100, 100, 64, 16, BLACK), 20);
    EXPECT_EQ(count(100, 100, 24, 16, BLACK), 0);  // (64 - 16) / 2 = 24 blank columns before "OK"
    EXPECT_EQ(count(140, 100, 24, 16, BLACK), 0);
}

TEST_F(DrawTest, SelectedInvertsAndObjcChangeTogglesBack) {
    Tree t = tree();
    const int16_t b = t.add(ROOT, G_BUTTON, SELECTABLE, SELECTED, OBSPEC("OK"), 100, 100, 64, 16);
    draw(t);
    EXPECT_EQ(px(101, 101), BLACK);
    EXPECT_EQ(count(100, 100, 24, 16, BLACK), 24 * 16);
    objc_change(t.get(), b, 0, 0, 0, SCREEN_W, SCREEN_H, NORMAL, 1);
    EXPECT_EQ(px(101, 101), WHITE);
    EXPECT_EQ(px(100, 99), BLACK);  // the frame stays
    EXPECT_EQ(t[b].ob_state, NORMAL);
    const std::vector<uint8_t> plain = snapshot();
    objc_change(t.get(), b, 0, 0, 0, SCREEN_W, SCREEN_H, SELECTED, 0);  // no redraw asked
    EXPECT_EQ(snapshot(), plain);
}

TEST_F(DrawTest, OutlinedAndShadowed) {
    Tree t = tree();
    t.add(ROOT, G_BOX, NONE, OUTLINED, colour_word(1, BLACK, BLACK, 7, GREEN), 100, 100, 40, 20);
    t.add(ROOT, G_BOX, NONE, SHADOWED, colour_word(1, BLACK, BLACK, 0, WHITE), 300, 100, 40, 20);
    draw(t);
    // Outline: black 3 pixels out, white ring between, the frame.
    EXPECT_EQ(px(120, 96), WHITE);
    EXPECT_EQ(px(120, 97), BLACK);
    EXPECT_EQ(px(120, 98), WHITE);
    EXPECT_EQ(px(120, 99), WHITE);
    EXPECT_EQ(px(120, 100), BLACK);
    EXPECT_EQ(px(97, 110), BLACK);
    // Shadow of a 1-pixel frame: 2 pixels below and right of the box, offset by 1.
    EXPECT_EQ(count(301, 120, 40, 2, BLACK), 80);  // columns 301..340, rows 120..121
    EXPECT_EQ(px(300, 121), WHITE);
    EXPECT_EQ(count(340, 101, 2, 21, BLACK), 42);  // rows 101..121
    EXPECT_EQ(px(341, 100), WHITE);
    EXPECT_EQ(px(342, 110), WHITE);
    EXPECT_EQ(px(320, 122), WHITE);
}

TEST_F(DrawTest, DisabledCrossedChecked) {
    Tree t = tree();
    t.add(ROOT, G_BOX, NONE, DISABLED, colour_word(0, BLACK, BLACK, 7, BLACK), 100, 100, 32, 16);
    t.add(ROOT, G_BOX, NONE, CROSSED, colour_word(0, BLACK, BLACK, 7, BLACK), 200, 100, 32, 16);
    t.add(ROOT, G_STRING, NONE, CHECKED, OBSPEC(""), 300, 100, 80, 16);
    draw(t);
    EXPECT_EQ(count(100, 100, 32, 16, WHITE), 32 * 16 / 2);
    EXPECT_EQ(px(200, 100), WHITE);
    EXPECT_EQ(px(231, 100), WHITE);
    EXPECT_EQ(px(200, 115), WHITE);
    EXPECT_EQ(px(231, 115), WHITE);
    EXPECT_EQ(px(215, 100), BLACK);
    // The tick sits two pixels in, within one character cell.
    EXPECT_GT(count(302, 100, 8, 16, BLACK), 5);
    EXPECT_EQ(count(300, 100, 2, 16, BLACK) + count(310, 100, 70, 16, BLACK), 0);
}

TEST_F(DrawTest, TextIsJustifiedInsideTheFrame) {
    // "II" in the system font, in a 100-pixel box: left, right, centred.
    char text[] = "II";
    char empty[] = "";
    auto ted = [&](int16_t just) {
        return TEDINFO{text, empty, empty, IBM, 0, just, int16_t(0x1100 | 0x80), 0, 2, 3, 1};
    };
    TEDINFO teds[3] = {ted(TE_LEFT), ted(TE_RIGHT), ted(TE_CNTR)};
    Tree t = tree();
    for (int i = 0; i < 3; ++i)
        t.add(ROOT, G_BOXTEXT, NONE, NORMAL, reinterpret_cast<OBSPEC>(&teds[i]), 100, 100 + 40 * i, 100, 24);
    draw(t);
    auto ink_x = [&](int y0, bool from_left) {
        for (int k = 0; k < 96; ++k) {
            const int x = from_left ? 102 + k : 197 - k;
            for (int y = y0 + 2; y < y0 + 22; ++y)
                if (px(x, y) == BLACK) return x;
        }
        return -1;
    };
    // The glyph cells start at the inset frame (left), end at it (right), or are centred.
    EXPECT_LE(ink_x(100, true), 102 + 7);
    EXPECT_GE(ink_x(140, false), 197 - 7);
    const int l = ink_x(180, true) - 102, r = 197 - ink_x(180, false);
    EXPECT_NEAR(l, r, 2);
}

// The first column holding black inside a rectangle, or -1.
int first_black_x(int x, int y, int w, int h) {
    for (int xx = x; xx < x + w; ++xx)
        for (int yy = y; yy < y + h; ++yy)
            if (gemscreen::pixels()[yy * gemscreen::W + xx] == BLACK) return xx;
    return -1;
}

// Centred text gets the odd pixel of its room before it, (room + 1) / 2, as
// GEM places it; right-justified text ends at the box; text wider than its
// box starts at the box. Each is measured against the same text drawn at the
// box's left edge, so the glyphs' own blank columns do not count.
TEST_F(DrawTest, TextIsPlacedInItsRoomAsGemPlacesIt) {
    char two[] = "II", six[] = "IIIIII", empty[] = "";
    auto ted = [&](char* text, int16_t font, int16_t just) {
        return TEDINFO{text, empty, empty, font, 0, just, int16_t(0x1100), 0, 0, 3, 1};
    };
    TEDINFO teds[] = {ted(two, IBM, TE_CNTR),   ted(two, IBM, TE_LEFT),  ted(two, SMALL, TE_CNTR),
                      ted(two, SMALL, TE_LEFT), ted(two, IBM, TE_RIGHT), ted(six, IBM, TE_CNTR),
                      ted(six, IBM, TE_LEFT)};
    char caption[] = "II";
    ICONBLK ib{nullptr, nullptr, caption, int16_t(BLACK << 12 | WHITE << 8), 0, 0, 0, 0, 0, 0, 0, 0, 25, 8};
    struct Case {
        const char* what;
        uint16_t type;
        OBSPEC placed, at_left;  // the object, and the same text at its box's left edge
        uint16_t left_type;
        int w, shift;
    } cases[] = {
        {"centred system text, room 85", G_TEXT, OBSPEC(&teds[0]), OBSPEC(&teds[1]), G_TEXT, 101, 43},
        {"centred small text, room 89", G_TEXT, OBSPEC(&teds[2]), OBSPEC(&teds[3]), G_TEXT, 101, 45},
        {"right-justified text, room 85", G_TEXT, OBSPEC(&teds[4]), OBSPEC(&teds[1]), G_TEXT, 101, 85},
        {"centred text wider than its box", G_TEXT, OBSPEC(&teds[5]), OBSPEC(&teds[6]), G_TEXT, 30, 0},
        {"button, room 85", G_BUTTON, OBSPEC(two), OBSPEC(two), G_STRING, 101, 43},
        {"box character, room 9", G_BOXCHAR, OBSPEC(uint32_t('I') << 24 | 0x0100), OBSPEC("I"), G_STRING, 17, 5},
        {"icon caption, room 13", G_ICON, OBSPEC(&ib), OBSPEC(&teds[3]), G_TEXT, 25, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree t = tree();
        t.add(ROOT, c.type, NONE, NORMAL, c.placed, 100, 100, c.w, 16);
        t.add(ROOT, c.left_type, NONE, NORMAL, c.at_left, 100, 200, c.w, 16);
        draw(t);
        const int placed = first_black_x(101, 101, c.w - 2, 14), at_left = first_black_x(100, 200, c.w, 16);
        ASSERT_GE(placed, 0);
        ASSERT_GE(at_left, 0);
        EXPECT_EQ(placed - at_left, c.shift);
    }
}

// Text is cut at the edges of its own object, and an object lower than its
// font shows no text at all.
TEST_F(DrawTest, TextIsClippedToItsObject) {
    char text[] = "WWWWWW", empty[] = "";
    TEDINFO small{text, empty, empty, SMALL, 0, TE_LEFT, int16_t(0x1100), 0, 0, 7, 1};
    char caption[] = "WWWWWW";
    ICONBLK low{nullptr, nullptr, caption, int16_t(BLACK << 12 | YELLOW << 8), 0, 0, 0, 0, 0, 0, 0, 0, 36, 5};
    struct Case {
        const char* what;
        uint16_t type;
        OBSPEC ob_spec;
        int w, h;
        int inside;  // black pixels drawn inside the object: 0 none, 1 some
    } cases[] = {
        {"string wider than its object", G_STRING, OBSPEC(text), 20, 16, 1},
        {"small text wider than its object", G_TEXT, OBSPEC(&small), 20, 6, 1},
        {"string in an object 15 rows high", G_STRING, OBSPEC(text), 48, 15, 0},
        {"small text in an object 5 rows high", G_TEXT, OBSPEC(&small), 36, 5, 0},
        {"caption in a box 5 rows high", G_ICON, OBSPEC(&low), 36, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree t = tree();
        t.add(ROOT, c.type, NONE, NORMAL, c.ob_spec, 100, 100, c.w, c.h);
        draw(t);
        EXPECT_EQ(count(100, 100, c.w, c.h, BLACK) > 0, c.inside == 1);
        EXPECT_EQ(count(90, 80, 80, 60, BLACK), count(100, 100, c.w, c.h, BLACK)) << "black outside the object";
        if (c.type == G_ICON) {
            EXPECT_EQ(count(100, 100, 36, 5, YELLOW), 36 * 5) << "the box is filled all the same";
        }
    }
}

TEST_F(DrawTest, FormattedTextFillsTheTemplate) {
    char text[] = "0613";
    char tmplt[] = "__/__/__";
    char valid[] = "9";
    char raw[] = "0613";
    TEDINFO shaped{text, tmplt, valid, IBM, 0, TE_LEFT, 0x1180, 0, 0, 7, 9};
    TEDINFO plain{raw, tmplt, valid, IBM, 0, TE_LEFT, 0x1180, 0, 0, 7, 9};
    Tree t = tree();
    t.add(ROOT, G_FTEXT, EDITABLE, NORMAL, reinterpret_cast<OBSPEC>(&shaped), 100, 100, 64, 16);
    t.add(ROOT, G_TEXT, NONE, NORMAL, reinterpret_cast<OBSPEC>(&plain), 100, 200, 64, 16);
    draw(t);
    // "06/13/__": the third cell holds a slash, the last two underscores; the
    // plain text shows "0613" and nothing after it.
    EXPECT_GT(count(116, 100, 8, 16, BLACK), 0);
    EXPECT_GT(count(148, 100, 16, 16, BLACK), 0);
    EXPECT_EQ(count(132, 200, 32, 16, BLACK), 0);
    EXPECT_GT(count(100, 200, 32, 16, BLACK), 0);
}

TEST_F(DrawTest, ClipAndHiddenSubtrees) {
    Tree t = tree();
    const int16_t box = t.add(ROOT, G_BOX, NONE, NORMAL, colour_word(0, BLACK, BLACK, 7, BLACK), 100, 100, 50, 50);
    const int16_t hidden = t.add(ROOT, G_BOX, HIDETREE, NORMAL, colour_word(0, BLACK, BLACK, 7, RED), 200, 100, 50, 50);
    t.add(hidden, G_BOX, NONE, NORMAL, colour_word(0, BLACK, BLACK, 7, RED), 0, 0, 10, 10);
    draw(t);
    EXPECT_EQ(count(200, 100, 50, 50, RED), 0);
    t[box].ob_spec = colour_word(0, BLACK, BLACK, 7, BLUE);
    objc_draw(t.get(), ROOT, MAX_DEPTH, 120, 120, 10, 10);
    EXPECT_EQ(count(100, 100, 50, 50, BLUE), 100);
    EXPECT_EQ(count(120, 120, 10, 10, BLUE), 100);
    // Depth 0 draws only the start object: the root, white over everything.
    objc_draw(t.get(), ROOT, 0, 0, 0, SCREEN_W, SCREEN_H);
    EXPECT_EQ(count(100, 100, 50, 50, WHITE), 2500);
}

TEST_F(DrawTest, IndirectSpecIsFollowed) {
    OBSPEC real = colour_word(0, BLACK, BLACK, 7, MAGENTA);
    Tree t = tree();
    t.add(ROOT, G_BOX, INDIRECT, NORMAL, reinterpret_cast<OBSPEC>(&real), 100, 100, 10, 10);
    draw(t);
    EXPECT_EQ(count(100, 100, 10, 10, MAGENTA), 100);
}

// A 16 x 16 icon: the mask is the whole square, the data its left half; a
// 24 x 10 caption box under it.
struct IconFixture {
    uint8_t mask[32], data[32];
    char caption[3] = "AB";
    ICONBLK ib{};
    IconFixture() {
        std::memset(mask, 0xFF, sizeof mask);
        for (int r = 0; r < 16; ++r) {
            data[2 * r] = 0xFF;  // device form: the first byte holds the leftmost eight pixels
            data[2 * r + 1] = 0x00;
        }
        ib = ICONBLK{reinterpret_cast<int16_t*>(mask),
                     reinterpret_cast<int16_t*>(data),
                     caption,
                     int16_t((RED << 12) | (YELLOW << 8)),
                     0,
                     0,
                     4,
                     0,
                     16,
                     16,
                     0,
                     16,
                     24,
                     10};
    }
};

TEST_F(DrawTest, IconNormalAndSelected) {
    IconFixture ic;
    Tree t = tree();
    const int16_t icon = t.add(ROOT, G_ICON, SELECTABLE, NORMAL, reinterpret_cast<OBSPEC>(&ic.ib), 100, 100, 24, 26);
    draw(t);
    EXPECT_EQ(count(104, 100, 8, 16, RED), 128);     // data in the foreground colour
    EXPECT_EQ(count(112, 100, 8, 16, YELLOW), 128);  // mask in the background colour
    EXPECT_EQ(px(100, 100), WHITE);                  // outside the mask
    EXPECT_EQ(px(100, 116), YELLOW);                 // caption box
    EXPECT_GT(count(100, 116, 24, 10, RED), 10);     // caption text
    EXPECT_EQ(count(100, 116, 24, 10, RED) + count(100, 116, 24, 10, YELLOW), 240);

    objc_change(t.get(), icon, 0, 0, 0, SCREEN_W, SCREEN_H, SELECTED, 1);
    EXPECT_EQ(count(104, 100, 8, 16, YELLOW), 128);
    EXPECT_EQ(count(112, 100, 8, 16, RED), 128);
    EXPECT_EQ(px(100, 100), WHITE);  // not inverted
    EXPECT_EQ(px(100, 116), RED);
    EXPECT_GT(count(100, 116, 24, 10, YELLOW), 10);
    const std::vector<uint8_t> selected = snapshot();
    draw(t);  // a full draw gives the same selected look
    EXPECT_EQ(snapshot(), selected);
}

// A caption box with a size is filled in the background colour, selected in
// the foreground colour, even when the caption is empty; one without a
// width is not drawn at all.
TEST_F(DrawTest, EmptyCaptionBoxIsFilledWhereItHasASize) {
    for (const int16_t wtext : {24, 0}) {
        SCOPED_TRACE(testing::Message() << "box width " << wtext);
        IconFixture ic;
        ic.caption[0] = '\0';
        ic.ib.ib_wtext = wtext;
        Tree t = tree();
        const int16_t icon =
            t.add(ROOT, G_ICON, SELECTABLE, NORMAL, reinterpret_cast<OBSPEC>(&ic.ib), 100, 100, 24, 26);
        draw(t);
        EXPECT_EQ(count(100, 116, 24, 10, YELLOW), wtext * 10);
        EXPECT_EQ(count(100, 116, 24, 10, WHITE), (24 - wtext) * 10);
        objc_change(t.get(), icon, 0, 0, 0, SCREEN_W, SCREEN_H, SELECTED, 1);
        EXPECT_EQ(count(100, 116, 24, 10, RED), wtext * 10);
    }
}

TEST_F(DrawTest, ImageInItsColourTransparent) {
    uint8_t bits[8] = {0xF0, 0x00, 0xF0, 0x00, 0x0F, 0x00, 0x0F, 0x00};  // 16 x 4, device form
    BITBLK bb{reinterpret_cast<int16_t*>(bits), 2, 4, 0, 0, BLUE};
    Tree t = tree();
    const int16_t back = t.add(ROOT, G_BOX, NONE, NORMAL, colour_word(0, BLACK, BLACK, 7, GREEN), 100, 100, 16, 4);
    t.add(back, G_IMAGE, NONE, NORMAL, reinterpret_cast<OBSPEC>(&bb), 0, 0, 16, 4);
    draw(t);
    EXPECT_EQ(px(100, 100), BLUE);
    EXPECT_EQ(px(103, 101), BLUE);
    EXPECT_EQ(px(104, 100), GREEN);
    EXPECT_EQ(px(104, 102), BLUE);
    EXPECT_EQ(px(100, 102), GREEN);
    EXPECT_EQ(count(100, 100, 16, 4, BLUE), 16);
}

struct UserCall {
    PARMBLK pb;
    bool pointer_hidden;
    int calls;
};
UserCall g_user;
gemhost::HeadlessHost* g_host = nullptr;

int16_t user_draw(PARMBLK* pb) {
    g_user.pb = *pb;
    g_user.pointer_hidden = !g_host->pointer_visible();
    ++g_user.calls;
    return SELECTED;  // leaves the inversion to the AES
}

TEST_F(DrawTest, ProgdefGetsItsParameterBlock) {
    g_host = &host;
    g_user = UserCall{};
    APPLBLK ab{user_draw, 0x1234};
    Tree t = tree();
    const int16_t box = t.add(ROOT, G_IBOX, NONE, NORMAL, colour_word(0, BLACK, BLACK, 0, WHITE), 50, 60, 200, 100);
    const int16_t user = t.add(box, G_PROGDEF, NONE, CHECKED, reinterpret_cast<OBSPEC>(&ab), 10, 20, 30, 40);
    objc_draw(t.get(), ROOT, MAX_DEPTH, 55, 65, 100, 90);
    ASSERT_EQ(g_user.calls, 1);
    const PARMBLK& pb = g_user.pb;
    EXPECT_EQ(pb.pb_tree, t.get());
    EXPECT_EQ(pb.pb_obj, user);
    EXPECT_EQ(pb.pb_prevstate, CHECKED);
    EXPECT_EQ(pb.pb_currstate, CHECKED);
    EXPECT_EQ(pb.pb_x, 60);
    EXPECT_EQ(pb.pb_y, 80);
    EXPECT_EQ(pb.pb_w, 30);
    EXPECT_EQ(pb.pb_h, 40);
    EXPECT_EQ(pb.pb_xc, 55);
    EXPECT_EQ(pb.pb_yc, 65);
    EXPECT_EQ(pb.pb_wc, 100);
    EXPECT_EQ(pb.pb_hc, 90);
    EXPECT_EQ(pb.pb_parm, 0x1234);
    EXPECT_TRUE(g_user.pointer_hidden);
    EXPECT_TRUE(host.pointer_visible());
    // The returned SELECTED was drawn by the AES: the object's rectangle is inverted.
    EXPECT_EQ(count(60, 80, 30, 40, BLACK), 30 * 40);

    // objc_change hands the old and new states to the routine and draws nothing itself.
    const std::vector<uint8_t> before = snapshot();
    objc_change(t.get(), user, 0, 0, 0, SCREEN_W, SCREEN_H, CHECKED | SELECTED, 1);
    EXPECT_EQ(g_user.calls, 2);
    EXPECT_EQ(g_user.pb.pb_prevstate, CHECKED);
    EXPECT_EQ(g_user.pb.pb_currstate, CHECKED | SELECTED);
    EXPECT_EQ(snapshot(), before);
    // Outside the clip the routine is not called at all.
    objc_draw(t.get(), ROOT, MAX_DEPTH, 400, 400, 10, 10);
    EXPECT_EQ(g_user.calls, 2);
}

}  // namespace
