// A person working the window parts with the pointer, and the messages that follow.
#include "tests/support/wm_fixture.h"

namespace {

// Drives window parts with a simulated pointer and checks which messages the application receives.
// Setup opens one window with its parts at a fixed frame and drops the messages from opening it,
// so a test sees only what its own clicks and drags cause. The AES only reports the wish to move,
// size or scroll; the window keeps its frame and slider values until the application sets them,
// which is why several tests can start a second drag from the same spot.
class Controls : public WmTest {
protected:
    void SetUp() override {
        WmTest::SetUp();
        win = open_window(ALL_PARTS | HSLIDE | LFARROW | RTARROW, frame);
        messages();
    }
    // Points inside the parts of a window at frame (100, 60, 300, 250).
    static constexpr int X = 100, Y = 60, W = 300, H = 250;
    // With this frame these are x 390 and y 300, ten pixels in from the right and bottom edges and
    // so inside the 19 pixel wide bars.
    static constexpr int RIGHT_BAR = X + W - 10, BOTTOM_BAR = Y + H - 10;

    // An ASSERT cannot be used in a function that returns a value, so a wrong count is only
    // recorded, and an empty Msg is returned rather than reading the first element of an empty
    // vector.
    Msg only(int16_t type) {
        const std::vector<Msg> m = messages_of(type);
        EXPECT_EQ(m.size(), 1u) << "message " << type;
        return m.empty() ? Msg{} : m[0];
    }

    const GRECT frame{X, Y, W, H};
    int16_t win = 0;
};

struct ClickCase {
    int x, y;
    int16_t type, arg;
};

TEST_F(Controls, ClicksOnPartsSendTheirMessages) {
    // Both elevators stand in the middle so that there is track on either side of them for the
    // page clicks.
    wind_set(win, WF_VSLIDE, 500, 0, 0, 0);
    wind_set(win, WF_HSLIDE, 500, 0, 0, 0);
    const ClickCase cases[] = {
        {X + 9, Y + 9, WM_CLOSED, 0},
        {X + W - 10, Y + 9, WM_FULLED, 0},
        {RIGHT_BAR, Y + 45, WM_ARROWED, WA_UPLINE},      // just below title and info line
        {RIGHT_BAR, Y + H - 28, WM_ARROWED, WA_DNLINE},  // just above the sizer
        {RIGHT_BAR, Y + 70, WM_ARROWED, WA_UPPAGE},      // track above the elevator
        {RIGHT_BAR, Y + H - 50, WM_ARROWED, WA_DNPAGE},  // track below it
        {X + 9, BOTTOM_BAR, WM_ARROWED, WA_LFLINE},
        {X + W - 28, BOTTOM_BAR, WM_ARROWED, WA_RTLINE},
        {X + 30, BOTTOM_BAR, WM_ARROWED, WA_LFPAGE},
        {X + W - 50, BOTTOM_BAR, WM_ARROWED, WA_RTPAGE},
    };
    for (const ClickCase& c : cases) {
        host.click(c.x, c.y);
        const std::vector<Msg> m = messages();
        ASSERT_EQ(m.size(), 1u) << "click at " << c.x << "," << c.y;
        EXPECT_EQ(m[0].type(), c.type) << "click at " << c.x << "," << c.y;
        EXPECT_EQ(m[0].handle(), win);
        // The argument is compared for arrow messages only; the 0 in the closer and fuller rows is
        // a filler.
        if (c.type == WM_ARROWED) {
            EXPECT_EQ(m[0].w[4], c.arg) << "click at " << c.x << "," << c.y;
        }
    }
}

TEST_F(Controls, CloserReleasedElsewhereDoesNothing) {
    host.drag(X + 9, Y + 9, X + 80, Y + 100);
    EXPECT_TRUE(messages().empty());
}

TEST_F(Controls, DraggingTheTitleMovesAnOutlineThenSendsMoved) {
    // The pointer goes 40 right and 30 down, so the frame asked for is (140, 90) with its size
    // unchanged.
    host.drag(X + 150, Y + 9, X + 190, Y + 39);
    const Msg m = only(WM_MOVED);
    EXPECT_EQ(m.rect(), (GRECT{X + 40, Y + 30, W, H}));
    // Nothing was moved by the AES itself, and the outline left no trace.
    GRECT r;
    wind_get(win, WF_CURRXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    EXPECT_EQ(r, frame);
}

TEST_F(Controls, EachStepOfTheOutlineHandsOverOnlyItsEdges) {
    // Eight steps of a 300 x 250 outline; the box itself would be 75000
    // pixels at every step.
    const long before = host.changed_area();
    host.drag(X + 150, Y + 9, X + 190, Y + 39);
    only(WM_MOVED);
    // The limit holds for the whole drag, not for one step: handing over the full box even once
    // would already reach 75000 and fail.
    EXPECT_LT(host.changed_area() - before, long(W) * H);
}

TEST_F(Controls, TheTitleCannotGoAboveTheMenuBar) {
    // Going from y 69 to 2 would put the frame at y -7; it stops at 19, the first row below the
    // menu bar.
    host.drag(X + 150, Y + 9, X + 150, 2);
    EXPECT_EQ(only(WM_MOVED).rect().g_y, 19);
}

TEST_F(Controls, DraggingTheSizerSendsSized) {
    host.drag(X + W - 10, Y + H - 10, X + W + 30, Y + H - 50);
    EXPECT_EQ(only(WM_SIZED).rect(), (GRECT{X, Y, W + 40, H - 40}));
    // This drag would leave 300 - 280 = 20 by 250 - 230 = 20 pixels, so both sides are raised to
    // the minimum of 133.
    host.drag(X + W - 10, Y + H - 10, X + 10, Y + 10);  // not below seven boxes
    EXPECT_EQ(only(WM_SIZED).rect(), (GRECT{X, Y, 7 * 19, 7 * 19}));
}

TEST_F(Controls, ElevatorClickedInPlaceKeepsItsPosition) {
    // Several positions share a pixel: 0 and 1 both give offset 0, 999 and 1000 both give 128.
    // Position 333 gives offset 43, which would convert back to about 336. The message must
    // therefore carry the stored position when the pointer has not moved.
    for (int16_t pos : {0, 1, 333, 999, 1000}) {
        wind_set(win, WF_VSLSIZE, 200, 0, 0, 0);
        wind_set(win, WF_VSLIDE, pos, 0, 0, 0);
        // The elevator's middle: the track is 160 pixels from y 114, the elevator 32 of them.
        const int offset = (128 * pos + 500) / 1000;
        host.click(RIGHT_BAR, 114 + offset + 16);
        const Msg m = only(WM_VSLID);
        EXPECT_EQ(m.w[4], pos);
    }
}

TEST_F(Controls, DraggingTheElevatorSendsTheNewPosition) {
    wind_set(win, WF_VSLSIZE, 200, 0, 0, 0);
    wind_set(win, WF_VSLIDE, 0, 0, 0, 0);
    host.drag(RIGHT_BAR, 130, RIGHT_BAR, 130 + 64);
    EXPECT_EQ(only(WM_VSLID).w[4], 500);  // 64 of 128 pixels of room
    // The pull of 340 pixels is far more than the 128 of room, so the position stops at its upper
    // end.
    host.drag(RIGHT_BAR, 130, RIGHT_BAR, 470);
    EXPECT_EQ(only(WM_VSLID).w[4], 1000);
}

TEST_F(Controls, PressOnALowerWindowAsksToTopIt) {
    const int16_t other = open_window(NAME | MOVER, {300, 200, 200, 150});
    messages();
    host.click(X + 50, Y + 100);  // win's work area, now below other
    const std::vector<Msg> m = messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].type(), WM_UNTOPPED);
    EXPECT_EQ(m[0].handle(), other);
    EXPECT_EQ(m[1].type(), WM_TOPPED);
    EXPECT_EQ(m[1].handle(), win);
}

TEST_F(Controls, WorkAreaAndDesktopPressesReachTheApplication) {
    for (auto p : {std::pair<int, int>{X + 100, Y + 100}, std::pair<int, int>{600, 400}}) {
        host.click(p.first, p.second);
        hand_over();
        int16_t mx, my, mb, ks, kr, clicks;
        int16_t msg[8];
        const int16_t which = evnt_multi(MU_BUTTON | MU_MESAG | MU_TIMER, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, msg,
                                         3000, 0, &mx, &my, &mb, &ks, &kr, &clicks);
        // Equality, not a bit test: it also shows that no message came with the press and that the
        // timer, there to end a failed wait, did not run out.
        EXPECT_EQ(which, MU_BUTTON);
        EXPECT_EQ(mx, p.first);
        EXPECT_EQ(my, p.second);
        messages();
    }
}

TEST_F(Controls, ScreenLockLeavesPartsToTheApplication) {
    wind_update(BEG_UPDATE);
    host.click(X + 9, Y + 9);
    hand_over();
    int16_t d, msg[8];
    const int16_t which = evnt_multi(MU_BUTTON | MU_MESAG | MU_TIMER, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, msg, 3000,
                                     0, &d, &d, &d, &d, &d, &d);
    EXPECT_EQ(which, MU_BUTTON);
    // The lock is lifted before looking for WM_CLOSED, so a close that was merely held back would
    // still be noticed.
    wind_update(END_UPDATE);
    EXPECT_TRUE(messages_of(WM_CLOSED).empty());
}

}  // namespace
