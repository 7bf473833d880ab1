// What a person sees of the running program: window parts to point at, icons
// compared pixel by pixel with their planes, and the buttons of an alert.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "documents/doc_store.h"
#include "gem/aes/wm_core.h"
#include "gem/gem.h"
#include "tests/support/app_runner.h"

struct Point {
    int x, y;
};

inline Point middle(const GRECT& r) { return {r.g_x + r.g_w / 2, r.g_y + r.g_h / 2}; }

// The parts of a window's frame where the AES draws them now.
inline aes::Layout parts_of(int16_t handle) {
    const aes::Window* w = aes::window(handle);
    EXPECT_NE(w, nullptr) << "window " << handle;
    return w ? aes::layout(*w) : aes::Layout{};
}

inline GRECT outer_of(int16_t handle) {
    GRECT r{};
    wind_get(handle, WF_CURRXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    return r;
}

inline GRECT work_of(int16_t handle) {
    GRECT r{};
    wind_get(handle, WF_WORKXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    return r;
}

// Pixel (x, y) of a plane as the store keeps it (device form: the two bytes of
// every standard-form word exchanged).
inline bool plane_bit(const int16_t* plane, int w, int x, int y) {
    const auto* p = reinterpret_cast<const uint8_t*>(plane);
    const size_t rb = size_t((w + 15) / 16) * 2;
    const size_t word = size_t(y) * rb + size_t(x / 16) * 2;
    const uint16_t v = uint16_t(p[word + 1] | (p[word] << 8));
    return (v >> (15 - x % 16)) & 1;
}

// How icon k of a document looks on the screen where the grid puts it now.
struct IconLook {
    int checked = 0;  // pixels of the mask or data inside the work area
    int wrong = 0;    // of those, not in the colour the planes and ib_char give
};

// Screen origin of icon k's object with the present scroll offset.
inline Point icon_origin(const DOCWIN& d, int k) {
    const OBJECT& o = d.tree[k + 1];
    return {d.work.g_x + o.ob_x, d.work.g_y + o.ob_y - d.scroll_y};
}

// Data pixels in the foreground colour, mask pixels without data in the
// background colour; selected, the two exchanged. Pixels under the letter (a
// small-font glyph at ib_xchar, ib_ychar of the image) are left out.
inline IconLook look_of_icon(const gemhost::HeadlessHost& host, const DOCWIN& d, int k, bool selected = false) {
    const ICONBLK& ib = d.icons[k];
    int fg = (ib.ib_char >> 12) & 15, bg = (ib.ib_char >> 8) & 15;
    if (selected) std::swap(fg, bg);
    const Point o = icon_origin(d, k);
    const int ix = o.x + ib.ib_xicon, iy = o.y + ib.ib_yicon;
    const GRECT letter{int16_t(ix + ib.ib_xchar), int16_t(iy + ib.ib_ychar), 8, 10};
    IconLook look;
    for (int y = 0; y < ib.ib_hicon; ++y)
        for (int x = 0; x < ib.ib_wicon; ++x) {
            const int sx = ix + x, sy = iy + y;
            if (sx < d.work.g_x || sy < d.work.g_y || sx >= d.work.g_x + d.work.g_w || sy >= d.work.g_y + d.work.g_h)
                continue;
            if ((ib.ib_char & 0xFF) != 0 && sx >= letter.g_x && sx < letter.g_x + letter.g_w && sy >= letter.g_y &&
                sy < letter.g_y + letter.g_h)
                continue;
            const bool data = plane_bit(ib.ib_pdata, ib.ib_wicon, x, y);
            const bool mask = plane_bit(ib.ib_pmask, ib.ib_wicon, x, y);
            if (!data && !mask) continue;
            ++look.checked;
            if (host.pixel(sx, sy) != (data ? fg : bg)) ++look.wrong;
        }
    return look;
}

// The buttons of the alert on the screen, top to bottom: runs of exactly 16
// white rows between black frame rows in one column, found from the right.
// An alert's buttons stand two rows apart; a button of a window under the
// alert that shares the column stands further off, in a group of its own.
inline std::vector<Point> alert_buttons(const gemhost::HeadlessHost& host, size_t n) {
    constexpr int MAX_GAP = 40;
    for (int x = 639; x >= 0; --x) {
        std::vector<std::vector<Point>> groups;
        int run = 0;
        for (int y = 1; y < 480; ++y) {
            if (host.pixel(x, y) == WHITE) {
                ++run;
                continue;
            }
            if (run == 16 && host.pixel(x, y - 17) == BLACK && host.pixel(x, y) == BLACK) {
                if (groups.empty() || y - 8 - groups.back().back().y > MAX_GAP) groups.emplace_back();
                groups.back().push_back({x - 4, y - 8});
            }
            run = 0;
        }
        const auto fits = [n](const std::vector<Point>& g) { return g.size() == n; };
        if (std::count_if(groups.begin(), groups.end(), fits) == 1)
            return *std::find_if(groups.begin(), groups.end(), fits);
    }
    return {};
}

inline std::string sample(const std::string& rel) { return std::string(TAMBEX_SAMPLES_DIR) + "/" + rel; }
inline bool have_sample(const std::string& rel) { return std::filesystem::is_regular_file(sample(rel)); }
#define REQUIRE_SAMPLE(rel) \
    if (!have_sample(rel)) GTEST_SKIP() << "sample file " << (rel) << " not found under " TAMBEX_SAMPLES_DIR

// A failing screen test leaves the screen behind as a PNG.
class ScreenTest : public ::testing::Test {
protected:
    void shot_on_failure(const AppRunner& app) {
        if (HasFailure())
            ADD_FAILURE() << "screen: "
                          << app.screenshot(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
};
