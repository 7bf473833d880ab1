// Frame geometry and rectangle lists.
#include <algorithm>

#include "tests/support/wm_fixture.h"

namespace {

// Checks the arithmetic between frames and work areas, and then what open windows report about
// themselves. The first test runs wind_calc both ways over a table of window kinds. The others
// open windows through the shared fixture and compare rectangle lists, wind_find and wind_get with
// each other or with known rectangles, handle 0 standing for the desktop.
struct CalcCase {
    int16_t kind;
    GRECT frame, work;
};

TEST(WindCalc, WorkAndBorderForKinds) {
    // In the first row the border takes 1 pixel at the left and the title 19 at the top, while the
    // bars take 19 at the right and bottom: 640 - 20 = 620 and 461 - 38 = 423. Title and info line
    // together take 37, so y 30 becomes 67.
    const CalcCase cases[] = {
        {NAME | CLOSER | FULLER | MOVER | SIZER | UPARROW | DNARROW | VSLIDE, {0, 19, 640, 461}, {1, 38, 620, 423}},
        {SIZER, {10, 30, 200, 100}, {11, 31, 180, 80}},  // the sizer brings both bars
        {INFO, {10, 30, 200, 100}, {11, 49, 198, 80}},   // an info line without a title
        {NAME | INFO, {10, 30, 200, 100}, {11, 67, 198, 62}},
        {0, {10, 30, 200, 100}, {11, 31, 198, 98}},
        {HSLIDE, {10, 30, 200, 100}, {11, 31, 198, 80}},
    };
    for (const CalcCase& c : cases) {
        GRECT w, f;
        ASSERT_EQ(wind_calc(WC_WORK, c.kind, c.frame.g_x, c.frame.g_y, c.frame.g_w, c.frame.g_h, &w.g_x, &w.g_y, &w.g_w,
                            &w.g_h),
                  1);
        EXPECT_EQ(w, c.work) << "kind " << c.kind;
        // The way back starts from the table's work area, not from the result above, so an error
        // in one direction cannot cancel one in the other.
        wind_calc(WC_BORDER, c.kind, c.work.g_x, c.work.g_y, c.work.g_w, c.work.g_h, &f.g_x, &f.g_y, &f.g_w, &f.g_h);
        EXPECT_EQ(f, c.frame) << "kind " << c.kind;
    }
}

using RectLists = WmTest;

// Every visible work pixel of a window lies in exactly one of its rectangles,
// and no rectangle covers anything else.
TEST_F(RectLists, OverlappingWindowsTileTheirVisibleWorkAreas) {
    const GRECT frames[] = {{40, 40, 300, 220}, {150, 120, 300, 200}, {80, 200, 200, 200}};
    std::vector<int16_t> handles;
    // Later windows open on top of earlier ones, so the first is covered the most and the last not
    // at all.
    for (const GRECT& f : frames) handles.push_back(open_window(NAME | MOVER | SIZER | VSLIDE, f));

    for (size_t i = 0; i < handles.size(); ++i) {
        const std::vector<GRECT> list = rect_list(handles[i]);
        const GRECT work = work_of(handles[i]);
        int listed = 0;
        for (const GRECT& r : list) listed += r.g_w * r.g_h;
        int visible = 0;
        for (int y = 0; y < SCREEN_H; ++y) {
            for (int x = 0; x < SCREEN_W; ++x) {
                // Pixels that belong to another window or the desktop are skipped here, so a
                // rectangle reaching into them goes unnoticed by this loop; the comparison of
                // areas after it catches that.
                if (wind_find(int16_t(x), int16_t(y)) != handles[i]) continue;
                const bool in_work =
                    x >= work.g_x && x < work.g_x + work.g_w && y >= work.g_y && y < work.g_y + work.g_h;
                int covering = 0;
                for (const GRECT& r : list)
                    covering += x >= r.g_x && x < r.g_x + r.g_w && y >= r.g_y && y < r.g_y + r.g_h;
                EXPECT_EQ(covering, in_work ? 1 : 0) << "window " << i << " at " << x << "," << y;
                if (in_work) ++visible;
                // One wrong pixel usually means many, so the test ends at the first instead of
                // reporting each.
                if (covering != (in_work ? 1 : 0)) return;
            }
        }
        EXPECT_EQ(listed, visible) << "window " << i;  // nothing outside what wind_find gives it
    }
    EXPECT_EQ(rect_list(handles[2]).size(), 1u);  // the top window is whole
}

TEST_F(RectLists, ClosedWindowHasAnEmptyListAndTheDesktopGetsItBack) {
    const int16_t a = open_window(NAME, {100, 100, 200, 150});
    EXPECT_EQ(rect_list(a).size(), 1u);
    wind_close(a);
    EXPECT_TRUE(rect_list(a).empty());
    const std::vector<GRECT> desk = rect_list(0);
    ASSERT_EQ(desk.size(), 1u);
    EXPECT_EQ(desk[0], (GRECT{0, 19, 640, 461}));
}

TEST_F(RectLists, DesktopAndWindowFieldsAnswer) {
    GRECT r;
    wind_get(0, WF_WORKXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    EXPECT_EQ(r, (GRECT{0, 19, 640, 461}));
    const int16_t h = wind_create(ALL_PARTS, 0, 19, 640, 461);
    // Set while closed: only stored.
    wind_set(h, WF_CURRXYWH, 10, 40, 300, 200);
    wind_get(h, WF_CURRXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    EXPECT_EQ(r, (GRECT{10, 40, 300, 200}));
    wind_get(h, WF_FULLXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    EXPECT_EQ(r, (GRECT{0, 19, 640, 461}));
    // Opening takes its own rectangle in place of the stored one, as the previous rectangle read
    // below shows: it starts at (20, 50), not (10, 40).
    wind_open(h, 20, 50, 300, 200);
    wind_set(h, WF_CURRXYWH, 30, 60, 320, 210);
    wind_get(h, WF_PREVXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    EXPECT_EQ(r, (GRECT{20, 50, 300, 200}));
    int16_t v = 0, d;
    // Slider values are limited when set: a position of 1200 becomes 1000, and a size of -5
    // becomes -1.
    wind_set(h, WF_VSLIDE, 1200, 0, 0, 0);
    wind_get(h, WF_VSLIDE, &v, &d, &d, &d);
    EXPECT_EQ(v, 1000);
    wind_set(h, WF_VSLSIZE, -5, 0, 0, 0);
    wind_get(h, WF_VSLSIZE, &v, &d, &d, &d);
    EXPECT_EQ(v, -1);
    wind_get(0, WF_TOP, &v, &d, &d, &d);
    EXPECT_EQ(v, h);
    EXPECT_EQ(wind_find(40, 70), h);
    EXPECT_EQ(wind_find(5, 300), 0);
}

}  // namespace
