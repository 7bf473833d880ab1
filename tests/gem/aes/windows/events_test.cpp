// evnt_multi as the program meets it: clicks, keys, mouse rectangles, timer, quit.
#include "tests/support/wm_fixture.h"

namespace {

struct Result {
    int16_t which = 0, mx = 0, my = 0, mb = 0, ks = 0, key = 0, clicks = 0;
    int16_t msg[8] = {};
};

class Events : public WmTest {
protected:
    Result wait(int16_t flags, int16_t clicks, int16_t state, uint32_t timer = 3000, GRECT m1 = {0, 0, 0, 0},
                int16_t m1flag = 0) {
        hand_over();
        Result r;
        r.which = evnt_multi(int16_t(flags | MU_TIMER), clicks, 1, state, m1flag, m1.g_x, m1.g_y, m1.g_w, m1.g_h, 0, 0,
                             0, 0, 0, r.msg, uint16_t(timer & 0xFFFF), uint16_t(timer >> 16), &r.mx, &r.my, &r.mb,
                             &r.ks, &r.key, &r.clicks);
        return r;
    }
};

TEST_F(Events, DoubleClickIsOneEventWithTwoClicks) {
    host.double_click(300, 300);
    Result r = wait(MU_BUTTON, 2, 1);
    EXPECT_EQ(r.which, MU_BUTTON);
    EXPECT_EQ(r.clicks, 2);
    EXPECT_EQ(wait(MU_BUTTON, 2, 1).which, MU_TIMER);  // nothing more

    host.click(300, 300);
    r = wait(MU_BUTTON, 2, 1);
    EXPECT_EQ(r.which, MU_BUTTON);
    EXPECT_EQ(r.clicks, 1);
    EXPECT_EQ(r.mb & 1, 1);
}

TEST_F(Events, ClicksAreNotCountedUnlessAskedFor) {
    host.double_click(300, 300);
    EXPECT_EQ(wait(MU_BUTTON, 1, 1).clicks, 1);
    EXPECT_EQ(wait(MU_BUTTON, 1, 0).which, MU_BUTTON);  // up again
    EXPECT_EQ(wait(MU_BUTTON, 1, 1).clicks, 1);         // the second press on its own
}

TEST_F(Events, MovingAwayEndsTheDoubleClickWait) {
    host.pause(1000);
    host.move(300, 300);
    host.press();
    host.move(310, 300);
    host.release();
    host.press();  // too far away to count
    host.release();
    const Result r = wait(MU_BUTTON, 2, 1);
    EXPECT_EQ(r.clicks, 1);
    EXPECT_EQ(r.mx, 300);
}

TEST_F(Events, ButtonStateAlreadyMetReturnsAtOnce) {
    const Result r = wait(MU_BUTTON, 1, 0);  // waiting for "up" while up
    EXPECT_EQ(r.which, MU_BUTTON);
}

TEST_F(Events, KeysArriveAsBiosCodesAndWaitTheirTurn) {
    host.key(0x1011, K_CTRL);  // Ctrl+Q
    host.key(0x1C0D);
    Result r = wait(MU_BUTTON, 1, 1, 10);  // keys not asked for are kept
    EXPECT_EQ(r.which, MU_TIMER);
    r = wait(MU_KEYBD, 0, 0);
    EXPECT_EQ(r.which, MU_KEYBD);
    EXPECT_EQ(r.key, 0x1011);
    EXPECT_EQ(r.ks, K_CTRL);
    EXPECT_EQ(wait(MU_KEYBD, 0, 0).key, 0x1C0D);
}

// Type-ahead is bounded, as a BIOS buffer is: past its 64 keys the oldest
// go, so that what the user typed last is what the program gets.
TEST_F(Events, TypeAheadKeepsTheLatestKeys) {
    constexpr int TYPED = 100, KEPT = 64;
    for (int k = 1; k <= TYPED; ++k) host.key(uint16_t(k));
    EXPECT_EQ(wait(MU_BUTTON, 1, 1, 60000).which, MU_TIMER);  // every key typed, none taken yet
    for (int k = TYPED - KEPT + 1; k <= TYPED; ++k) {
        const Result r = wait(MU_KEYBD, 0, 0, 10);
        ASSERT_EQ(r.which, MU_KEYBD) << "key " << k;
        EXPECT_EQ(r.key, k);
    }
    EXPECT_EQ(wait(MU_KEYBD, 0, 0, 10).which, MU_TIMER) << "no more keys";
}

TEST_F(Events, MouseRectangleEntryAndExit) {
    const GRECT box{400, 300, 50, 50};
    host.move(100, 100);
    host.move(420, 320);
    Result r = wait(MU_M1, 0, 0, 3000, box, 0);
    EXPECT_EQ(r.which, MU_M1);
    EXPECT_EQ(r.mx, 420);
    // Already inside: an exit wait waits for the move out.
    host.move(460, 320);
    r = wait(MU_M1, 0, 0, 3000, box, 1);
    EXPECT_EQ(r.which, MU_M1);
    EXPECT_EQ(r.mx, 460);
}

// A program that polls a condition which already holds gets it at once; asked
// again with nothing new, the AES waits for something to happen (here the timer).
TEST_F(Events, PollingAHeldConditionWaitsTheSecondTime) {
    const GRECT desk{0, 19, 640, 461};
    const uint32_t t0 = host.now_ms();
    EXPECT_EQ(wait(MU_M1, 0, 0, 500, desk, 0).which, MU_M1);
    EXPECT_EQ(host.now_ms(), t0);
    EXPECT_EQ(wait(MU_M1, 0, 0, 500, desk, 0).which, MU_M1 | MU_TIMER);
    EXPECT_GE(host.now_ms() - t0, 500u);
}

TEST_F(Events, TimerLetsTheTimePass) {
    const uint32_t before = host.now_ms();
    EXPECT_EQ(wait(MU_KEYBD, 0, 0, 70000).which, MU_TIMER);  // above 16 bits of milliseconds
    EXPECT_GE(host.now_ms() - before, 70000u);
    EXPECT_EQ(wait(0, 0, 0, 0).which, MU_TIMER);
}

TEST_F(Events, HostQuitBecomesApTerm) {
    host.quit();
    const Result r = wait(MU_MESAG, 0, 0);
    EXPECT_EQ(r.which, MU_MESAG);
    EXPECT_EQ(r.msg[0], AP_TERM);
}

TEST_F(Events, MessagesWrittenToItselfComeBack) {
    const int16_t msg[8] = {MN_SELECTED, 0, 0, 3, 17, 0, 0, 0};
    EXPECT_EQ(appl_write(0, 16, msg), 1);
    EXPECT_EQ(appl_write(5, 16, msg), 0);  // no such application
    const Result r = wait(MU_MESAG, 0, 0);
    EXPECT_EQ(r.which, MU_MESAG);
    EXPECT_EQ(r.msg[0], MN_SELECTED);
    EXPECT_EQ(r.msg[4], 17);
}

// The pipe is a ring: what comes back is what was sent, in order, also once
// the ring has gone round; past its limit only redraws are still taken.
TEST_F(Events, ThePipeKeepsItsOrderRoundTheRingAndPastItsLimit) {
    int16_t sent = 0, taken = 0;
    auto send = [&](int count) {
        for (int i = 0; i < count; ++i, ++sent) {
            const int16_t msg[8] = {MN_SELECTED, 0, 0, 3, sent, 0, 0, 0};
            appl_write(0, 16, msg);
        }
    };
    int16_t msg[8] = {}, none = 0;
    auto next = [&] {
        return evnt_multi(MU_MESAG | MU_TIMER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, msg, 0, 0, &none, &none, &none,
                          &none, &none, &none);
    };
    auto take = [&](int count) {
        for (int i = 0; i < count; ++i, ++taken) {
            ASSERT_EQ(next() & MU_MESAG, MU_MESAG) << taken;
            ASSERT_EQ(msg[4], taken);
        }
    };
    send(3000);
    take(2500);
    send(3596);  // 4096 waiting, the newest ones past the end of the ring
    const int16_t refused[8] = {MN_SELECTED, 0, 0, 3, -1, 0, 0, 0};
    appl_write(0, 16, refused);
    const int16_t redraw[8] = {WM_REDRAW, 0, 0, 7, 1, 2, 3, 4};
    appl_write(0, 16, redraw);
    take(4096);
    ASSERT_EQ(next() & MU_MESAG, MU_MESAG);
    EXPECT_EQ(msg[0], WM_REDRAW) << "a redraw is taken when the pipe is full";
    EXPECT_EQ(next() & MU_MESAG, 0);
}

TEST_F(Events, PointerShapesAndHidingAreCounted) {
    graf_mouse(POINT_HAND, nullptr);
    EXPECT_EQ(host.pointer_shape(), POINT_HAND);
    graf_mouse(99, nullptr);
    EXPECT_EQ(host.pointer_shape(), ARROW);
    graf_mouse(M_OFF, nullptr);
    graf_mouse(M_OFF, nullptr);
    graf_mouse(M_ON, nullptr);
    EXPECT_FALSE(host.pointer_visible());
    graf_mouse(M_ON, nullptr);
    EXPECT_TRUE(host.pointer_visible());
    int16_t wc, hc, wb, hb;
    EXPECT_GT(graf_handle(&wc, &hc, &wb, &hb), 0);
    EXPECT_EQ(wc, 8);
    EXPECT_EQ(hc, 16);
    EXPECT_EQ(wb, 19);
    EXPECT_EQ(hb, 19);
}

TEST(ApplInit, FailsWithoutADisplay) {
    gemhost::HeadlessHost none(false);
    gemhost::install(&none);
    EXPECT_FALSE(gem_resident());
    EXPECT_EQ(appl_init(), -1);
    gemhost::install(nullptr);
    EXPECT_EQ(appl_init(), -1);
}

}  // namespace
