// The pens as a person meets them: the right button paints with the second
// pen, pen 0 until the panel chooses another, on the canvas only.
#include "tests/editor/editor_tools.h"

namespace {

class EditorPens : public EditorTools {
protected:
    void right_click(Cell c) {
        const Point p = cell_point(c);
        app->host.click(p.x, p.y, 2);
        ASSERT_TRUE(app->idle());
    }
};

// A right click paints the second pen's state while the left keeps the current
// pen's; the panel's right-button swatch steps through the pens; a right press
// on a panel button chooses nothing.
TEST_F(EditorPens, TheRightButtonPaintsWithTheSecondPen) {
    open_one(true);
    choose_pen(3);
    right_click({2, 2});
    click_cell({4, 2});
    EXPECT_EQ(state_at(ed(), 2, 2), 0) << "the right button paints with pen 0 at first";
    EXPECT_EQ(state_at(ed(), 4, 2), 3) << "the left one with the current pen";
    for (int pen = 1; pen < 4; ++pen) {
        SCOPED_TRACE(testing::Message() << "second pen " << pen);
        click(editor_object(ED_PEN2));
        ASSERT_EQ(ed().pen2, pen);
        right_click({pen, 8});
        EXPECT_EQ(state_at(ed(), pen, 8), pen);
    }
    const GRECT b = editor_object(PEN1);
    app->host.click(b.g_x + b.g_w / 2, b.g_y + b.g_h / 2, 2);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(ed().pen, 3) << "the right button chooses no pen";
    EXPECT_EQ(wrong_cells(app->host, ed()), 0);
    EXPECT_EQ(preview_look(app->host, ed()).wrong, 0);
}

}  // namespace
