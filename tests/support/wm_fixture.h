// A fresh AES on the headless host, driven from the test's own thread: the
// test queues input, hands it over, then calls evnt_multi, which takes it.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "gem/gem.h"
#include "gem/host/headless.h"
#include "tests/support/aes_test.h"

struct Msg {
    int16_t w[8];
    int16_t type() const { return w[0]; }
    int16_t handle() const { return w[3]; }
    GRECT rect() const { return {w[4], w[5], w[6], w[7]}; }
};

inline bool operator==(const GRECT& a, const GRECT& b) {
    return a.g_x == b.g_x && a.g_y == b.g_y && a.g_w == b.g_w && a.g_h == b.g_h;
}

inline std::ostream& operator<<(std::ostream& os, const GRECT& r) {
    return os << "(" << r.g_x << ", " << r.g_y << ", " << r.g_w << ", " << r.g_h << ")";
}

class WmTest : public AesTest {
protected:
    // Every message waiting, taking all queued input first (the wait ends on
    // the timer once nothing is left).
    std::vector<Msg> messages() {
        hand_over();
        std::vector<Msg> out;
        for (;;) {
            Msg m{};
            int16_t d;
            const int16_t which = evnt_multi(MU_MESAG | MU_TIMER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m.w, 3000, 0,
                                             &d, &d, &d, &d, &d, &d);
            if (!(which & MU_MESAG)) return out;
            out.push_back(m);
        }
    }

    std::vector<Msg> messages_of(int16_t type) {
        std::vector<Msg> out;
        for (const Msg& m : messages())
            if (m.type() == type) out.push_back(m);
        return out;
    }

    static int16_t open_window(int16_t kind, GRECT r) {
        const int16_t h = wind_create(kind, 0, 19, 640, 461);
        EXPECT_GT(h, 0);
        EXPECT_EQ(wind_open(h, r.g_x, r.g_y, r.g_w, r.g_h), 1);
        return h;
    }

    static GRECT work_of(int16_t h) {
        GRECT r;
        wind_get(h, WF_WORKXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
        return r;
    }

    static std::vector<GRECT> rect_list(int16_t h) {
        std::vector<GRECT> out;
        GRECT r;
        wind_get(h, WF_FIRSTXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
        while (r.g_w != 0 && r.g_h != 0 && out.size() < 1000) {
            out.push_back(r);
            wind_get(h, WF_NEXTXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
        }
        return out;
    }

    // Pixels of colour c in a screen rectangle, as last handed to the host.
    int count(int x, int y, int w, int h, int c) const {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) n += host.pixel(i, j) == c;
        return n;
    }
    int screen_green(int x, int y, int w, int h) const { return count(x, y, w, h, GREEN); }
};

constexpr int16_t ALL_PARTS = NAME | CLOSER | FULLER | MOVER | INFO | SIZER | UPARROW | DNARROW | VSLIDE;
