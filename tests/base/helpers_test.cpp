// The small shared operations whose exact rules windows, icons and popups rely on.
#include <gtest/gtest.h>

#include "base/memory.h"
#include "base/windows_util.h"
#include "base/bitmaps.h"
#include "base/rects.h"

namespace {

// The split is not at the middle: a remainder of 0 to 3 past a multiple of 16 goes down, 4 or more
// goes up. So 19 (16 + 3) gives 16, while 20 (16 + 4) already gives 32.
TEST(WordAlignX, RoundsToSixteenPixelBoundaries) {
    struct Case {
        int16_t x, aligned;
    };
    const Case cases[] = {{0, 0}, {3, 0}, {4, 16}, {15, 16}, {16, 16}, {19, 16}, {20, 32}, {639, 640}};
    for (const Case& c : cases) EXPECT_EQ(word_align_x(c.x), c.aligned) << "x = " << c.x;
}

// The bound ends at x = 640 and y = 19 + 461 = 480, so a bottom at 400 + 100 = 500 moves y up to
// 380. For a rectangle wider than the bound the right edge wins over the left: 640 - 700 = -60,
// not 0.
TEST(RectConstrain, MovesWithoutResizing) {
    const GRECT bound = {0, 19, 640, 461};
    struct Case {
        GRECT in, out;
        const char* what;
    };
    const Case cases[] = {
        {{100, 100, 200, 100}, {100, 100, 200, 100}, "inside stays"},
        {{450, 100, 200, 100}, {440, 100, 200, 100}, "10 past the right edge moves left by 10"},
        {{-5, 0, 100, 100}, {0, 19, 100, 100}, "left and top clamp"},
        {{100, 400, 100, 100}, {100, 380, 100, 100}, "past the bottom moves up"},
        {{50, 30, 700, 100}, {-60, 30, 700, 100}, "wider than bound sticks out on the left"},
    };
    for (const Case& c : cases) {
        GRECT r = c.in;
        rect_constrain(bound, r);
        EXPECT_TRUE(rect_equal(r, c.out))
            << c.what << ": got " << r.g_x << "," << r.g_y << " " << r.g_w << "x" << r.g_h;
    }
}

// The second rectangle is overwritten even when the answer is false: it gets the larger left and
// top, and sizes that may be zero or negative. For 0..10 against 20..25 the width is 10 - 20 =
// -10, so callers must go by the result before using it.
TEST(RcIntersect, OverlapAndTouchingEdges) {
    struct Case {
        GRECT a, b;
        bool overlaps;
        GRECT result;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, true, {5, 5, 5, 5}},
        {{0, 0, 10, 10}, {10, 0, 10, 10}, false, {10, 0, 0, 10}},  // touching on the right
        {{0, 0, 10, 10}, {0, 10, 10, 10}, false, {0, 10, 10, 0}},  // touching below
        {{0, 0, 10, 10}, {20, 20, 5, 5}, false, {20, 20, -10, -10}},
        {{0, 0, 640, 480}, {100, 50, 20, 30}, true, {100, 50, 20, 30}},
    };
    for (const Case& c : cases) {
        // A copy, since the call writes its result over its second argument.
        GRECT b = c.b;
        EXPECT_EQ(rc_intersect(c.a, b), c.overlaps);
        EXPECT_TRUE(rect_equal(b, c.result)) << b.g_x << "," << b.g_y << " " << b.g_w << "x" << b.g_h;
    }
}

// The first column outside is 10 + 30 = 40 and the first row outside is 20 + 40 = 60, so
// rectangles that touch never share a point.
TEST(PointInRect, RightAndBottomEdgesAreOutside) {
    const GRECT r = {10, 20, 30, 40};
    EXPECT_TRUE(point_in_rect(10, 20, r));
    EXPECT_TRUE(point_in_rect(39, 59, r));
    EXPECT_FALSE(point_in_rect(40, 30, r));
    EXPECT_FALSE(point_in_rect(20, 60, r));
    EXPECT_FALSE(point_in_rect(9, 30, r));
}

// The second corner is the last pixel inside, 10 + 30 - 1 = 39 and 20 + 40 - 1 = 59.
TEST(GrectToPxy, InclusiveCorners) {
    int16_t pxy[4];
    grect_to_pxy(GRECT{10, 20, 30, 40}, pxy);
    EXPECT_EQ(pxy[0], 10);
    EXPECT_EQ(pxy[1], 20);
    EXPECT_EQ(pxy[2], 39);
    EXPECT_EQ(pxy[3], 59);
}

TEST(SetMfdb, OnePlaneOfWholeBytes) {
    MFDB m{};
    m.fd_stand = 1;
    uint8_t bits[8];
    // The width is passed in bytes: 4 bytes make 4 x 8 = 32 pixels, or 2 words of 16 bits.
    set_mfdb(&m, bits, 4, 2);
    EXPECT_EQ(m.fd_addr, bits);
    EXPECT_EQ(m.fd_w, 32);
    EXPECT_EQ(m.fd_h, 2);
    EXPECT_EQ(m.fd_wdwidth, 2);
    EXPECT_EQ(m.fd_nplanes, 1);
    EXPECT_EQ(m.fd_stand, 1);  // left as the caller set it
}

TEST(MemAlloc, BlocksAreLimitedTo65535Bytes) {
    void* big = mem_alloc(65536);
    EXPECT_EQ(big, nullptr);
    void* block = mem_alloc(65535);
    ASSERT_NE(block, nullptr);
    // The result is not stored in block: a refused realloc returns null, and assigning it would
    // lose the only pointer to memory that must still be freed.
    EXPECT_EQ(mem_realloc(block, 70000), nullptr);  // the old block stays valid
    static_cast<uint8_t*>(block)[65534] = 1;
    mem_free(block);
}

TEST(MemAlloc, ReallocKeepsTheContents) {
    auto* p = static_cast<uint8_t*>(mem_alloc(4));
    ASSERT_NE(p, nullptr);
    for (uint8_t i = 0; i < 4; ++i) p[i] = uint8_t(i + 1);
    p = static_cast<uint8_t*>(mem_realloc(p, 4096));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[3], 4);
    mem_free(p);
}

// The count includes the failing call itself: with 2 the first allocation succeeds and the second
// fails. The failure happens once, so the third succeeds again.
TEST(MemAlloc, TestsCanMakeTheNthAllocationFail) {
    mem_fail_after(2);
    void* first = mem_alloc(16);
    void* second = mem_alloc(16);
    void* third = mem_alloc(16);
    mem_fail_after(0);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(third, nullptr);
    mem_free(first);
    mem_free(third);
}

}  // namespace
