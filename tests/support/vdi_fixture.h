// A screen workstation with one virtual workstation on it, and ways to look at pixels.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gem/gem.h"
#include "gem/host/host.h"
#include "gem/vdi/screen.h"

// Each test gets its own pair: the physical workstation opens first and the virtual one on top of
// it. Tests draw through h, while the static helpers read the screen memory directly.
class VdiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last entry, 2, asks for raster coordinates, so y grows downwards as it does in px.
        int16_t work_in[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
        int16_t work_out[57];
        v_opnwk(work_in, &phys, work_out);
        ASSERT_EQ(phys, 1) << "the workstation did not open (fonts missing?)";
        h = phys;
        // h carries the physical handle in and the virtual handle out, which is why it is set to
        // phys first.
        v_opnvwk(work_in, &h, work_out);
        ASSERT_GT(h, 1);
    }
    void TearDown() override {
        v_clsvwk(h);
        v_clswk(phys);
    }

    static uint8_t px(int x, int y) { return gemscreen::pixels()[y * gemscreen::W + x]; }
    static int count(int x, int y, int w, int hgt, int colour) {
        int n = 0;
        for (int yy = y; yy < y + hgt; ++yy)
            for (int xx = x; xx < x + w; ++xx) n += px(xx, yy) == colour;
        return n;
    }
    // Pixels of the rectangle that are not colour.
    static int not_colour(int x, int y, int w, int hgt, int colour) { return w * hgt - count(x, y, w, hgt, colour); }
    static std::vector<uint8_t> snapshot() {
        return std::vector<uint8_t>(gemscreen::pixels(), gemscreen::pixels() + gemscreen::W * gemscreen::H);
    }
    // Both corners are filled: solid(0, 0, 9, 9) covers the 100 pixels that count(0, 0, 10, 10,
    // colour) looks at.
    void solid(int x1, int y1, int x2, int y2, int16_t colour) {
        vswr_mode(h, MD_REPLACE);
        vsf_interior(h, FIS_SOLID);
        vsf_color(h, colour);
        const int16_t pxy[4] = {int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
        vr_recfl(h, pxy);
    }

    int16_t phys = 0;
    int16_t h = 0;
};
