// The full-size toggle shared by document and editor windows.
#include <gtest/gtest.h>

#include "gem/gem.h"
#include "gem/host/headless.h"
#include "base/windows_util.h"
#include "base/rects.h"

namespace {

// The outer rectangle, borders included, which is also what wind_open takes, so the two can be
// compared directly.
GRECT current(int16_t handle) {
    GRECT r{};
    wind_get(handle, WF_CURRXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    return r;
}

TEST(ToggleFull, TwiceReturnsTheWindowToWhereItWas) {
    gemhost::HeadlessHost host;
    gemhost::install(&host);
    ASSERT_GE(appl_init(), 0);
    GRECT desk{};
    wind_get(0, WF_WORKXYWH, &desk.g_x, &desk.g_y, &desk.g_w, &desk.g_h);
    const int16_t kind = NAME | CLOSER | FULLER | MOVER | SIZER;
    // The rectangle given to wind_create is the window's full size, here the whole desktop work
    // area.
    const int16_t h = wind_create(kind, desk.g_x, desk.g_y, desk.g_w, desk.g_h);
    ASSERT_GT(h, 0);
    // Differs from the desktop in position and size, so a toggle that restored only one would
    // fail.
    const GRECT start = {47, 60, 200, 150};
    wind_open(h, start.g_x, start.g_y, start.g_w, start.g_h);

    toggle_full(h);
    EXPECT_TRUE(rect_equal(current(h), desk)) << "first: full size";
    toggle_full(h);
    EXPECT_TRUE(rect_equal(current(h), start)) << "second: back where it was";

    wind_close(h);
    wind_delete(h);
    appl_exit();
}

}  // namespace
