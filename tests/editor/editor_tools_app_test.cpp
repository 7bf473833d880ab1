// The editor driven as a person would: painting by click and by drag with
// each pen, choosing the pen, the icon's colours through the colour popup and
// the caption through its dialog, and the menu items that act on the editor.
#include "editor_app.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/pickers.h"
#include "doc_windows/doc_window.h"
#include "editor/edit_transforms.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/editor/editor_tools.h"
#include "tests/support/screen_text.h"
#include "tests/support/ui.h"

namespace {

constexpr uint16_t KEY_UP = 0x4800, KEY_DOWN = 0x5000, KEY_ESCAPE = 0x011B;
constexpr uint16_t CTRL_C = 0x2E03, CTRL_V = 0x2F16, CTRL_X = 0x2D18;

// Every pen writes its own state under a click, and the cell shows it at once.
TEST_F(EditorTools, AClickPaintsTheCellWithTheCurrentPen) {
    open_one();
    const Picture before = picture();
    const Cell cells[4] = {{3, 4}, {10, 4}, {3, 20}, {28, 30}};
    for (int pen = 0; pen < 4; ++pen) {
        SCOPED_TRACE(testing::Message() << "pen " << pen);
        choose_pen(pen);
        ASSERT_EQ(ed().pen, pen);
        click_cell(cells[pen]);
        EXPECT_EQ(state_at(ed(), cells[pen].first, cells[pen].second), pen);
        // Twice in the same place: painted again, still the pen's state.
        click_cell(cells[pen]);
        EXPECT_EQ(state_at(ed(), cells[pen].first, cells[pen].second), pen);
    }
    EXPECT_EQ(wrong_cells(app->host, ed()), 0);
    const IconLook look = preview_look(app->host, ed());
    EXPECT_EQ(look.wrong, 0) << "the preview shows the painted pixels";
    for (const Cell& c : changed(before, picture()))
        EXPECT_TRUE(c == cells[0] || c == cells[1] || c == cells[2] || c == cells[3]) << c.first << "," << c.second;
    // What the clicks drew, grid included, is what a whole redraw draws.
    const std::vector<uint8_t> painted = app->host.screen();
    in_program([&] {
        const int16_t area[4] = {ed().work.g_x, ed().work.g_y, ed().work.g_w, ed().work.g_h};
        edit_redraw(0, area);
    });
    ASSERT_TRUE(app->idle());
    EXPECT_TRUE(app->host.screen() == painted) << "a click draws the cell as a redraw does";
}

// A drag cell by cell paints each cell it passes, with every pen.
TEST_F(EditorTools, ADragPaintsEveryCellItPasses) {
    open_one();
    for (int pen = 0; pen < 4; ++pen) {
        SCOPED_TRACE(testing::Message() << "pen " << pen);
        choose_pen(pen);
        std::vector<Cell> path;
        for (int x = 2; x < 30; ++x) path.push_back({x, 2 + 7 * pen});
        for (int y = 3 + 7 * pen; y < 7 + 7 * pen; ++y) path.push_back({29, y});
        const Picture before = picture();
        stroke(path);
        for (Cell c : path) EXPECT_EQ(state_at(ed(), c.first, c.second), pen) << c.first << "," << c.second;
        for (const Cell& c : changed(before, picture()))
            EXPECT_TRUE(std::find(path.begin(), path.end(), c) != path.end()) << c.first << "," << c.second;
    }
    EXPECT_EQ(wrong_cells(app->host, ed()), 0);
}

// A pointer reported only now and then while the button is down still leaves
// an unbroken line from cell to cell; a new press starts a line of its own.
TEST_F(EditorTools, AFastDragLeavesNoGapsAndANewPressStartsANewStroke) {
    open_one(true);
    const Picture blank = picture();
    choose_pen(0);
    const std::vector<Cell> path = {{1, 1}, {30, 9}, {4, 28}, {5, 2}, {5, 2}, {31, 31}};
    stroke(path);

    // Each jump: every point of the straight line has a painted cell less
    // than a cell away, and no painted cell lies further from the lines.
    const std::set<Cell> painted = changed(blank, picture());
    std::vector<std::pair<double, double>> line;
    for (size_t k = 1; k < path.size(); ++k) {
        const Cell a = path[k - 1], b = path[k];
        const int steps = std::max(std::abs(b.first - a.first), std::abs(b.second - a.second));
        for (int i = 0; i <= steps; ++i) {
            const double t = steps == 0 ? 0 : double(i) / steps;
            line.push_back({a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t});
        }
    }
    auto near = [](const Cell& c, const std::pair<double, double>& p, double d) {
        return std::abs(c.first - p.first) <= d && std::abs(c.second - p.second) <= d;
    };
    for (const auto& p : line) {
        bool found = false;
        for (const Cell& c : painted) found = found || near(c, p, 0.5);
        EXPECT_TRUE(found) << "gap at " << p.first << "," << p.second;
    }
    for (const Cell& c : painted) {
        bool on_line = false;
        for (const auto& p : line) on_line = on_line || near(c, p, 0.5);
        EXPECT_TRUE(on_line) << "stray cell " << c.first << "," << c.second;
    }
    EXPECT_EQ(wrong_cells(app->host, ed()), 0);

    // Two separate clicks far apart paint two cells and nothing between.
    const Picture before = picture();
    click_cell({20, 20});
    click_cell({28, 26});
    EXPECT_EQ(changed(before, picture()), (std::set<Cell>{{20, 20}, {28, 26}}));
}

// Where no whole cell lies, and on a window lying over the editor, a click
// changes nothing; a command draws the canvas only where it shows.
TEST_F(EditorTools, AClickOutsideThePaintedCellsChangesNothing) {
    open_one();
    choose_pen(2);
    const CanvasCells c = canvas_of(ed());
    const int right = c.ox + 32 * c.cw, bottom = c.oy + 32 * c.ch;
    ASSERT_TRUE(right + 1 < c.ox + c.canvas_w || bottom + 1 < c.oy + c.canvas_h) << "the cells fill the canvas";
    const Picture before = picture();
    if (right + 1 < c.ox + c.canvas_w) app->host.click(right + 1, c.oy + 5);
    if (bottom + 1 < c.oy + c.canvas_h) app->host.click(c.ox + 5, bottom + 1);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(picture(), before);

    // A second document over the canvas, then a third opened and closed
    // again: the editor stays current under the second document.
    std::vector<TestIcon> two, three;
    two.emplace_back(32, 32, 3, "Two");
    three.emplace_back(32, 32, 4, "Three");
    const int16_t d2 = add_doc("TWO.ICN", two);
    in_program([&] {
        int16_t words[4] = {int16_t(c.ox + 40), int16_t(c.oy + 40), 200, 150};
        doc_moved(d2, words);
    });
    const int16_t d3 = add_doc("THREE.ICN", three);
    in_program([&] {
        int16_t words[4] = {400, 300, 200, 150};
        doc_moved(d3, words);
    });
    click(parts_of(doc_win[d3].handle).closer);
    ASSERT_EQ(cur_doc, -1);
    ASSERT_EQ(cur_edit, 0);
    const Point p = cell_point({10, 12});
    ASSERT_EQ(wind_find(int16_t(p.x), int16_t(p.y)), doc_win[d2].handle);
    app->host.click(p.x, p.y);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(picture(), before);

    // A command still reaches the editor, which shows the result only where
    // no other window lies over it.
    const GRECT over = outer_of(doc_win[d2].handle);
    auto window_pixels = [&] {
        std::vector<uint8_t> px;
        for (int y = over.g_y; y < over.g_y + over.g_h; ++y)
            for (int x = over.g_x; x < over.g_x + over.g_w; ++x) px.push_back(app->host.pixel(x, y));
        return px;
    };
    const std::vector<uint8_t> covering = window_pixels();
    TestEditor mirrored(before);
    edit_apply_command(mirrored.get(), MIRROR);
    choose(T_IMAGE, MIRROR);
    EXPECT_EQ(picture(), mirrored.picture());
    EXPECT_TRUE(window_pixels() == covering) << "the document over the editor is not drawn on";
}

// Icons without a width or height have no cells; icons larger than the
// canvas have cells of one pixel, each painted where it is shown.
TEST_F(EditorTools, IconsOfNoSizeOrLargerThanTheCanvasPaintWhereTheyShow) {
    const struct {
        const char* what;
        int16_t w, h;
        bool zero_w, zero_h;
    } cases[] = {
        {"no width", 16, 16, true, false},
        {"no height", 16, 16, false, true},
        {"wider than the canvas", 256, 16, false, false},
        {"higher than the canvas", 16, 512, false, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<TestIcon> one;
        one.emplace_back(k.w, k.h, 0, "Size");
        std::fill(one[0].mask.begin(), one[0].mask.end(), 0);
        std::fill(one[0].data.begin(), one[0].data.end(), 0);
        const int16_t d = add_doc("SIZE.ICN", one);
        ICONBLK& b = doc_win[d].icons[0];
        if (k.zero_w) b.ib_wicon = 0;
        if (k.zero_h) b.ib_hicon = 0;
        open_editor(d, 0);
        ASSERT_TRUE(ed().in_use);
        choose_pen(0);
        const CanvasCells c = canvas_of(ed());
        const std::vector<uint8_t> screen = app->host.screen();
        // The middle of the last cell shown across and down.
        const int cw = std::max(c.cw, 1), ch = std::max(c.ch, 1);
        const int cols = std::min<int>(k.w, c.canvas_w / cw), rows = std::min<int>(k.h, c.canvas_h / ch);
        const int px = (cols - 1) * cw + cw / 2, py = (rows - 1) * ch + ch / 2;
        app->host.click(c.ox + px, c.oy + py);
        ASSERT_TRUE(app->idle());
        if (k.zero_w || k.zero_h) {
            EXPECT_TRUE(app->host.screen() == screen) << "nothing painted";
        } else {
            int painted = 0;
            for (int y = 0; y < ed().icon_blk.ib_hicon; ++y)
                for (int x = 0; x < ed().icon_blk.ib_wicon; ++x) painted += state_at(ed(), x, y) == 0;
            EXPECT_EQ(painted, 1);
            EXPECT_EQ(state_at(ed(), px / cw, py / ch), 0);
            EXPECT_EQ(app->host.pixel(c.ox + px, c.oy + py), edit_colour[0]);
        }
        click(parts_of(ed().handle).closer);
        b.ib_wicon = k.w;
        b.ib_hicon = k.h;
        in_program([&] { doc_free(d); });
    }
}

TEST_F(EditorTools, APenButtonBecomesTheOnlyCheckedOneAtOnce) {
    open_one();
    for (int pen : {2, 3, 1, 0}) {
        SCOPED_TRACE(testing::Message() << "pen " << pen);
        const std::vector<uint8_t> screen = app->host.screen();
        choose_pen(pen);
        EXPECT_EQ(ed().pen, pen);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ((editor_tree[PEN0 + k].ob_state & CHECKED) != 0, k == pen) << "button " << k;
            EXPECT_EQ(editor_tree[PEN0 + k].ob_state & SELECTED, 0);
        }
        // The marks moved on the screen, and nothing else did.
        const std::vector<uint8_t> now = app->host.screen();
        const GRECT first = editor_object(PEN0), last = editor_object(PEN3);
        int inside = 0, outside = 0;
        for (int y = 0; y < SCREEN_H; ++y)
            for (int x = 0; x < SCREEN_W; ++x) {
                const size_t i = size_t(y) * SCREEN_W + size_t(x);
                if (now[i] == screen[i]) continue;
                const bool in = x >= first.g_x && x < last.g_x + last.g_w && y >= first.g_y && y < last.g_y + last.g_h;
                ++(in ? inside : outside);
            }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0);
    }
}

// Colours chosen in the popup by a click on a colour cell, or by the arrow
// keys and Return; Escape and a click outside leave the colour alone.
TEST_F(EditorTools, TheColourPopupSetsTheForegroundAndBackgroundColours) {
    open_one();
    const int letter = ed().icon_blk.ib_char & 0xFF;
    const Picture before = picture();

    click(editor_object(ED_FG));
    Point p = colour_cell(ED_FG, 15);
    app->host.click(p.x, p.y);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(fg(), 15);
    EXPECT_EQ(swatch_colour(app->host, ED_FG), 15);

    // The first entry is highlighted at the start; four down and one up is colour 3.
    const int old_fg = fg();
    click(editor_object(ED_BG));
    for (uint16_t k : {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_UP}) app->host.key(k);
    app->host.key(ui::RETURN);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(bg(), 3);
    EXPECT_EQ(fg(), old_fg);
    EXPECT_EQ(swatch_colour(app->host, ED_BG), 3);
    EXPECT_EQ(preview_look(app->host, ed()).wrong, 0) << "the preview in the new colours";

    click(editor_object(ED_FG));
    app->host.key(KEY_ESCAPE);
    ASSERT_TRUE(app->idle());
    click(editor_object(ED_BG));
    app->host.click(desk_work.g_x + desk_work.g_w - 2, desk_work.g_y + desk_work.g_h - 2);
    ASSERT_TRUE(app->idle());
    // Held down on the swatch, the button never gets to the popup; the
    // press after that works again.
    const Point s = middle(editor_object(ED_FG));
    app->host.pause(1000);
    app->host.move(s.x, s.y);
    app->host.press();
    app->host.pause(2000);
    app->host.release();
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(fg(), 15);
    EXPECT_EQ(bg(), 3);
    EXPECT_EQ(ed().icon_blk.ib_char & 0xFF, letter);
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(wrong_cells(app->host, ed()), 0) << "the canvas shown again where the popup lay";
}

// The popup ends at the press that chooses in it, with the button still
// down: moving on over the canvas before letting go paints nothing.
TEST_F(EditorTools, ThePressThatChoosesAColourPaintsNothing) {
    open_one();
    choose_pen(0);
    const Picture before = picture();
    click(editor_object(ED_FG));
    const Point p = colour_cell(ED_FG, 9);
    app->host.pause(1000);
    app->host.move(p.x, p.y);
    app->host.press();
    const Point c = cell_point({5, 5});
    app->host.move(c.x, c.y);
    app->host.move(c.x + canvas_of(ed()).cw, c.y);
    app->host.release();
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(fg(), 9);
    EXPECT_EQ(picture(), before);
    // The next press paints again.
    click_cell({5, 5});
    EXPECT_EQ(state_at(ed(), 5, 5), 0);
}

// The caption typed into the dialog: OK keeps it (29 characters at most) and
// it reaches the document when the editor is closed; Cancel keeps the old one.
TEST_F(EditorTools, TheCaptionDialogChangesTheCaption) {
    open_one();
    OBJECT* dialog = ui::resource_tree(CAPTION_TREE);
    ASSERT_NE(dialog, nullptr);

    click(editor_object(ED_CAPTION_BTN));
    app->host.key(KEY_ESCAPE);  // clears the field
    ui::type(*app, "Thrown away");
    ui::click(*app, dialog, CAP_CANCEL);
    EXPECT_STREQ(ed().caption, "Tools");

    const GRECT cap = editor_object(ED_CAPTION);
    auto caption_pixels = [&] {
        std::vector<uint8_t> px;
        for (int y = cap.g_y; y < cap.g_y + cap.g_h; ++y)
            for (int x = cap.g_x; x < cap.g_x + cap.g_w; ++x) px.push_back(app->host.pixel(x, y));
        return px;
    };
    const std::vector<uint8_t> shown = caption_pixels();
    // The preview writes the icon's own caption under the picture, in the small font.
    const GRECT preview = editor_object(ED_PREVIEW_BOX);
    EXPECT_TRUE(screen_text::shows(app->host.screen(), preview, "Tools", BLACK, 1));
    click(editor_object(ED_CAPTION_BTN));
    app->host.key(KEY_ESCAPE);
    ui::type(*app, "Printer");
    app->host.key(ui::RETURN);
    ASSERT_TRUE(app->idle());
    EXPECT_STREQ(ed().caption, "Printer");
    EXPECT_FALSE(caption_pixels() == shown) << "the editor shows the new caption";
    EXPECT_TRUE(screen_text::shows(app->host.screen(), preview, "Printer", BLACK, 1)) << "and so does the preview";
    EXPECT_FALSE(screen_text::shows(app->host.screen(), preview, "Tools", BLACK, 1));

    // The field holds 29 characters: all of them typed, then one more
    // (which a full field puts over its last character).
    const std::string full = "ABCDEFGHIJKLMNOPQRSTUVWXYZabc";
    click(editor_object(ED_CAPTION_BTN));
    app->host.key(KEY_ESCAPE);
    ui::type(*app, full);
    ui::click(*app, dialog, CAP_OK);
    EXPECT_EQ(std::string(ed().caption), full);
    EXPECT_EQ(dialog[CAP_OK].ob_state & SELECTED, 0);
    click(editor_object(ED_CAPTION_BTN));
    ui::type(*app, "!");
    app->host.key(ui::RETURN);
    ASSERT_TRUE(app->idle());
    const std::string cut = full.substr(0, 28) + "!";
    EXPECT_EQ(std::string(ed().caption), cut);

    // A caption of 29 characters comes back into the dialog whole.
    click(editor_object(ED_CAPTION_BTN));
    app->host.key(ui::RETURN);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(std::string(ed().caption), cut);

    click(parts_of(ed().handle).closer);
    ASSERT_FALSE(edit_win[0].in_use);
    EXPECT_EQ(std::string(doc_win[doc].icons[0].ib_ptext), cut);
}

// Every Image and Text item acts on the current editor's copy exactly as the
// command does, and the canvas shows the result at once.
TEST_F(EditorTools, TheImageAndTextItemsActOnTheCurrentEditor) {
    open_one();
    const struct {
        int16_t title, item;
    } items[] = {
        {T_IMAGE, MIRROR},     {T_IMAGE, FLIP},        {T_IMAGE, ROTATE_CW},   {T_IMAGE, ROTATE_ACW},
        {T_IMAGE, SHIFT_UP},   {T_IMAGE, SHIFT_DOWN},  {T_IMAGE, SHIFT_RIGHT}, {T_IMAGE, SHIFT_LEFT},
        {T_IMAGE, SWAP},       {T_TEXT, TEXT_UP},      {T_TEXT, TEXT_DOWN},    {T_TEXT, LETTER_UP},
        {T_TEXT, LETTER_DOWN}, {T_TEXT, LETTER_RIGHT}, {T_TEXT, LETTER_LEFT},
    };
    for (const auto& it : items) {
        SCOPED_TRACE(testing::Message() << "item " << it.item);
        TestEditor expected(picture());
        ICONBLK& e = expected.blk();
        e.ib_xchar = ed().icon_blk.ib_xchar;
        e.ib_ychar = ed().icon_blk.ib_ychar;
        e.ib_ytext = ed().icon_blk.ib_ytext;
        edit_apply_command(expected.get(), it.item);
        choose(it.title, it.item);
        EXPECT_EQ(picture(), expected.picture());
        EXPECT_EQ(ed().icon_blk.ib_xchar, e.ib_xchar);
        EXPECT_EQ(ed().icon_blk.ib_ychar, e.ib_ychar);
        EXPECT_EQ(ed().icon_blk.ib_ytext, e.ib_ytext);
        EXPECT_EQ(wrong_cells(app->host, ed()), 0);
        EXPECT_EQ(preview_look(app->host, ed()).wrong, 0);
    }
}

// Copy draws nothing; Cut clears the icon and Paste brings it back, from the
// menu and by their keys, in the current editor.
TEST_F(EditorTools, CopyCutAndPasteActOnTheCurrentEditor) {
    open_one();
    const Picture start = picture();
    const std::vector<uint8_t> screen = app->host.screen();
    app->host.key(CTRL_C);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(picture(), start);
    EXPECT_TRUE(app->host.screen() == screen) << "Copy redraws nothing";

    choose_pen(2);
    stroke({{0, 0}, {31, 31}});
    choose(T_EDIT, PASTE);
    EXPECT_EQ(picture(), start);
    // The paste floats as a selection, framed, until Escape fixes it; Cut
    // then acts on the whole icon.
    app->host.key(ui::ESCAPE);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(wrong_cells(app->host, ed()), 0);

    choose(T_EDIT, CUT);
    EXPECT_EQ(picture(), Picture(32, std::string(32, '.')));
    EXPECT_EQ(wrong_cells(app->host, ed()), 0);
    app->host.key(CTRL_V);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(picture(), start);
    app->host.key(ui::ESCAPE);
    app->host.key(CTRL_X);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(picture(), Picture(32, std::string(32, '.')));
    choose(T_EDIT, COPY);  // copies the empty icon
    app->host.key(CTRL_V);
    app->host.key(ui::ESCAPE);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(picture(), Picture(32, std::string(32, '.')));
    EXPECT_EQ(wrong_cells(app->host, ed()), 0);
}

// The whole road: a new collection, a double click on its icon, a stroke in
// the editor, and the closed editor's icon back in the document.
TEST_F(EditorTools, AnIconPaintedInItsEditorGoesBackIntoItsCollection) {
    ui::new_collection(*app, 3);  // one 32 x 32 icon
    ASSERT_GE(cur_doc, 0);
    const int16_t d = cur_doc;
    const GRECT& w = doc_win[d].work;
    app->host.double_click(w.g_x + 8 + 40, w.g_y + 8 + 21);
    ASSERT_TRUE(app->idle());
    ASSERT_EQ(cur_edit, 0);
    choose_pen(2);
    stroke({{0, 16}, {31, 16}});
    for (int x = 0; x < 32; ++x) EXPECT_EQ(state_at(ed(), x, 16), 2);
    click(parts_of(ed().handle).closer);
    ASSERT_FALSE(edit_win[0].in_use);
    const ICONBLK& ib = doc_win[d].icons[0];
    for (int x = 0; x < 32; ++x) {
        EXPECT_FALSE(plane_bit(ib.ib_pmask, 32, x, 16)) << x;
        EXPECT_FALSE(plane_bit(ib.ib_pdata, 32, x, 16)) << x;
    }
    EXPECT_TRUE(doc_win[d].modified);
}

}  // namespace
