// Filled rectangles and polygons: shades, writing modes, perimeters.
#include <algorithm>
#include <vector>

#include "tests/support/vdi_fixture.h"

namespace {
// The row words of the eight shades (bit 15 = x mod 16 == 0, rows by y mod 4).
const uint16_t kShades[9][4] = {
    {0, 0, 0, 0},
    {0x0000, 0x4444, 0x0000, 0x1111},
    {0x0000, 0x5555, 0x0000, 0x5555},
    {0x8888, 0x5555, 0x2222, 0x5555},
    {0xAAAA, 0x5555, 0xAAAA, 0x5555},
    {0xAAAA, 0xDDDD, 0xAAAA, 0x7777},
    {0xAAAA, 0xFFFF, 0xAAAA, 0xFFFF},
    {0xEEEE, 0xFFFF, 0xBBBB, 0xFFFF},
    {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
};
// Columns repeat every 16 pixels and rows every 4, counted from the screen's corner and not from
// the bar's. For style 1 at (1, 5) the row is 5 & 3 = 1, the word is 0x4444, and bit 15 - 1 = 14
// is set, so the dot is on. Entry 0 of the table keeps the style usable as a direct index.
bool shade_bit(int style, int x, int y) { return (kShades[style][y & 3] >> (15 - (x & 15))) & 1; }
}  // namespace

// Compares each shade with the table above. A cell of 16 by 4 holds 64 dots and each style adds 8:
// style 1 has 4 in 0x4444 and 4 in 0x1111, style 8 has all 64.
TEST_F(VdiTest, ShadesDarkenByTwoDotsInSixteenAndFollowTheScreenGrid) {
    for (int style = 1; style <= 8; ++style) {
        SCOPED_TRACE(style);
        // solid() takes two inclusive corners, while count() and not_colour() take a corner, a
        // width and a height. The repaint keeps the dots of the last style out of this one's
        // count.
        solid(0, 0, 639, 479, WHITE);
        vsf_interior(h, FIS_PATTERN);
        vsf_style(h, int16_t(style));
        vsf_color(h, BLACK);
        // An outline would blacken edge pixels whose pattern bit is 0, and the comparison below
        // would count them as wrong.
        vsf_perimeter(h, 0);
        const int16_t pxy[4] = {3, 5, 50, 30};  // not aligned to the pattern on purpose
        v_bar(h, pxy);
        // The cell spans x 16 to 31 and y 8 to 11, wholly inside the bar, so its count does not
        // depend on where the bar starts.
        EXPECT_EQ(count(16, 8, 16, 4, BLACK), 8 * style);  // one whole pattern cell
        int wrong = 0;
        for (int y = 5; y <= 30; ++y)
            for (int x = 3; x <= 50; ++x) wrong += (px(x, y) == BLACK) != shade_bit(style, x, y);
        EXPECT_EQ(wrong, 0);
        // The rows above the bar and the columns to its right must still be white.
        EXPECT_EQ(not_colour(0, 0, 640, 5, WHITE) + not_colour(51, 0, 589, 480, WHITE), 0);
    }
}

TEST_F(VdiTest, WritingModesOfAPatternFill) {
    // Over red: 1-bits and 0-bits of the checkerboard in each mode.
    struct Case {
        // The colours expected where the pattern has a 1-bit and where it has a 0-bit.
        int16_t mode;
        uint8_t on, off;
    };
    // Replace paints both kinds of bit and transparent the 1-bits. XOR inverts the screen under
    // the 1-bits, so the fill colour green does not show up in its result. Erase paints the fill
    // colour under the 0-bits and leaves the rest.
    const Case cases[] = {
        {MD_REPLACE, GREEN, WHITE},
        {MD_TRANS, GREEN, RED},
        {MD_XOR, LCYAN, RED},  // red inverts to its complement, dark cyan
        {MD_ERASE, RED, GREEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        solid(0, 0, 63, 63, RED);
        vswr_mode(h, c.mode);
        vsf_interior(h, FIS_PATTERN);
        // Style 4 alternates from dot to dot and from row to row, so three pixels in the corner
        // show both kinds of bit on two rows.
        vsf_style(h, 4);
        vsf_color(h, GREEN);
        vsf_perimeter(h, 0);
        const int16_t pxy[4] = {0, 0, 31, 31};
        v_bar(h, pxy);
        EXPECT_EQ(px(0, 0), c.on);  // 0xAAAA: x 0 set
        EXPECT_EQ(px(1, 0), c.off);
        EXPECT_EQ(px(0, 1), c.off);  // 0x5555
        // Inside the red square but outside the bar, which ends at 31.
        EXPECT_EQ(px(40, 40), RED);
    }
}

TEST_F(VdiTest, XorSwapsWhiteAndBlackAndUndoesItself) {
    solid(0, 0, 9, 9, WHITE);
    solid(10, 0, 19, 9, BLACK);
    vswr_mode(h, MD_XOR);
    vsf_interior(h, FIS_SOLID);
    const int16_t pxy[4] = {0, 0, 19, 9};
    v_bar(h, pxy);  // the perimeter must not invert the edge twice
    // The outline has 10 + 10 + 8 = 28 pixels in this half. Inverted twice they would be white
    // again, and the count would be 72.
    EXPECT_EQ(count(0, 0, 10, 10, BLACK), 100);
    EXPECT_EQ(count(10, 0, 10, 10, WHITE), 100);
    v_bar(h, pxy);
    EXPECT_EQ(count(0, 0, 10, 10, WHITE), 100);
    EXPECT_EQ(count(10, 0, 10, 10, BLACK), 100);
}

TEST_F(VdiTest, BarPerimeterFollowsTheFlagButRecflNeverHasOne) {
    vswr_mode(h, MD_REPLACE);
    vsf_interior(h, FIS_HOLLOW);
    vsf_color(h, BLUE);
    const int16_t pxy[4] = {10, 10, 29, 19};
    solid(0, 0, 99, 99, RED);
    // The interior and colour are set again after each repaint, so the drawing does not depend on
    // what solid() leaves set.
    vsf_interior(h, FIS_HOLLOW);
    vsf_color(h, BLUE);
    vsf_perimeter(h, 1);
    v_bar(h, pxy);
    // The bar is 20 by 10. Top and bottom take the corners, so each side adds 8 and the outline
    // has 56 pixels; with the 144 inside that makes the whole 200.
    EXPECT_EQ(count(10, 10, 20, 10, BLUE), 2 * 20 + 2 * 8);
    EXPECT_EQ(count(11, 11, 18, 8, WHITE), 18 * 8);  // hollow paints colour 0 in replace mode

    solid(0, 0, 99, 99, RED);
    vsf_interior(h, FIS_HOLLOW);
    vsf_color(h, BLUE);
    // The perimeter flag is still 1 from the bar above, so an all-white rectangle shows that this
    // call ignores it.
    vr_recfl(h, pxy);
    EXPECT_EQ(count(10, 10, 20, 10, WHITE), 200);

    solid(0, 0, 99, 99, RED);
    vsf_interior(h, FIS_HOLLOW);
    vsf_color(h, BLUE);
    vsf_perimeter(h, 0);
    v_bar(h, pxy);
    // Without a perimeter the hollow fill reaches the edge too: the 56 pixels that were blue are
    // now white.
    EXPECT_EQ(count(10, 10, 20, 10, WHITE), 200);
    EXPECT_EQ(count(0, 0, 100, 100, RED), 10000 - 200);
}

TEST_F(VdiTest, PolygonFillIncludesItsEdges) {
    vswr_mode(h, MD_REPLACE);
    vsf_interior(h, FIS_SOLID);
    vsf_color(h, GREEN);
    vsf_perimeter(h, 0);
    // The square repeats its first point at the end; the diamond and the triangle below do not, so
    // the fill has to close a shape by itself.
    const int16_t square[10] = {10, 10, 19, 10, 19, 19, 10, 19, 10, 10};
    v_fillarea(h, 5, square);
    // From 10 to 19 inclusive is 10 pixels each way. This count over a wider area shows that
    // nothing is painted outside, the next that the 100 pixels lie in the right place.
    EXPECT_EQ(count(0, 0, 40, 40, GREEN), 100);
    EXPECT_EQ(count(10, 10, 10, 10, GREEN), 100);

    // A diamond: symmetric, widest in its middle row, one pixel at its tips.
    const int16_t diamond[8] = {100, 100, 110, 110, 100, 120, 90, 110};
    vsf_color(h, RED);
    v_fillarea(h, 4, diamond);
    EXPECT_EQ(count(90, 110, 21, 1, RED), 21);
    EXPECT_EQ(count(80, 100, 40, 1, RED), 1);
    EXPECT_EQ(count(80, 120, 40, 1, RED), 1);
    // Halfway from tip to middle the edges are at x 95 and 105, which gives 11 pixels with both
    // edges included.
    EXPECT_EQ(count(80, 105, 40, 1, RED), 11);
    EXPECT_EQ(px(89, 110), WHITE);

    // XOR with a perimeter: every pixel of the triangle is inverted exactly once.
    solid(0, 200, 99, 299, WHITE);
    vswr_mode(h, MD_XOR);
    vsf_perimeter(h, 1);
    const int16_t tri[6] = {10, 210, 60, 210, 10, 260};
    v_fillarea(h, 3, tri);
    const int inverted = count(0, 200, 100, 100, BLACK);
    // Row 210 runs from x 10 to 60, 51 pixels, and each row below is one shorter down to a single
    // pixel at 260: 51 + 50 + ... + 1 = 1326. A pixel inverted by both fill and perimeter would be
    // white again and missing here.
    EXPECT_EQ(inverted, 51 * 52 / 2);
    // The two colours together fill the area, so no third one has appeared.
    EXPECT_EQ(count(0, 200, 100, 100, WHITE) + inverted, 10000);
}

TEST_F(VdiTest, TheFillPatternAskedForIsTheOneABarPaints) {
    struct Case {
        int16_t interior, style;
    };
    const Case cases[] = {{FIS_HOLLOW, 1},  {FIS_SOLID, 1}, {FIS_PATTERN, 3},
                          {FIS_PATTERN, 6}, {FIS_HATCH, 3}, {FIS_HATCH, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interior << "/" << c.style);
        // Replace mode writes each pixel of the bar, the 0-bits in white, so whatever the case
        // before left there does not matter.
        vswr_mode(h, MD_REPLACE);
        vsf_interior(h, c.interior);
        vsf_style(h, c.style);
        vsf_color(h, RED);
        vsf_perimeter(h, 0);
        const int16_t pxy[4] = {5, 3, 40, 36};  // off the pattern's grid, over 16 rows
        v_bar(h, pxy);
        uint16_t rows[16] = {};
        // Asked while the bar's attributes are still set. The answer is 16 row words to be indexed
        // by screen y mod 16, and the same formula serves hollow and solid fills as well as
        // patterns.
        vqf_pattern(h, rows);
        int wrong = 0;
        for (int y = 3; y <= 36; ++y)
            for (int x = 5; x <= 40; ++x) wrong += px(x, y) != (((rows[y & 15] >> (15 - (x & 15))) & 1) ? RED : WHITE);
        EXPECT_EQ(wrong, 0);
    }
}

// Bars up to a few pixels wide (a magnified picture's cells), at every
// offset from the pattern's grid and against the screen's right and bottom
// edges: each paints its pattern and no pixel beside it.
TEST_F(VdiTest, NarrowBarsPaintTheirPatternAndLeaveTheirNeighbours) {
    struct Case {
        int16_t interior, style, colour;
    };
    const Case cases[] = {{FIS_PATTERN, 4, GREEN}, {FIS_PATTERN, 1, BLACK}, {FIS_HATCH, 9, BLUE},
                          {FIS_SOLID, 1, BLACK},   {FIS_SOLID, 1, WHITE},   {FIS_PATTERN, 6, WHITE}};
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    // Eighteen starts in a row cover all 16 offsets within a pattern word, and the wider bars
    // among them cross the word boundary at x 32.
    for (int x = 20; x < 38; ++x) places.push_back({x, 40});
    // At width 10 this bar ends exactly in column 639; the next place ends exactly in row 479.
    places.push_back({630, 100});
    places.push_back({600, 474});
    int wrong = 0;
    for (const Case& c : cases)
        for (int w = 1; w <= 10; ++w)
            for (const Place& at : places) {
                const int x2 = std::min(at.x + w - 1, 639), y2 = std::min(at.y + 5, 479);
                // Red is neither a fill colour of these cases nor the white of the gaps, so a
                // missed pixel or a stray one shows. The repaint covers the whole frame that is
                // checked below.
                solid(std::max(at.x - 10, 0), at.y - 2, 639, 479, RED);
                vswr_mode(h, MD_REPLACE);
                vsf_interior(h, c.interior);
                vsf_style(h, c.style);
                vsf_color(h, c.colour);
                vsf_perimeter(h, 0);
                const int16_t pxy[4] = {int16_t(at.x), int16_t(at.y), int16_t(x2), int16_t(y2)};
                v_bar(h, pxy);
                uint16_t rows[16] = {};
                vqf_pattern(h, rows);
                // The frame adds 2 rows and 10 columns on each side of the bar, cut off at the
                // screen's edges.
                for (int y = at.y - 2; y <= std::min(y2 + 2, 479); ++y)
                    for (int x = std::max(at.x - 10, 0); x <= std::min(x2 + 10, 639); ++x) {
                        const bool in = x >= at.x && x <= x2 && y >= at.y && y <= y2;
                        const bool on = ((rows[y & 15] >> (15 - (x & 15))) & 1) != 0;
                        // Outside the bar red must remain; inside, a 1-bit gives the fill colour
                        // and a 0-bit white. In the two white cases both bits give white, so these
                        // check just where the bar begins and ends.
                        wrong += px(x, y) != (!in ? int(RED) : on ? int(c.colour) : int(WHITE));
                    }
            }
    EXPECT_EQ(wrong, 0);
}
