// Text in the two fonts.
#include <string>

#include "tests/support/vdi_fixture.h"

namespace {
// Draws short strings with the VDI text calls on the 640 x 480 test screen and judges them by
// counting pixels of a given colour inside and around the expected box. The character and cell
// sizes that vst_height returns, or the fixed sizes of the two fonts, give the rectangles to count
// in. Height, alignment, writing mode and colour are state of the workstation, so each test sets
// the ones it depends on before it calls v_gtext.
struct FontCase {
    int16_t height;
    int16_t cell_w, max_cell_h;
};
const FontCase kFonts[] = {{13, 8, 16}, {6, 6, 10}};
}  // namespace

TEST_F(VdiTest, FontsAtTheirCellSizes) {
    for (const FontCase& f : kFonts) {
        SCOPED_TRACE(f.height);
        int16_t cw, ch, bw, bh;
        vst_height(h, f.height, &cw, &ch, &bw, &bh);
        EXPECT_EQ(bw, f.cell_w);
        EXPECT_EQ(cw, f.cell_w);
        EXPECT_LE(bh, f.max_cell_h);
        if (f.height >= 13) {
            EXPECT_EQ(bh, 16);
        }
        EXPECT_LT(ch, bh);  // baseline within the cell

        solid(0, 0, 639, 479, WHITE);
        vswr_mode(h, MD_TRANS);
        vst_color(h, BLACK);
        int16_t ho, vo;
        vst_alignment(h, 0, 5, &ho, &vo);
        EXPECT_EQ(vo, 5);
        v_gtext(h, 100, 50, "AB\xe9");  // 'é' in Latin-1
        // Every glyph leaves ink inside its own cell and none outside the text.
        for (int i = 0; i < 3; ++i) EXPECT_GT(count(100 + i * bw, 50, bw, bh, BLACK), 4) << "glyph " << i;
        // Equal counts over the whole screen and over the three cells mean that no black pixel
        // lies outside the text.
        EXPECT_EQ(count(0, 0, 640, 480, BLACK), count(100, 50, 3 * bw, bh, BLACK));
        // Different letters look different.
        int differ = 0;
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x) differ += px(100 + x, 50 + y) != px(100 + bw + x, 50 + y);
        EXPECT_GT(differ, 0);

        int16_t ext[8];
        vqt_extent(h, "twelve chars", ext);
        // Twelve characters make 96 pixels in the large font and 72 in the small one.
        EXPECT_EQ(ext[2], 12 * f.cell_w);
        EXPECT_EQ(ext[5], bh);
    }
}

TEST_F(VdiTest, SmallFontPutsTwelveCharactersInACaptionBox) {
    int16_t cw, ch, bw, bh;
    vst_height(h, 4, &cw, &ch, &bw, &bh);
    // cw and ch only take the returned offsets here, so they no longer hold character sizes
    // afterwards.
    vst_alignment(h, 0, 5, &cw, &ch);
    vswr_mode(h, MD_TRANS);
    vst_color(h, BLACK);
    v_gtext(h, 200, 200, "MMMMMMMMMMMMMM");
    EXPECT_EQ(count(0, 0, 640, 480, BLACK), count(200, 200, 14 * 6, 10, BLACK));
    // The twelfth character starts at x 266; ink there shows that the string was not cut short.
    EXPECT_GT(count(200 + 11 * 6, 200, 6, 10, BLACK), 0);
}

TEST_F(VdiTest, TextWritingModes) {
    struct Case {
        int16_t mode;
        uint8_t ink, background;
    };
    // XOR ignores the text colour and inverts what is there: RED, 2, becomes 13, LCYAN. Erase mode
    // paints the pixels around the letter and leaves the letter itself in the old red.
    const Case cases[] = {
        {MD_REPLACE, BLUE, WHITE}, {MD_TRANS, BLUE, RED}, {MD_XOR, LCYAN, RED}, {MD_ERASE, RED, BLUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        solid(0, 0, 99, 99, RED);
        int16_t d;
        vst_height(h, 13, &d, &d, &d, &d);
        vst_alignment(h, 0, 5, &d, &d);
        vswr_mode(h, c.mode);
        vst_color(h, BLUE);
        v_gtext(h, 10, 10, "H");
        // The left stem of an H and the gap in its middle.
        int ink = 0, background = 0;
        for (int y = 10; y < 26; ++y)
            for (int x = 10; x < 18; ++x) {
                ink += px(x, y) == c.ink;
                background += px(x, y) == c.background;
            }
        // One cell is 8 x 16, 128 pixels, and each must have one of the two expected colours.
        EXPECT_EQ(ink + background, 128);
        EXPECT_GT(ink, 10);
        EXPECT_GT(background, 60);
        // Pixels that are meant to be red are already in the first count, so only the other ones
        // are added. A total below 10000 means that a pixel outside the cell changed.
        EXPECT_EQ(count(0, 0, 100, 100, RED) + (c.background == RED ? 0 : background) + (c.ink == RED ? 0 : ink),
                  10000);
    }
}

TEST_F(VdiTest, TextAlignmentMovesTheBox) {
    int16_t d;
    vst_height(h, 13, &d, &d, &d, &d);
    vswr_mode(h, MD_REPLACE);
    solid(0, 0, 639, 479, RED);
    vst_alignment(h, 2, 5, &d, &d);  // right, top
    v_gtext(h, 300, 100, "ab");
    // Replace mode fills the two cells, which end at x 299.
    EXPECT_EQ(count(284, 100, 16, 16, RED), 0);
    EXPECT_EQ(count(300, 100, 8, 16, RED), 128);
    EXPECT_EQ(count(276, 100, 8, 16, RED), 128);

    solid(0, 0, 639, 479, RED);
    vst_alignment(h, 1, 0, &d, &d);  // centre, baseline
    int16_t cw, ch, bw, bh;
    vst_height(h, 13, &cw, &ch, &bw, &bh);
    v_gtext(h, 300, 100, "ab");
    // Two cells are 16 wide, so centring on 300 starts them at 292. The baseline is at y 100 and
    // the cell's top row lies ch rows above it.
    EXPECT_EQ(count(292, 100 - ch, 16, bh, RED), 0);
    EXPECT_EQ(count(292, 100 - ch - 1, 16, 1, RED), 16);
}
