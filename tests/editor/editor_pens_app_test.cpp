// The pens as a person meets them: the right button paints with the second
// pen, pen 0 until the panel chooses another, on the canvas only; each pen
// button names what it paints, and a click on the name chooses the pen.
#include <cstring>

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

// Each label stands inside its pen's button, clear of the check mark, drawn
// in black on white, and is part of the button: a click on it chooses the pen.
TEST_F(EditorPens, ThePensAreLabelledWithWhatTheyPaint) {
    open_one(true);
    const char* const names[4] = {"Fore", "Back", "Clear", "Data"};
    const std::vector<uint8_t> px = app->host.screen();
    for (int pen = 3; pen >= 0; --pen) {
        SCOPED_TRACE(names[pen]);
        const int16_t label = int16_t(PEN0_LABEL + pen);
        EXPECT_STREQ(reinterpret_cast<TEDINFO*>(editor_tree[label].ob_spec)->te_ptext, names[pen]);
        const GRECT l = editor_object(label), b = editor_object(int16_t(PEN0 + pen));
        EXPECT_TRUE(l.g_x >= b.g_x + 9 && l.g_y > b.g_y + b.g_h / 2 && l.g_x + l.g_w < b.g_x + b.g_w &&
                    l.g_y + l.g_h < b.g_y + b.g_h)
            << "inside the button, right of the check mark";
        int ink = 0, paper = 0;
        for (int y = l.g_y; y < l.g_y + l.g_h; ++y)
            for (int x = l.g_x; x < l.g_x + l.g_w; ++x) {
                ink += px[size_t(y) * SCREEN_W + size_t(x)] == BLACK;
                paper += px[size_t(y) * SCREEN_W + size_t(x)] == WHITE;
            }
        EXPECT_GT(ink, 4 * int(std::strlen(names[pen]))) << "the name is drawn";
        EXPECT_GT(paper, ink);
        click(l);
        EXPECT_EQ(ed().pen, pen) << "a click on the name chooses the pen";
    }
}

}  // namespace
