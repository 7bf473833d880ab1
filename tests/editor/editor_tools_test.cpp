// The editor driven as a person would: painting by click and by drag with
// each pen, choosing the pen, the icon's colours through the colour popup and
// the caption through its dialog, and the menu items that act on the editor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/pickers.h"
#include "documents/doc_store.h"
#include "editor/edit_pixels.h"
#include "editor/edit_transforms.h"
#include "editor/edit_window.h"
#include "shell/current_windows.h"
#include "shell/desktop.h"
#include "shell/display_settings.h"
#include "shell/gem_handles.h"
#include "tambex_rsc.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/app_screen.h"
#include "tests/support/app_test.h"
#include "tests/support/ui.h"

namespace {

constexpr uint16_t KEY_UP = 0x4800, KEY_DOWN = 0x5000, KEY_ESCAPE = 0x011B;

using Cell = std::pair<int, int>;  // column, row

class EditorTools : public AppTest {
protected:
    // A new collection of one 32 x 32 icon (or another kind) with an editor
    // open on its first icon.
    AppRunner& open_editor(int16_t kind = 3) {
        AppRunner& app = start();
        ui::new_collection(app, kind);
        EXPECT_GE(cur_doc, 0);
        if (cur_doc < 0) return app;
        doc = cur_doc;
        const GRECT& w = doc_win[doc].work;
        app.host.double_click(w.g_x + 8 + 40, w.g_y + 8 + 21);
        EXPECT_TRUE(app.idle());
        slot = cur_edit;
        EXPECT_GE(slot, 0) << "no editor opened";
        return app;
    }

    EDITWIN& ed() { return edit_win[slot]; }
    int16_t width() { return ed().icon_blk.ib_wicon; }
    int16_t height() { return ed().icon_blk.ib_hicon; }

    // The canvas's cells where the editor draws them now.
    struct Grid {
        int ox, oy, cw, ch;
    };
    Grid grid() {
        const OBJECT& root = editor_tree[ROOT];
        const OBJECT& canvas = editor_tree[ED_CANVAS];
        return {root.ob_x + canvas.ob_x, root.ob_y + canvas.ob_y, canvas.ob_width / width(),
                canvas.ob_height / height()};
    }
    Point cell_point(Cell c) {
        const Grid g = grid();
        return {g.ox + c.first * g.cw + g.cw / 2, g.oy + c.second * g.ch + g.ch / 2};
    }

    // The pixel state 0-3 of the editor's copy (the states of the pens).
    int state(int x, int y) {
        uint8_t d = 0, m = 0;
        edit_get_pixel(&ed(), int16_t(x), int16_t(y), &d, &m);
        return d && m ? 0 : m ? 1 : d ? 3 : 2;
    }
    Picture picture() {
        static const char names[] = "Xm.d";
        Picture p;
        for (int y = 0; y < height(); ++y) {
            std::string row;
            for (int x = 0; x < width(); ++x) row += names[state(x, y)];
            p.push_back(row);
        }
        return p;
    }
    // The cells whose state differs between two pictures.
    static std::set<Cell> changed(const Picture& a, const Picture& b) {
        std::set<Cell> out;
        for (size_t y = 0; y < a.size(); ++y)
            for (size_t x = 0; x < a[y].size(); ++x)
                if (a[y][x] != b[y][x]) out.insert({int(x), int(y)});
        return out;
    }

    // Pixels of colour c inside cell (column, row), within its grid lines.
    int cell_pixels(AppRunner& app, Cell c, int colour) {
        const Grid g = grid();
        return screen_count(app.host, g.ox + c.first * g.cw + 1, g.oy + c.second * g.ch + 1, g.cw - 1, g.ch - 1,
                            colour);
    }
    int cell_area() {
        const Grid g = grid();
        return (g.cw - 1) * (g.ch - 1);
    }

    void choose_pen(AppRunner& app, int pen) { ui::click(app, editor_tree, int16_t(PEN0 + pen)); }
    void click_cell(AppRunner& app, Cell c) {
        const Point p = cell_point(c);
        app.host.click(p.x, p.y);
        ASSERT_TRUE(app.idle());
    }
    // Press in one cell, move through the others with the button down, release.
    void stroke(AppRunner& app, const std::vector<Cell>& cells) {
        app.host.pause(1000);
        Point p = cell_point(cells.front());
        app.host.move(p.x, p.y);
        app.host.press();
        for (size_t i = 1; i < cells.size(); ++i) {
            p = cell_point(cells[i]);
            app.host.move(p.x, p.y);
        }
        app.host.release();
        ASSERT_TRUE(app.idle());
    }

    GRECT swatch(int16_t obj) {
        GRECT r{0, 0, editor_tree[obj].ob_width, editor_tree[obj].ob_height};
        objc_offset(editor_tree, obj, &r.g_x, &r.g_y);
        return r;
    }
    // The colour popup opens below a swatch; where cell k (colour k) lies.
    Point colour_cell(const GRECT& sw, int colour) {
        const int w = colour_popup_width();
        int x = sw.g_x, y = sw.g_y + sw.g_h;
        const int h = w;  // 16 x 8 characters of 8 x 16 pixels
        if (x + w > desk_work.g_x + desk_work.g_w) x = desk_work.g_x + desk_work.g_w - w;
        if (y + h > desk_work.g_y + desk_work.g_h) y = desk_work.g_y + desk_work.g_h - h;
        return {x + (colour % 4) * (w / 4) + w / 8, y + (colour / 4) * (h / 4) + h / 8};
    }

    int16_t doc = -1;
    int16_t slot = -1;
};

// Every pen writes its own state under a click, and the canvas shows it.
TEST_F(EditorTools, AClickPaintsTheCellWithTheCurrentPen) {
    AppRunner& app = open_editor();
    ASSERT_GE(slot, 0);
    const Picture before = picture();
    const Cell cells[4] = {{3, 4}, {10, 4}, {3, 20}, {28, 30}};
    for (int pen = 0; pen < 4; ++pen) {
        SCOPED_TRACE(testing::Message() << "pen " << pen);
        choose_pen(app, pen);
        EXPECT_EQ(ed().pen, pen);
        click_cell(app, cells[pen]);
        EXPECT_EQ(state(cells[pen].first, cells[pen].second), pen);
        const int colour = edit_colour[pen];
        if (edit_shade[pen] == 7) {
            EXPECT_EQ(cell_pixels(app, cells[pen], colour), cell_area());
        } else {
            EXPECT_GT(cell_pixels(app, cells[pen], colour), 0);
        }
    }
    // Nothing else changed.
    for (const Cell& c : changed(before, picture()))
        EXPECT_TRUE(c == cells[0] || c == cells[1] || c == cells[2] || c == cells[3]) << c.first << "," << c.second;
}

// A drag cell by cell paints each cell it passes, with every pen.
TEST_F(EditorTools, ADragPaintsEveryCellItPasses) {
    AppRunner& app = open_editor();
    ASSERT_GE(slot, 0);
    for (int pen = 0; pen < 4; ++pen) {
        SCOPED_TRACE(testing::Message() << "pen " << pen);
        choose_pen(app, pen);
        std::vector<Cell> path;
        for (int x = 2; x < 30; ++x) path.push_back({x, 2 + 7 * pen});
        for (int y = 3 + 7 * pen; y < 7 + 7 * pen; ++y) path.push_back({29, y});
        stroke(app, path);
        for (Cell c : path) EXPECT_EQ(state(c.first, c.second), pen) << c.first << "," << c.second;
    }
}

// A pointer reported only now and then while the button is down still leaves
// an unbroken line from cell to cell; a new press starts a line of its own.
TEST_F(EditorTools, AFastDragLeavesNoGapsAndANewPressStartsANewStroke) {
    AppRunner& app = open_editor();
    ASSERT_GE(slot, 0);
    choose_pen(app, 2);
    // Clear every pixel first (Cut), so that only the strokes show.
    ui::choose(app, T_EDIT, CUT);
    const Picture blank = picture();
    ASSERT_TRUE(changed(blank, Picture(32, std::string(32, '.'))).empty());
    choose_pen(app, 0);

    const std::vector<std::pair<Cell, Cell>> jumps = {
        {{1, 1}, {30, 9}}, {{30, 9}, {4, 28}}, {{4, 28}, {5, 2}}, {{5, 2}, {5, 2}}};
    std::vector<Cell> path;
    for (const auto& j : jumps) path.push_back(j.first);
    path.push_back(jumps.back().second);
    stroke(app, path);

    // Each jump: a chain of cells, each touching the one before, from one end
    // to the other, none further than a cell from the straight line.
    const std::set<Cell> painted = changed(blank, picture());
    std::set<Cell> expected;
    for (const auto& j : jumps) {
        const int dx = j.second.first - j.first.first, dy = j.second.second - j.first.second;
        const int steps = std::max(std::abs(dx), std::abs(dy));
        for (int i = 0; i <= steps; ++i) {
            // Along the longer axis one cell per step; across it the cell
            // nearest the line, or its neighbour when the line runs between.
            const double t = steps == 0 ? 0 : double(i) / steps;
            const double x = j.first.first + dx * t, y = j.first.second + dy * t;
            bool found = false;
            for (const Cell& c : painted)
                if (std::abs(c.first - x) < 1.0 && std::abs(c.second - y) < 1.0) found = true;
            EXPECT_TRUE(found) << "gap near " << x << "," << y;
            expected.insert({int(std::lround(x)), int(std::lround(y))});
        }
    }
    // No stray cells: as many as the chains need, each next to the lines.
    EXPECT_LE(painted.size(), expected.size() + 3);
    for (const Cell& c : painted) {
        bool near = false;
        for (const Cell& e : expected)
            if (std::abs(c.first - e.first) <= 1 && std::abs(c.second - e.second) <= 1) near = true;
        EXPECT_TRUE(near) << "stray cell " << c.first << "," << c.second;
    }

    // Two separate clicks far apart paint two cells and nothing between.
    const Picture before = picture();
    click_cell(app, {20, 20});
    click_cell(app, {28, 26});
    const std::set<Cell> two = changed(before, picture());
    EXPECT_EQ(two, (std::set<Cell>{{20, 20}, {28, 26}}));
}

TEST_F(EditorTools, AClickBeyondTheLastWholeCellChangesNothing) {
    AppRunner& app = open_editor();
    ASSERT_GE(slot, 0);
    choose_pen(app, 0);
    const Grid g = grid();
    const int right = g.ox + width() * g.cw, bottom = g.oy + height() * g.ch;
    const OBJECT& canvas = editor_tree[ED_CANVAS];
    const int canvas_right = editor_tree[ROOT].ob_x + canvas.ob_x + canvas.ob_width;
    const int canvas_bottom = editor_tree[ROOT].ob_y + canvas.ob_y + canvas.ob_height;
    if (right + 1 >= canvas_right && bottom + 1 >= canvas_bottom) GTEST_SKIP() << "the cells fill the canvas";
    const Picture before = picture();
    std::vector<uint8_t> screen = app.host.screen();
    if (right + 1 < canvas_right) app.host.click(right + 1, g.oy + 5);
    if (bottom + 1 < canvas_bottom) app.host.click(g.ox + 5, bottom + 1);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(picture(), before);
    EXPECT_TRUE(app.host.screen() == screen);
}

TEST_F(EditorTools, APenButtonBecomesTheOnlyCheckedOneAtOnce) {
    AppRunner& app = open_editor();
    ASSERT_GE(slot, 0);
    for (int pen : {2, 3, 1, 0}) {
        SCOPED_TRACE(testing::Message() << "pen " << pen);
        const std::vector<uint8_t> screen = app.host.screen();
        choose_pen(app, pen);
        EXPECT_EQ(ed().pen, pen);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ((editor_tree[PEN0 + k].ob_state & CHECKED) != 0, k == pen) << "button " << k;
            EXPECT_EQ(editor_tree[PEN0 + k].ob_state & SELECTED, 0);
        }
        // The marks moved on the screen at once.
        EXPECT_FALSE(app.host.screen() == screen);
    }
}

// Colours chosen in the popup by a click on a colour cell, or by the arrow
// keys and Return; Escape and a click outside leave the colour alone.
TEST_F(EditorTools, TheColourPopupSetsTheForegroundAndBackgroundColours) {
    AppRunner& app = open_editor();
    ASSERT_GE(slot, 0);
    const int16_t letter = int16_t(ed().icon_blk.ib_char & 0xFF);
    auto fg = [&] { return (uint16_t(ed().icon_blk.ib_char) >> 12) & 15; };
    auto bg = [&] { return (uint16_t(ed().icon_blk.ib_char) >> 8) & 15; };

    // Foreground by click on the last cell: colour 15.
    GRECT sw = swatch(ED_FG);
    ui::click(app, editor_tree, ED_FG);
    Point p = colour_cell(sw, 15);
    app.host.click(p.x, p.y);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(fg(), 15);
    EXPECT_TRUE(screen_area_is(app.host, sw.g_x + 2, sw.g_y + 2, sw.g_w - 4, sw.g_h - 4, 15));

    // Background by keys: the first entry is highlighted, three down is colour 3.
    sw = swatch(ED_BG);
    const int old_fg = fg();
    ui::click(app, editor_tree, ED_BG);
    for (uint16_t k : {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_UP}) app.host.key(k);
    app.host.key(ui::RETURN);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(bg(), 3);
    EXPECT_EQ(fg(), old_fg);
    EXPECT_TRUE(screen_area_is(app.host, sw.g_x + 2, sw.g_y + 2, sw.g_w - 4, sw.g_h - 4, 3));

    // Escape, then a click far outside the popup: nothing changes.
    ui::click(app, editor_tree, ED_FG);
    app.host.key(KEY_ESCAPE);
    ASSERT_TRUE(app.idle());
    ui::click(app, editor_tree, ED_BG);
    app.host.click(desk_work.g_x + desk_work.g_w - 2, desk_work.g_y + desk_work.g_h - 2);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(fg(), 15);
    EXPECT_EQ(bg(), 3);
    EXPECT_EQ(ed().icon_blk.ib_char & 0xFF, letter);
}

// Choosing a colour with a click ends with the button down over whatever
// lies under the popup: that press paints nothing.
TEST_F(EditorTools, TheClickThatChoosesAColourPaintsNothingBeneath) {
    AppRunner& app = open_editor();
    ASSERT_GE(slot, 0);
    choose_pen(app, 0);
    const Picture before = picture();
    const GRECT sw = swatch(ED_FG);
    ui::click(app, editor_tree, ED_FG);
    const Point p = colour_cell(sw, 9);
    app.host.pause(1000);
    app.host.move(p.x, p.y);
    app.host.press();
    // The button stays down while the pointer moves onto the canvas.
    const Point c = cell_point({5, 5});
    app.host.move(c.x, c.y);
    app.host.move(c.x + grid().cw, c.y);
    app.host.release();
    ASSERT_TRUE(app.idle());
    EXPECT_EQ((uint16_t(ed().icon_blk.ib_char) >> 12) & 15, 9);
    EXPECT_EQ(picture(), before);
}

// The caption typed into the dialog: OK keeps it (cut at 29 characters), and
// it reaches the document when the editor is closed; Cancel keeps the old one.
TEST_F(EditorTools, TheCaptionDialogChangesTheCaption) {
    AppRunner& app = open_editor();
    ASSERT_GE(slot, 0);
    const std::string old = ed().caption;

    ui::click(app, editor_tree, ED_CAPTION_BTN);
    app.host.key(KEY_ESCAPE);  // clears the field
    ui::type(app, "Thrown away");
    OBJECT* dialog = ui::resource_tree(CAPTION_TREE);
    ASSERT_NE(dialog, nullptr);
    ui::click(app, dialog, CAP_CANCEL);
    EXPECT_EQ(std::string(ed().caption), old);

    ui::click(app, editor_tree, ED_CAPTION_BTN);
    app.host.key(KEY_ESCAPE);
    ui::type(app, "Printer");
    app.host.key(ui::RETURN);
    ASSERT_TRUE(app.idle());
    EXPECT_STREQ(ed().caption, "Printer");

    // Longer than the caption can hold: the first 29 characters stay.
    const std::string longer = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij";
    ui::click(app, editor_tree, ED_CAPTION_BTN);
    app.host.key(KEY_ESCAPE);
    ui::type(app, longer);
    ui::click(app, dialog, CAP_OK);
    EXPECT_EQ(std::string(ed().caption), longer.substr(0, 29));
    EXPECT_EQ(dialog[CAP_OK].ob_state & SELECTED, 0);

    // A caption of 29 characters comes back into the dialog whole.
    ui::click(app, editor_tree, ED_CAPTION_BTN);
    app.host.key(ui::RETURN);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(std::string(ed().caption), longer.substr(0, 29));

    // Closing the editor stores the caption into the document.
    const int16_t d = doc;
    const std::string kept = ed().caption;
    const Point closer = middle(parts_of(ed().handle).closer);
    app.host.click(closer.x, closer.y);
    ASSERT_TRUE(app.idle());
    ASSERT_FALSE(edit_win[slot].in_use);
    EXPECT_EQ(std::string(doc_win[d].icons[0].ib_ptext), kept);
}

// Every Image and Text item, and Copy, Cut and Paste, act on the current
// editor's copy exactly as the command does, and the canvas shows the result.
TEST_F(EditorTools, TheImageAndTextItemsActOnTheCurrentEditor) {
    AppRunner& app = open_editor();
    ASSERT_GE(slot, 0);
    const struct {
        int16_t title, item;
    } items[] = {
        {T_IMAGE, MIRROR},     {T_IMAGE, FLIP},         {T_IMAGE, ROTATE_CW},   {T_IMAGE, ROTATE_ACW},
        {T_IMAGE, SHIFT_UP},   {T_IMAGE, SHIFT_DOWN},   {T_IMAGE, SHIFT_RIGHT}, {T_IMAGE, SHIFT_LEFT},
        {T_IMAGE, SWAP},       {T_TEXT, TEXT_UP},       {T_TEXT, TEXT_DOWN},    {T_TEXT, LETTER_UP},
        {T_TEXT, LETTER_DOWN}, {T_TEXT, LETTER_RIGHT},  {T_TEXT, LETTER_LEFT},
    };
    // Paint a few cells so that every transform shows.
    choose_pen(app, 3);
    stroke(app, {{0, 0}, {6, 0}, {6, 3}});
    for (const auto& it : items) {
        SCOPED_TRACE(testing::Message() << "item " << it.item);
        TestEditor expected(picture());
        expected.blk() = ed().icon_blk;
        expected.blk().ib_pmask = reinterpret_cast<int16_t*>(expected.get()->mask_dev);
        expected.blk().ib_pdata = reinterpret_cast<int16_t*>(expected.get()->data_dev);
        edit_apply_command(expected.get(), it.item);
        ui::choose(app, it.title, it.item);
        EXPECT_EQ(picture(), expected.picture());
        EXPECT_EQ(ed().icon_blk.ib_xchar, expected.blk().ib_xchar);
        EXPECT_EQ(ed().icon_blk.ib_ychar, expected.blk().ib_ychar);
        EXPECT_EQ(ed().icon_blk.ib_ytext, expected.blk().ib_ytext);
        // The canvas shows the new picture: each cell in its state's colour.
        for (int y = 0; y < height(); y += 5) {
            for (int x = 0; x < width(); x += 5) {
                if (edit_shade[state(x, y)] != 7) continue;
                EXPECT_EQ(cell_pixels(app, {x, y}, edit_colour[state(x, y)]), cell_area()) << x << "," << y;
            }
        }
    }

    // Copy changes nothing on the screen; Cut clears; Paste brings it back.
    const Picture painted = picture();
    const std::vector<uint8_t> screen = app.host.screen();
    app.host.key(0x2E03);  // Ctrl+C
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(picture(), painted);
    EXPECT_TRUE(app.host.screen() == screen);
    app.host.key(0x2D18);  // Ctrl+X
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(picture(), Picture(32, std::string(32, '.')));
    EXPECT_EQ(cell_pixels(app, {0, 0}, edit_colour[2]) + cell_pixels(app, {0, 0}, WHITE), cell_area());
    app.host.key(0x2F16);  // Ctrl+V
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(picture(), painted);
}

}  // namespace
