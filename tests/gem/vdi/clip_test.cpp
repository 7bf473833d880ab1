// Clipping limits every kind of output.
#include <cstring>
#include <functional>

#include "tests/support/vdi_fixture.h"

TEST_F(VdiTest, ClippingLimitsEveryKindOfOutput) {
    // One plane of 16 x 64 pixels, two bytes a row, with every bit set. It is static so that the
    // lambdas below can use it without a capture, as is the next one.
    static uint8_t image[2 * 64];
    std::memset(image, 0xFF, sizeof image);
    static std::vector<uint16_t> planes(size_t(4) * 64, 0xFFFF);  // colour 15 everywhere
    struct Case {
        const char* name;
        std::function<void(int16_t)> draw;
    };
    // Every shape crosses the clip rectangle used below, so each has pixels both to keep and to
    // lose.
    const Case cases[] = {
        {"bar",
         [](int16_t hd) {
             vsf_interior(hd, FIS_SOLID);
             const int16_t p[4] = {0, 0, 99, 99};
             v_bar(hd, p);
         }},
        {"fillarea",
         [](int16_t hd) {
             vsf_interior(hd, FIS_SOLID);
             const int16_t p[6] = {0, 0, 99, 0, 50, 99};
             v_fillarea(hd, 3, p);
         }},
        {"pline",
         [](int16_t hd) {
             vsl_width(hd, 5);
             const int16_t p[4] = {0, 30, 99, 30};
             v_pline(hd, 2, p);
         }},
        {"gtext",
         [](int16_t hd) {
             int16_t d;
             vst_height(hd, 13, &d, &d, &d, &d);
             // Vertical alignment 5 puts the top of the text at y 24, so the letters fall within
             // the clip's rows 20 to 39.
             vst_alignment(hd, 0, 5, &d, &d);
             v_gtext(hd, 14, 24, "MMMMMMMM");
         }},
        {"vrt_cpyfm",
         [](int16_t hd) {
             // A form with a null address stands for the screen.
             MFDB src{image, 16, 64, 1, 0, 1, 0, 0, 0}, scr{nullptr, 0, 0, 0, 0, 0, 0, 0, 0};
             const int16_t p[8] = {0, 0, 15, 63, 22, 0, 37, 63}, c[2] = {BLACK, WHITE};
             vrt_cpyfm(hd, MD_REPLACE, p, &src, &scr, c);
         }},
        {"vro_cpyfm",
         [](int16_t hd) {
             MFDB src{planes.data(), 16, 64, 1, 0, 4, 0, 0, 0}, scr{nullptr, 0, 0, 0, 0, 0, 0, 0, 0};
             const int16_t p[8] = {0, 0, 15, 63, 22, 0, 37, 63};
             vro_cpyfm(hd, S_ONLY, p, &src, &scr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Painted afresh for each case, so that any pixel no longer red was drawn by that case.
        solid(0, 0, 639, 479, RED);
        const int16_t clip[4] = {25, 20, 34, 39};  // 10 x 20
        vs_clip(h, 1, clip);
        vswr_mode(h, MD_REPLACE);
        vsf_color(h, BLACK);
        vsl_color(h, BLACK);
        vst_color(h, BLACK);
        c.draw(h);
        // Clipping goes off again so that it does not stay on for the next case.
        vs_clip(h, 0, nullptr);
        EXPECT_LT(count(25, 20, 10, 20, RED), 200) << "nothing drawn inside";
        // Outside the clip 307200 - 200 = 307000 pixels must still be red; those left red inside
        // are added because a shape need not fill the clip.
        EXPECT_EQ(count(0, 0, 640, 480, RED), 640 * 480 - 200 + count(25, 20, 10, 20, RED)) << "drawn outside";
    }
}

TEST_F(VdiTest, DrawingOffTheScreenIsCut) {
    vsf_interior(h, FIS_SOLID);
    vsf_color(h, BLACK);
    // Corners are inclusive, so ending at y 5 leaves six rows on the screen.
    const int16_t bar[4] = {-100, -100, 10000, 5};
    v_bar(h, bar);
    EXPECT_EQ(count(0, 0, 640, 6, BLACK), 640 * 6);
    EXPECT_EQ(count(0, 6, 640, 474, BLACK), 0);
    // The ends lie 64000 apart, more than an int16_t can hold.
    const int16_t line[4] = {-32000, 470, 32000, 470};
    v_pline(h, 2, line);
    EXPECT_EQ(count(0, 470, 640, 1, BLACK), 640);
    v_gtext(h, 630, 479, "clipped at the edge");
    MFDB scr{nullptr, 0, 0, 0, 0, 0, 0, 0, 0};
    // The target overlaps its source and runs past the right and bottom edges, leaving 20 x 20 of
    // its 40 x 80 pixels on the screen.
    const int16_t far[8] = {600, 400, 639, 479, 620, 460, 659, 539};
    vro_cpyfm(h, S_ONLY, far, &scr, &scr);
}
