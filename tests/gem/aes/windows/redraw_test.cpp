// What opening, closing, moving, sizing and topping ask the application to
// redraw, and what the AES paints itself.
#include "gem/aes/aes_internal.h"
#include "gem/vdi/screen.h"
#include "tests/support/wm_fixture.h"

namespace {

using Redraw = WmTest;

GRECT and_of(const GRECT& a, const GRECT& b) {
    const int x0 = std::max(a.g_x, b.g_x), y0 = std::max(a.g_y, b.g_y);
    const int x1 = std::min(a.g_x + a.g_w, b.g_x + b.g_w), y1 = std::min(a.g_y + a.g_h, b.g_y + b.g_h);
    return {int16_t(x0), int16_t(y0), int16_t(x1 - x0), int16_t(y1 - y0)};
}

TEST_F(Redraw, OpenAsksForTheWorkAreaOnly) {
    const int16_t a = open_window(NAME | MOVER, {50, 50, 300, 200});
    std::vector<Msg> m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].type(), WM_REDRAW);
    EXPECT_EQ(m[0].handle(), a);
    EXPECT_EQ(m[0].rect(), work_of(a));

    const int16_t b = open_window(NAME | MOVER, {100, 100, 300, 200});
    m = messages();
    ASSERT_EQ(m.size(), 1u);  // the window below uncovers nothing
    EXPECT_EQ(m[0].handle(), b);
    EXPECT_EQ(m[0].rect(), work_of(b));
}

TEST_F(Redraw, CloseAsksForExactlyWhatItUncovers) {
    const int16_t a = open_window(NAME | MOVER, {50, 50, 300, 200});
    const int16_t b = open_window(NAME | MOVER, {100, 100, 300, 200});
    messages();
    wind_close(b);
    const std::vector<Msg> m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].handle(), a);
    EXPECT_EQ(m[0].rect(), and_of(work_of(a), {100, 100, 300, 200}));
    // The desktop comes back where nothing else lies.
    gemscreen::flush();
    EXPECT_EQ(wind_find(380, 280), 0);
    EXPECT_GT(screen_green(380, 280, 20, 20), 0);
}

TEST_F(Redraw, MoveCarriesTheImageAndAsksOnlyForWhatWasUncovered) {
    const int16_t a = open_window(NAME | MOVER, {50, 50, 300, 200});
    const int16_t b = open_window(NAME | MOVER, {100, 100, 200, 150});
    messages();
    // Something the application drew in b's work area.
    const GRECT wb = work_of(b);
    gemscreen::pixels()[size_t(wb.g_y + 5) * SCREEN_W + size_t(wb.g_x + 5)] = RED;
    wind_set(b, WF_CURRXYWH, 150, 100, 200, 150);
    const std::vector<Msg> m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].handle(), a);
    EXPECT_EQ(m[0].rect(), and_of(work_of(a), {100, 100, 50, 150}));
    EXPECT_EQ(gemscreen::pixels()[size_t(wb.g_y + 5) * SCREEN_W + size_t(wb.g_x + 55)], RED);
}

TEST_F(Redraw, GrowAsksForTheWholeWorkAreaShrinkForNothingOfItsOwn) {
    const int16_t a = open_window(NAME | MOVER, {50, 50, 300, 200});
    const int16_t b = open_window(NAME | MOVER | SIZER, {100, 100, 200, 150});
    messages();
    wind_set(b, WF_CURRXYWH, 100, 100, 250, 170);
    std::vector<Msg> m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].handle(), b);
    EXPECT_EQ(m[0].rect(), work_of(b));

    wind_set(b, WF_CURRXYWH, 100, 100, 150, 100);
    m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].handle(), a);
    // a's work area within what b gave up: b's old frame less its new one, as one bounding box.
    EXPECT_EQ(m[0].rect(), and_of(work_of(a), {100, 100, 250, 170}));
}

TEST_F(Redraw, ToppingAsksForTheHiddenPartOnly) {
    const int16_t a = open_window(NAME | MOVER, {50, 50, 300, 200});
    open_window(NAME | MOVER, {200, 100, 300, 200});
    messages();
    wind_set(a, WF_TOP, nullptr);
    const std::vector<Msg> m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].handle(), a);
    EXPECT_EQ(m[0].rect(), and_of(work_of(a), {200, 100, 300, 200}));
    int16_t top, d;
    wind_get(0, WF_TOP, &top, &d, &d, &d);
    EXPECT_EQ(top, a);
}

// What a dialog covered: desktop and frames repainted, each window asked for its share.
TEST_F(Redraw, AreaOfAFinishedDialogIsAskedForFromEveryWindowInIt) {
    const int16_t a = open_window(NAME | MOVER, {50, 50, 300, 200});
    const int16_t b = open_window(NAME | MOVER, {200, 150, 300, 200});
    messages();
    const GRECT dialog{150, 100, 300, 150};
    uint8_t& desk_pixel = gemscreen::pixels()[size_t(120) * SCREEN_W + 420];
    desk_pixel = RED;  // what the dialog left on the desktop
    aes::wm_redraw_area(dialog);
    EXPECT_NE(desk_pixel, RED);
    const std::vector<Msg> m = messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].handle(), b);
    EXPECT_EQ(m[0].rect(), and_of(work_of(b), dialog));
    EXPECT_EQ(m[1].handle(), a);
    // a's part of the dialog area not under b: its bounding box.
    EXPECT_EQ(m[1].rect(), and_of(work_of(a), dialog));
}

TEST_F(Redraw, RedrawsForOneWindowMergeAndNoneIsLost) {
    const int16_t a = open_window(NAME, {50, 50, 300, 200});
    const int16_t b = open_window(NAME, {360, 50, 200, 200});
    messages();
    const int16_t r1[8] = {WM_REDRAW, 0, 0, a, 60, 80, 10, 10};
    const int16_t r2[8] = {WM_REDRAW, 0, 0, b, 400, 100, 10, 10};
    const int16_t r3[8] = {WM_REDRAW, 0, 0, a, 100, 120, 20, 5};
    EXPECT_EQ(appl_write(0, 16, r1), 1);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(appl_write(0, 16, r2), 1);
    EXPECT_EQ(appl_write(0, 16, r3), 1);
    const std::vector<Msg> m = messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].handle(), a);
    EXPECT_EQ(m[0].rect(), (GRECT{60, 80, 60, 45}));
    EXPECT_EQ(m[1].handle(), b);
    EXPECT_EQ(m[1].rect(), (GRECT{400, 100, 10, 10}));
}

TEST_F(Redraw, FramesShowTheirPartsOnlyOnTheTopWindow) {
    const int16_t a = open_window(ALL_PARTS, {20, 40, 250, 200});
    open_window(ALL_PARTS, {330, 40, 250, 200});
    messages();
    gemscreen::flush();
    // The closer symbol of the top window, none on the other one.
    EXPECT_GT(count(333, 43, 13, 13, BLACK), 4);
    EXPECT_EQ(count(23, 43, 13, 13, BLACK), 0);
    // Elevator track of the top window is dotted, the other bar plain white.
    EXPECT_GT(count(580 - 15, 150, 11, 20, BLACK), 0);
    EXPECT_EQ(count(270 - 15, 150, 11, 20, BLACK), 0);
    // The lower window's sizer box is empty: the symbol it showed on top is gone.
    EXPECT_GT(count(580 - 17, 240 - 17, 15, 15, BLACK), 4);
    EXPECT_EQ(count(270 - 17, 240 - 17, 15, 15, BLACK), 0);
    (void)a;
}

}  // namespace
