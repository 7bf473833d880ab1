// Polylines: styles, widths, modes.
#include "tests/support/vdi_fixture.h"

TEST_F(VdiTest, LineStylesRepeatTheirWordAlongTheLine) {
    struct Case {
        int16_t type;
        uint16_t word;
    };
    const Case cases[] = {{1, 0xFFFF}, {2, 0xFFF0}, {3, 0xE0E0}, {4, 0xFE38}, {5, 0xFF00}, {6, 0xF198}, {7, 0x9249}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        solid(0, 0, 99, 9, RED);
        vswr_mode(h, MD_TRANS);
        vsl_type(h, c.type);
        vsl_udsty(h, 0x9249);
        vsl_color(h, BLUE);
        vsl_width(h, 1);
        const int16_t pxy[4] = {5, 3, 68, 3};
        v_pline(h, 2, pxy);
        int wrong = 0;
        for (int i = 0; i < 64; ++i) wrong += (px(5 + i, 3) == BLUE) != bool((c.word >> (15 - (i & 15))) & 1);
        EXPECT_EQ(wrong, 0);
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
    EXPECT_EQ(count(0, 0, 8, 1, BLACK), 8);
    EXPECT_EQ(count(8, 0, 8, 1, WHITE), 8);
}

TEST_F(VdiTest, WideLinesAndDiagonals) {
    vswr_mode(h, MD_REPLACE);
    vsl_type(h, 1);
    vsl_color(h, BLACK);
    EXPECT_EQ(vsl_width(h, 3), 3);
    const int16_t flat[4] = {10, 20, 49, 20};
    v_pline(h, 2, flat);
    EXPECT_EQ(count(0, 0, 100, 100, BLACK), 3 * 40);
    EXPECT_EQ(count(10, 19, 40, 3, BLACK), 120);

    solid(0, 0, 99, 99, WHITE);
    vsl_width(h, 1);
    const int16_t diag[4] = {0, 0, 29, 29};
    v_pline(h, 2, diag);
    EXPECT_EQ(count(0, 0, 100, 100, BLACK), 30);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(px(i, i), BLACK);
}

TEST_F(VdiTest, XorPolylineInvertsEachCornerOnce) {
    vswr_mode(h, MD_XOR);
    vsl_type(h, 1);
    vsl_width(h, 1);
    const int16_t box[10] = {10, 10, 30, 10, 30, 20, 10, 20, 10, 10};
    v_pline(h, 5, box);
    EXPECT_EQ(count(0, 0, 50, 50, BLACK), 2 * 21 + 2 * 9);
    EXPECT_EQ(px(10, 10), BLACK);
    EXPECT_EQ(px(30, 20), BLACK);
}
