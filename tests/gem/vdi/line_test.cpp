// Polylines: styles, widths, modes.
#include "tests/support/vdi_fixture.h"

TEST_F(VdiTest, LineStylesRepeatTheirWordAlongTheLine) {
    struct Case {
        int16_t type;
        uint16_t word;
    };
    // The word each type should draw, first pixel in bit 15. Type 7 is the user's style, so its
    // word is the one passed to vsl_udsty below; that is set for the other types as well and must
    // not affect them.
    const Case cases[] = {{1, 0xFFFF}, {2, 0xFFF0}, {3, 0xE0E0}, {4, 0xFE38}, {5, 0xFF00}, {6, 0xF198}, {7, 0x9249}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        solid(0, 0, 99, 9, RED);
        // Transparent mode leaves the gaps red, so they can be told from the line.
        vswr_mode(h, MD_TRANS);
        vsl_type(h, c.type);
        vsl_udsty(h, 0x9249);
        vsl_color(h, BLUE);
        vsl_width(h, 1);
        // From 5 to 68 is 64 pixels, four times the 16-bit word.
        const int16_t pxy[4] = {5, 3, 68, 3};
        v_pline(h, 2, pxy);
        int wrong = 0;
        // The word starts with the line and not with the screen's grid as a fill does: the pixel
        // at x 5 takes bit 15. For type 2, 0xFFF0, pixels 12 to 15 of each 16 are gaps.
        for (int i = 0; i < 64; ++i) wrong += (px(5 + i, 3) == BLUE) != bool((c.word >> (15 - (i & 15))) & 1);
        EXPECT_EQ(wrong, 0);
        // Red everywhere but on the blue pixels of the line, so the rows beside it are untouched.
        EXPECT_EQ(count(0, 0, 100, 10, RED), 1000 - count(5, 3, 64, 1, BLUE));
    }
}

TEST_F(VdiTest, ReplaceModeLinesPaintTheirGapsWhite) {
    solid(0, 0, 99, 9, RED);
    vswr_mode(h, MD_REPLACE);
    vsl_type(h, 5);  // 0xFF00
    vsl_color(h, BLACK);
    const int16_t pxy[4] = {0, 0, 31, 0};
    v_pline(h, 2, pxy);
    // The word's high byte gives 8 black pixels and its low byte 8 gaps, which this mode paints
    // white over the red.
    EXPECT_EQ(count(0, 0, 8, 1, BLACK), 8);
    EXPECT_EQ(count(8, 0, 8, 1, WHITE), 8);
}

TEST_F(VdiTest, WideLinesAndDiagonals) {
    vswr_mode(h, MD_REPLACE);
    vsl_type(h, 1);
    vsl_color(h, BLACK);
    // The call returns the width it has set.
    EXPECT_EQ(vsl_width(h, 3), 3);
    const int16_t flat[4] = {10, 20, 49, 20};
    v_pline(h, 2, flat);
    // 40 pixels long and 3 high: the width adds nothing at the ends. The next check finds them in
    // rows 19 to 21, centred on y 20.
    EXPECT_EQ(count(0, 0, 100, 100, BLACK), 3 * 40);
    EXPECT_EQ(count(10, 19, 40, 3, BLACK), 120);

    solid(0, 0, 99, 99, WHITE);
    vsl_width(h, 1);
    const int16_t diag[4] = {0, 0, 29, 29};
    v_pline(h, 2, diag);
    // One pixel for each step and none beside the diagonal.
    EXPECT_EQ(count(0, 0, 100, 100, BLACK), 30);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(px(i, i), BLACK);
}

TEST_F(VdiTest, XorPolylineInvertsEachCornerOnce) {
    vswr_mode(h, MD_XOR);
    vsl_type(h, 1);
    vsl_width(h, 1);
    const int16_t box[10] = {10, 10, 30, 10, 30, 20, 10, 20, 10, 10};
    v_pline(h, 5, box);
    // Top and bottom have 21 pixels with the corners, the sides 9 without them, 60 in all. A
    // corner shared by two segments and inverted by both would be white again.
    EXPECT_EQ(count(0, 0, 50, 50, BLACK), 2 * 21 + 2 * 9);
    EXPECT_EQ(px(10, 10), BLACK);
    EXPECT_EQ(px(30, 20), BLACK);
}

// A two-point line, axis-aligned and one pixel wide, is written straight to
// the screen; the same line as a polyline through a point in its middle goes
// the general way. Both must leave the same pixels, whatever the direction,
// style, writing mode and clip.
TEST_F(VdiTest, StraightLinesLookAsTheGeneralPathDrawsThem) {
    struct Line {
        int16_t x0, y0, x1, y1;
    };
    // Both directions of each axis, lines that leave the screen at both ends, and a single point.
    const Line lines[] = {{10, 20, 300, 20},  {300, 40, 10, 40},  {50, 5, 50, 400}, {60, 400, 60, 5},
                          {-30, 60, 700, 60}, {70, -40, 70, 520}, {5, 5, 5, 5}};
    // The second clip misses the line at y 20 and the point altogether and cuts the other lines.
    const int16_t clips[][4] = {{0, 0, 639, 479}, {40, 30, 200, 300}};
    for (const Line& l : lines)
        for (int16_t type : {1, 3, 7})
            for (int16_t mode : {MD_REPLACE, MD_TRANS, MD_XOR, MD_ERASE})
                for (const auto& clip : clips) {
                    SCOPED_TRACE(::testing::Message() << "line " << l.x0 << "," << l.y0 << " " << l.x1 << "," << l.y1
                                                      << " type " << type << " mode " << mode << " clip " << clip[0]);
                    std::vector<uint8_t> seen[2];
                    for (int way = 0; way < 2; ++way) {
                        solid(0, 0, 639, 479, LYELLOW);
                        vsl_type(h, type);
                        // This word reads differently backwards, so a line drawn from the wrong
                        // end would show.
                        vsl_udsty(h, 0xC3A5);
                        vsl_color(h, RED);
                        vswr_mode(h, mode);
                        vs_clip(h, 1, clip);
                        // The midpoint of such a line lies on it even when the division rounds, so
                        // the extra point does not bend it.
                        const int16_t mx = int16_t((l.x0 + l.x1) / 2), my = int16_t((l.y0 + l.y1) / 2);
                        const int16_t two[4] = {l.x0, l.y0, l.x1, l.y1};
                        const int16_t three[6] = {l.x0, l.y0, mx, my, l.x1, l.y1};
                        if (way == 0) v_pline(h, 2, two);
                        else v_pline(h, 3, three);
                        // Clipping must be off again before the next repaint, or that would leave
                        // old pixels outside the clip.
                        vs_clip(h, 0, nullptr);
                        seen[way] = snapshot();
                    }
                    EXPECT_TRUE(seen[0] == seen[1]);
                }
    vsl_type(h, 1);
    vswr_mode(h, MD_REPLACE);
}

// A solid box of straight sides is drawn side by side; the same box closed by
// a one-pixel diagonal (covering no new pixel) goes the general way. Both must
// leave the same pixels in every mode a box may be drawn in, clipped or not.
TEST_F(VdiTest, SolidBoxesLookAsTheGeneralPathDrawsThem) {
    const int16_t straight[10] = {10, 10, 300, 10, 300, 200, 10, 200, 10, 10};
    // The left side stops at (10, 11) and the diagonal goes on to (11, 10). Both points are
    // already on the box, and the corner (10, 10) comes from the first point.
    const int16_t general[12] = {10, 10, 300, 10, 300, 200, 10, 200, 10, 11, 11, 10};
    // The second clip leaves just the top side from x 40 to 200; the other three sides lie outside
    // it.
    const int16_t clips[][4] = {{0, 0, 639, 479}, {40, 5, 200, 150}};
    // MD_XOR is not among the modes: there it matters how often a pixel is drawn, and the diagonal
    // meets the top side again at (11, 10).
    for (int16_t mode : {MD_REPLACE, MD_TRANS, MD_ERASE})
        for (const auto& clip : clips) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << " clip " << clip[0]);
            std::vector<uint8_t> seen[2];
            for (int way = 0; way < 2; ++way) {
                solid(0, 0, 639, 479, LYELLOW);
                vsl_type(h, 1);
                vsl_width(h, 1);
                vsl_color(h, RED);
                vswr_mode(h, mode);
                vs_clip(h, 1, clip);
                if (way == 0) v_pline(h, 5, straight);
                else v_pline(h, 6, general);
                vs_clip(h, 0, nullptr);
                seen[way] = snapshot();
            }
            EXPECT_TRUE(seen[0] == seen[1]);
        }
    vswr_mode(h, MD_REPLACE);
}
