// The editor window worked by its frame: sized, moved, fulled, topped, and
// arranged with the documents by the Window menu.
#include "editor_app.h"
#include "editor/edit_table.h"

#include <algorithm>

#include "base/rects.h"

namespace {

std::vector<TestIcon> two_icons() {
    std::vector<TestIcon> icons;
    icons.emplace_back(32, 32, 3, "One");
    icons.emplace_back(32, 32, 9, "Two");
    icons[1].ib.ib_char = 0x2358;
    return icons;
}

// What the sizing handler makes of a requested outer rectangle: moved onto
// the desktop, its work area at least as large as the panel needs (when
// asked), x and width on a word boundary.
GRECT settled(GRECT r, bool minimum) {
    rect_constrain(desk_work, r);
    GRECT wk, out;
    wind_calc(WC_WORK, EDIT_WINDOW_KIND, r.g_x, r.g_y, r.g_w, r.g_h, &wk.g_x, &wk.g_y, &wk.g_w, &wk.g_h);
    if (minimum) {
        wk.g_w = std::max<int16_t>(wk.g_w, int16_t(panel_w() + panel_h()));
        wk.g_h = std::max<int16_t>(wk.g_h, panel_h());
    }
    wk.g_x = word_align_x(wk.g_x);
    wk.g_w = word_align_x(wk.g_w);
    wind_calc(WC_BORDER, EDIT_WINDOW_KIND, wk.g_x, wk.g_y, wk.g_w, wk.g_h, &out.g_x, &out.g_y, &out.g_w, &out.g_h);
    return out;
}

::testing::AssertionResult same(const GRECT& a, const GRECT& b) {
    if (rect_equal(a, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.g_x << "," << a.g_y << "," << a.g_w << "," << a.g_h << ") is not ("
                                         << b.g_x << "," << b.g_y << "," << b.g_w << "," << b.g_h << ")";
}

using EditorFrame = EditorApp;

TEST_F(EditorFrame, SizingKeepsTheMinimumAndWordAlignmentAndRedrawsTheCells) {
    std::vector<TestIcon> icons = two_icons();
    const int16_t doc = add_doc("SIZE.ICN", icons);
    open_editor(doc, 0);
    EDITWIN& ed = edit_win[0];
    const GRECT was = outer_of(ed.handle);

    // Larger by an odd amount: the width a whole number of words, the cells larger.
    const int cw = canvas_of(ed).cw;
    const Point sz = middle(parts_of(ed.handle).sizer);
    app->host.drag(sz.x, sz.y, sz.x + 101, sz.y + 57);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(ed.work.g_w % 16, 0);
    EXPECT_EQ(word_align_x(ed.work.g_x), ed.work.g_x);
    EXPECT_EQ(ed.work.g_h, panel_h() + 57);
    EXPECT_GT(canvas_of(ed).cw, cw);
    EXPECT_EQ(editor_tree[ED_CANVAS].ob_width, ed.work.g_w - panel_w());
    EXPECT_EQ(editor_tree[ED_PANEL].ob_x, editor_tree[ED_CANVAS].ob_width) << "the panel right of the canvas";
    EXPECT_EQ(wrong_cells(app->host, ed), 0);

    // As small as the sizer goes: the work area the panel needs, the width rounded.
    const Point sz2 = middle(parts_of(ed.handle).sizer);
    app->host.drag(sz2.x, sz2.y, was.g_x + 10, was.g_y + 10);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(ed.work.g_w, word_align_x(int16_t(panel_w() + panel_h())));
    EXPECT_EQ(ed.work.g_h, panel_h());
    EXPECT_EQ(ed.work.g_x, work_of(ed.handle).g_x);
    EXPECT_EQ(ed.work.g_w, work_of(ed.handle).g_w) << "laid out for the new size";
    EXPECT_EQ(wrong_cells(app->host, ed), 0);

    const IconLook look = preview_look(app->host, ed);
    EXPECT_GT(look.checked, 100);
    EXPECT_EQ(look.wrong, 0);
}

TEST_F(EditorFrame, MovingAlignsWithoutAMinimumAndFullingGoesToTheDesktopAndBack) {
    std::vector<TestIcon> icons = two_icons();
    const int16_t doc = add_doc("MOVE.ICN", icons);
    open_editor(doc, 1);
    EDITWIN& ed = edit_win[0];
    const GRECT was = outer_of(ed.handle);

    const Point t = middle(parts_of(ed.handle).name);
    app->host.drag(t.x, t.y, t.x + 37, t.y + 50);
    ASSERT_TRUE(app->idle());
    const GRECT moved = outer_of(ed.handle);
    EXPECT_TRUE(same(moved, settled(GRECT{int16_t(was.g_x + 37), int16_t(was.g_y + 50), was.g_w, was.g_h}, false)));
    EXPECT_EQ(moved.g_w, was.g_w);
    EXPECT_EQ(ed.work.g_y, work_of(ed.handle).g_y);
    EXPECT_EQ(wrong_cells(app->host, ed), 0) << "drawn at the new place";
    EXPECT_EQ(swatch_colour(app->host, ED_FG), 2);

    click(parts_of(ed.handle).fuller);
    GRECT full;
    wind_get(ed.handle, WF_FULLXYWH, &full.g_x, &full.g_y, &full.g_w, &full.g_h);
    EXPECT_TRUE(same(outer_of(ed.handle), full));
    EXPECT_TRUE(same(full, desk_area)) << "the desktop is the largest size";
    EXPECT_EQ(ed.work.g_w, work_of(ed.handle).g_w);
    EXPECT_EQ(canvas_of(ed).ch, ed.work.g_h / 32);
    EXPECT_EQ(wrong_cells(app->host, ed), 0);
    click(parts_of(ed.handle).fuller);
    EXPECT_TRUE(same(outer_of(ed.handle), moved));
    EXPECT_EQ(wrong_cells(app->host, ed), 0);
}

TEST_F(EditorFrame, ToppingMakesAnEditorCurrentAndADocumentTakesOver) {
    std::vector<TestIcon> icons = two_icons();
    const int16_t doc = add_doc("TOP.ICN", icons);
    // The document out of the editors' way, low on the right.
    in_program([&] {
        int16_t words[4] = {300, 250, 320, 220};
        doc_moved(doc, words);
    });
    open_editor(doc, 0);
    open_editor(doc, 1);
    ASSERT_EQ(cur_edit, 1);
    EXPECT_EQ(swatch_colour(app->host, ED_FG), 2) << "the top editor's colours";

    // Editor 0 shows above and left of editor 1: its title bar's left end is free.
    const GRECT name0 = parts_of(edit_win[0].handle).name;
    app->host.click(name0.g_x + 4, name0.g_y + name0.g_h / 2);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(aes::top_window(), edit_win[0].handle);
    EXPECT_EQ(cur_edit, 0);
    EXPECT_EQ(cur_doc, -1);
    EXPECT_EQ(swatch_colour(app->host, ED_FG), 1) << "its own colours, though the other editor drew last before";
    EXPECT_EQ(wrong_cells(app->host, edit_win[0]), 0);

    const GRECT d = outer_of(doc_win[doc].handle);
    const GRECT e = outer_of(edit_win[1].handle);
    ASSERT_GT(d.g_x + d.g_w, e.g_x + e.g_w + 20) << "the document shows right of the editors";
    app->host.click(d.g_x + d.g_w - 10, d.g_y + d.g_h - 30);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(cur_doc, doc);
    EXPECT_EQ(cur_edit, -1) << "the untopped editor is current no longer";
    EXPECT_FALSE(menu_enabled(MIRROR));
    EXPECT_TRUE(menu_enabled(SAVE));
}

TEST_F(EditorFrame, TileAndCascadeArrangeEditorsWithTheDocuments) {
    std::vector<TestIcon> icons = two_icons();
    const int16_t doc = add_doc("ARRANGE.ICN", icons);
    open_editor(doc, 0);
    open_editor(doc, 1);
    const GRECT& a = desk_area;
    const int16_t half_w = int16_t(a.g_w / 2);

    choose(T_WINDOW, TILE);
    // The document on the left at full height, the editors on the right: a
    // half-height cell is smaller than the panel needs, so each takes its
    // smallest size, moved in where the cell's corner would put it past the
    // screen's right or bottom edge.
    const GRECT least = settled({0, a.g_y, 1, 1}, true);
    const int16_t right = int16_t(a.g_x + a.g_w + 1), bottom = int16_t(a.g_y + a.g_h);
    const int16_t in_x = int16_t(((right - least.g_w + 1) & ~15) - 1);
    EXPECT_TRUE(same(outer_of(edit_win[0].handle), {in_x, a.g_y, least.g_w, least.g_h}));
    EXPECT_TRUE(same(outer_of(edit_win[1].handle), {in_x, int16_t(bottom - least.g_h), least.g_w, least.g_h}));
    EXPECT_EQ(doc_win[doc].work.g_h, work_of(doc_win[doc].handle).g_h);
    for (const EDITWIN& ed : edit_win) {
        if (ed.in_use) {
            EXPECT_EQ(ed.work.g_w, work_of(ed.handle).g_w) << "laid out again";
        }
    }

    choose(T_WINDOW, CASCADE);
    // The cascade is as wide and tall as the largest smallest size, and its
    // steps leave room for it on the screen.
    const int16_t dx = int16_t(std::min(half_w / 3, (a.g_w - least.g_w) / 2));
    const int16_t dy = int16_t(std::min(a.g_h / 2 / 3, (a.g_h - least.g_h) / 2));
    for (int i = 1; i <= 2; ++i) {
        // A step rounded up to a word boundary may put a wide editor past the
        // right edge: it is moved in, as tiling moves it.
        int16_t x = int16_t(word_align_x(int16_t(a.g_x + i * dx)) - 1);
        if (x + least.g_w > right) x = in_x;
        const GRECT r{x, int16_t(a.g_y + i * dy), least.g_w, least.g_h};
        EXPECT_TRUE(same(outer_of(edit_win[i - 1].handle), settled(r, true))) << "editor " << i - 1;
        const GRECT o = outer_of(edit_win[i - 1].handle);
        EXPECT_LE(o.g_x + o.g_w, right);
        EXPECT_LE(o.g_y + o.g_h, bottom);
    }
    EXPECT_EQ(wrong_cells(app->host, edit_win[1]), 0) << "the last editor ends on top, drawn";

    // One window alone is tiled by fulling it.
    click(parts_of(edit_win[1].handle).closer);
    click(parts_of(edit_win[0].handle).closer);
    in_program([&] { doc_free(doc); });
    std::vector<TestIcon> one = two_icons();
    const int16_t doc2 = add_doc("ALONE.ICN", one);
    open_editor(doc2, 1);
    in_program([&] { doc_free(doc2); });
    ASSERT_EQ(open_editors(), 1);
    choose(T_WINDOW, TILE);
    EXPECT_TRUE(same(outer_of(edit_win[0].handle), desk_area));
    EXPECT_EQ(wrong_cells(app->host, edit_win[0]), 0);
}

}  // namespace
