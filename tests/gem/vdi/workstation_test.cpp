// Opening workstations, their defaults and results.
#include "tests/support/vdi_fixture.h"

// Checks what opening a workstation returns and resets, that each virtual workstation keeps its
// own attributes, how values out of range are replaced, and how drawing and pointer calls reach
// the host. Opening takes two steps: v_opnwk gives the physical handle, and v_opnvwk reads that
// handle from the same variable it then overwrites with the virtual one. The tests share the
// fixture's handles h and phys.
TEST_F(VdiTest, OpenClearsTheScreenToWhite) {
    solid(0, 0, 639, 479, BLACK);
    int16_t work_in[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, work_out[57], again = 0;
    v_opnwk(work_in, &again, work_out);
    EXPECT_EQ(again, 1);
    EXPECT_EQ(not_colour(0, 0, 640, 480, WHITE), 0);
    // These are the highest coordinates, not sizes, so a screen of 640 by 480 gives 639 and 479.
    EXPECT_EQ(work_out[0], 639);
    EXPECT_EQ(work_out[1], 479);
    EXPECT_EQ(work_out[13], 16);
    h = phys;
    v_opnvwk(work_in, &h, work_out);
    ASSERT_GT(h, 1);
}

TEST_F(VdiTest, VirtualWorkstationsNeedTheScreenAndKeepTheirOwnAttributes) {
    int16_t work_in[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, work_out[57];
    // 7 is not the physical handle, so the open fails and reports it by setting the handle to 0.
    int16_t bad = 7;
    v_opnvwk(work_in, &bad, work_out);
    EXPECT_EQ(bad, 0);

    int16_t other = phys;
    v_opnvwk(work_in, &other, work_out);
    ASSERT_GT(other, 1);
    EXPECT_NE(other, h);
    vsf_color(other, RED);
    vswr_mode(other, MD_XOR);
    int16_t a[5], b[5];
    vqf_attributes(h, a);
    vqf_attributes(other, b);
    EXPECT_EQ(a[1], BLACK);
    EXPECT_EQ(b[1], RED);
    EXPECT_EQ(a[3], MD_REPLACE);
    EXPECT_EQ(b[3], MD_XOR);
    v_clsvwk(other);
    vsf_color(other, GREEN);  // a closed handle is ignored
    int16_t reopened = phys;
    v_opnvwk(work_in, &reopened, work_out);
    // Getting the same handle again is what gives the next check its force: neither the red set
    // before closing nor the green set after it may show up in the new workstation.
    EXPECT_EQ(reopened, other);
    vqf_attributes(reopened, b);
    EXPECT_EQ(b[1], BLACK);
    v_clsvwk(reopened);
}

TEST_F(VdiTest, FillAttributesReadBackAsSet) {
    int16_t a[5];
    vqf_attributes(h, a);  // as opened with words 1: solid, black, style 1, replace, perimeter
    EXPECT_EQ(std::vector<int16_t>(a, a + 5), (std::vector<int16_t>{1, 1, 1, 1, 1}));
    vsf_interior(h, FIS_PATTERN);
    vsf_style(h, 4);
    vsf_color(h, LBLUE);
    vswr_mode(h, MD_TRANS);
    vsf_perimeter(h, 0);
    vqf_attributes(h, a);
    // The order is interior, colour, style, writing mode, perimeter, which is not the order of the
    // calls above.
    EXPECT_EQ(std::vector<int16_t>(a, a + 5), (std::vector<int16_t>{2, 12, 4, 2, 0}));
    // Values out of range fall back.
    EXPECT_EQ(vswr_mode(h, 9), MD_REPLACE);
    EXPECT_EQ(vsf_interior(h, 12), FIS_HOLLOW);
    EXPECT_EQ(vsf_color(h, 40), BLACK);
    // Line widths are odd: 4 goes down to 3, and 0 goes up to 1.
    EXPECT_EQ(vsl_width(h, 4), 3);
    EXPECT_EQ(vsl_width(h, 0), 1);
    EXPECT_EQ(vsl_type(h, 0), 1);
}

TEST_F(VdiTest, PaletteIsThePcVgaTable) {
    const uint8_t expect[16][3] = {{255, 255, 255}, {0, 0, 0},     {255, 0, 0},   {0, 255, 0},
                                   {0, 0, 255},     {0, 255, 255}, {255, 255, 0}, {255, 0, 255},
                                   {173, 170, 173}, {82, 85, 82},  {173, 0, 0},   {0, 170, 0},
                                   {0, 0, 173},     {0, 170, 173}, {173, 170, 0}, {173, 0, 173}};
    for (int i = 0; i < 16; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(gemscreen::palette[i][c], expect[i][c]) << "colour " << i;
}

TEST_F(VdiTest, FlushHandsOnlyTheChangedAreaToTheHost) {
    struct Recorder : gemhost::Host {
        bool open_display() override { return true; }
        void close_display() override {}
        void present(const uint8_t*, int x, int y, int w, int hh) override { calls.push_back({x, y, w, hh}); }
        bool next_event(gemhost::Event&, int32_t) override { return false; }
        uint32_t now_ms() override { return 0; }
        void set_pointer(int16_t, const MFORM*) override {}
        void show_pointer(bool v) override { visible = v; }
        std::vector<std::vector<int>> calls;
        bool visible = true;
    } rec;
    const bool had = gemhost::installed();
    // current() is asked only when a host is installed; otherwise null is what goes back in at the
    // end.
    gemhost::Host* before = had ? &gemhost::current() : nullptr;
    gemhost::install(&rec);
    // Sends out whatever was drawn before this test, so that the recorded calls hold only the two
    // boxes below.
    gemscreen::flush();
    rec.calls.clear();
    solid(10, 20, 19, 29, RED);
    solid(30, 5, 34, 9, RED);
    gemscreen::flush();
    gemscreen::flush();  // nothing changed since
    ASSERT_EQ(rec.calls.size(), 1u);
    // One rectangle around both boxes: x 10 to 34 and y 5 to 29, so 25 by 25.
    EXPECT_EQ(rec.calls[0], (std::vector<int>{10, 5, 25, 25}));

    // The pointer hides and shows by count.
    v_hide_c(h);
    v_hide_c(h);
    EXPECT_FALSE(rec.visible);
    v_show_c(h, 0);
    EXPECT_FALSE(rec.visible);
    v_show_c(h, 0);
    EXPECT_TRUE(rec.visible);
    v_hide_c(h);
    v_hide_c(h);
    v_show_c(h, 1);
    EXPECT_TRUE(rec.visible);
    // rec lives on this function's stack, so it must not stay installed after the test returns.
    gemhost::install(before);
}
