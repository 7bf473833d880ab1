// Painting icons the canvas cannot show one pixel per cell: larger than the
// canvas, or of no width or height at all.
#include <gtest/gtest.h>

#include "editor/edit_tools.h"
#include "editor/edit_window.h"
#include "shell/event_outputs.h"
#include "shell/gem_handles.h"
#include "tambex_rsc.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/gem_session.h"

namespace {

class EditPaint : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(rsrc_load(TAMBEX_BIN_DIR "/TAMBEX.RSC"), 1);
        ASSERT_EQ(rsrc_gaddr(R_TREE, EDITOR_TREE, &editor_tree), 1);
        // The canvas 200 x 160 pixels at (40, 60).
        editor_tree[ROOT].ob_x = 40;
        editor_tree[ROOT].ob_y = 60;
        editor_tree[ED_CANVAS].ob_x = 0;
        editor_tree[ED_CANVAS].ob_y = 0;
        editor_tree[ED_CANVAS].ob_width = 200;
        editor_tree[ED_CANVAS].ob_height = 160;
    }
    void TearDown() override {
        editor_tree = nullptr;
        rsrc_free();
    }
    void point_at(int x, int y) {
        mouse_x = int16_t(40 + x);
        mouse_y = int16_t(60 + y);
        button_still_down = 0;
    }
    GemSession gem;
};

TEST_F(EditPaint, AnIconLargerThanTheCanvasHasCellsOfOnePixel) {
    const struct {
        int16_t w, h;
        int px, py;  // pointer on the canvas
        int x, y;    // the pixel painted
    } cases[] = {
        {320, 16, 150, 159, 150, 15},  // too wide: one pixel across, ten down
        {32, 320, 100, 150, 16, 150},  // too high: six pixels across, one down
        {256, 256, 0, 0, 0, 0},
        {256, 256, 199, 159, 199, 159},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.px << "," << c.py);
        TestEditor ed(c.w, c.h);
        ed.get()->pen = 0;
        point_at(c.px, c.py);
        edit_paint(ed.get(), ED_CANVAS);
        Picture want(size_t(c.h), std::string(size_t(c.w), '.'));
        want[size_t(c.y)][size_t(c.x)] = 'X';
        EXPECT_EQ(ed.picture(), want);
    }
}

// Nothing to paint, and no division by a cell count of zero.
TEST_F(EditPaint, AnIconWithoutWidthOrHeightPaintsNothing) {
    for (const auto& size : {std::pair<int16_t, int16_t>{0, 32}, {32, 0}, {0, 0}, {-16, 32}}) {
        TestEditor ed(size.first, size.second);
        point_at(10, 10);
        edit_paint(ed.get(), ED_CANVAS);
        EXPECT_EQ(ed.picture(), Picture(size_t(std::max<int16_t>(size.second, 0)),
                                        std::string(size_t(std::max<int16_t>(size.first, 0)), '.')));
    }
}

}  // namespace
