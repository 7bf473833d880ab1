// The pixel operations: where a pixel's bits lie in the standard-form
// planes, and that no pixel reaches into another row or past its plane.
#include <gtest/gtest.h>

#include "tests/editor/editor_fixtures.h"

namespace {

// Rows of 16-bit words stored low byte first, bit 15 the leftmost pixel: the
// leftmost eight pixels of a word are in its second byte.
TEST(EditPixels, PixelBitsLieWhereTheStandardFormPutsThem) {
    struct Case {
        int16_t w, h, x, y;
        size_t byte;
        uint8_t bit;
    };
    const Case cases[] = {
        {16, 2, 0, 0, 1, 0x80},  {16, 2, 7, 0, 1, 0x01},      {16, 2, 8, 0, 0, 0x80},
        {16, 2, 15, 1, 2, 0x01}, {32, 3, 16, 2, 8 + 3, 0x80}, {48, 2, 47, 1, 6 + 4, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " pixel " << c.x << "," << c.y);
        TestEditor ed(c.w, c.h);
        edit_set_pixel(ed.get(), c.x, c.y, 1, 0);
        std::vector<uint8_t> expected(ed.data_std().size(), 0);
        expected[c.byte] = c.bit;
        EXPECT_EQ(ed.data_std(), expected);
        EXPECT_EQ(ed.mask_std(), std::vector<uint8_t>(expected.size(), 0));

        uint8_t d = 0, m = 0;
        edit_get_pixel(ed.get(), c.x, c.y, &d, &m);
        EXPECT_EQ(d, c.bit);  // the plane's byte masked with the pixel's bit
        EXPECT_EQ(m, 0);

        edit_set_pixel(ed.get(), c.x, c.y, 0, 7);  // any nonzero value sets the bit
        EXPECT_EQ(ed.data_std(), std::vector<uint8_t>(expected.size(), 0));
        EXPECT_EQ(ed.mask_std(), expected);
    }
}

TEST(EditPixels, SettingAPixelChangesThatPixelOnly) {
    const Picture before = TestEditor::random_picture(32, 8, 11);
    for (char state : {'X', 'm', '.', 'd'}) {
        TestEditor ed(before);
        ed.set(17, 5, state);
        Picture expected = before;
        expected[5][17] = state;
        EXPECT_EQ(ed.picture(), expected) << "state " << state;
    }
}

// Widths that are not a multiple of 16 would put a row's last pixels into
// the next row (or past the plane in the last row); they stay unreachable,
// and every row keeps to itself. An icon of no size has no pixels at all.
TEST(EditPixels, EveryPixelOfAnyWidthStaysInItsRow) {
    const struct {
        int16_t w, h, reachable;
    } cases[] = {{24, 3, 16}, {40, 2, 32}, {20, 2, 16}, {8, 3, 0}, {12, 2, 0}, {0, 4, 0}, {16, 0, 16}, {-16, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const int16_t h = c.h > 0 ? c.h : 0;
        for (int16_t y = 0; y < h; ++y) {
            TestEditor ed(c.w, c.h);
            for (int16_t x = 0; x < c.w; ++x) edit_set_pixel(ed.get(), x, y, 1, 1);
            for (int16_t yy = 0; yy < h; ++yy)
                for (int16_t x = 0; x < c.w; ++x) {
                    const char expect = yy == y && x < c.reachable ? 'X' : '.';
                    ASSERT_EQ(ed.at(x, yy), expect) << "row " << y << " set, pixel " << x << "," << yy;
                }
        }
        // Reading outside the icon gives a transparent pixel rather than a stray byte.
        TestEditor ed(c.w, c.h);
        EXPECT_EQ(ed.at(0, h), '.');
    }
}

}  // namespace
