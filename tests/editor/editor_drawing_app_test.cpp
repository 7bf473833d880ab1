// The drawing tools as a person uses them: each chosen from the panel and by
// its key, a press, a drag through other cells and a release paint the shape
// between press and release, shown on the canvas and in the preview, undone
// in one step; the selection moved, cut, copied and pasted at the icon's
// edges, and Edit > Delete on it and on the whole icon, with Undo and Redo
// giving back the exact planes; the zoom and the sliders on icons larger than
// the canvas; a picture painted by keys alone.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "editor/edit_selection.h"
#include "editor/edit_shapes.h"
#include "editor/edit_view.h"
#include "tests/editor/editor_tools.h"

namespace {

constexpr uint16_t KEY_UP = 0x4800, KEY_DOWN = 0x5000, KEY_LEFT = 0x4B00, KEY_RIGHT = 0x4D00;
constexpr uint16_t KEY_SPACE = 0x3920, KEY_ESCAPE = 0x011B, KEY_DELETE = 0x5300;
constexpr uint16_t CTRL_C = 0x2E03, CTRL_V = 0x2F16, CTRL_X = 0x2D18, CTRL_Z = 0x2C1A, CTRL_Y = 0x1519;
constexpr uint16_t KEY_PLUS = 0x0D2B, KEY_MINUS = 0x0C2D;
// The digits 1 to 4 and the tools' letters, with their scan codes.
constexpr uint16_t KEY_PEN[4] = {0x0231, 0x0332, 0x0433, 0x0534};

class EditorDrawing : public EditorTools {
protected:
    void key(uint16_t code, uint16_t shift = 0) {
        app->host.key(code, shift);
        ASSERT_TRUE(app->idle());
    }
    // Press in cell a, pass through cell via, release in cell b.
    void drag(Cell a, Cell via, Cell b) { stroke({a, via, b}); }

    struct Planes {
        std::vector<uint8_t> mask, data;
        bool operator==(const Planes&) const = default;
    };
    static Planes planes() {
        const size_t n = size_t(ed().icon_blk.ib_wicon / 8) * size_t(ed().icon_blk.ib_hicon);
        return {std::vector<uint8_t>(ed().mask_std, ed().mask_std + n),
                std::vector<uint8_t>(ed().data_std, ed().data_std + n)};
    }
    void expect_shown() {
        EXPECT_EQ(wrong_cells(app->host, ed()), 0) << "the canvas shows the cells";
        EXPECT_EQ(preview_look(app->host, ed()).wrong, 0) << "the preview shows the pixels";
    }
    // Undo gives back `before`, Redo `after`, both to the bit.
    void expect_undo_redo(const Planes& before, const Planes& after) {
        key(CTRL_Z, K_CTRL);
        EXPECT_TRUE(planes() == before) << "undone in one step";
        key(CTRL_Y, K_CTRL);
        EXPECT_TRUE(planes() == after) << "redone";
        expect_shown();
    }
};

struct ToolCase {
    const char* what;
    int16_t tool, button;
    uint16_t key;
    Cell from, via, to;
};

std::set<Cell> shape_cells(const ToolCase& c, int w, int h) {
    std::set<Cell> out;
    auto add = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < w && y < h) out.insert({x, y});
    };
    const int x0 = c.from.first, y0 = c.from.second, x1 = c.to.first, y1 = c.to.second;
    switch (c.tool) {
    case TOOL_LINE: shape_line(x0, y0, x1, y1, add); break;
    case TOOL_BOX: shape_box(x0, y0, x1, y1, false, add); break;
    case TOOL_BAR: shape_box(x0, y0, x1, y1, true, add); break;
    case TOOL_OVAL: shape_oval(x0, y0, x1, y1, false, add); break;
    case TOOL_DISC: shape_oval(x0, y0, x1, y1, true, add); break;
    case TOOL_FILL:
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) add(x, y);
        break;
    default: break;
    }
    return out;
}

// Every shape tool from its panel button and from its key: what a blank icon
// shows after press, drag through another cell and release is the shape from
// press to release only (the live shape at the passing cell is given back),
// on the canvas and in the preview, and Undo takes it all back at once.
TEST_F(EditorDrawing, EachToolFromThePanelAndByItsKeyPaintsItsShapeInOneUndoStep) {
    open_one(true);
    const Planes blank = planes();
    const Picture blank_picture = picture();
    const ToolCase cases[] = {
        {"line", TOOL_LINE, TOOL_LINE_BTN, 0x266C, {2, 3}, {30, 30}, {20, 9}},
        {"box", TOOL_BOX, TOOL_BOX_BTN, 0x3062, {25, 20}, {1, 1}, {4, 6}},
        {"bar", TOOL_BAR, TOOL_BAR_BTN, 0x2D78, {0, 0}, {31, 31}, {5, 12}},
        {"oval", TOOL_OVAL, TOOL_OVAL_BTN, 0x186F, {3, 4}, {31, 0}, {28, 19}},
        {"disc", TOOL_DISC, TOOL_DISC_BTN, 0x2E63, {31, 31}, {0, 0}, {10, 16}},
        {"fill", TOOL_FILL, TOOL_FILL_BTN, 0x2166, {7, 7}, {7, 7}, {7, 7}},
    };
    for (const ToolCase& c : cases)
        for (bool by_key : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (by_key ? " by key" : " from the panel"));
            // Freehand between cases, so that each choice is a change.
            key(0x2064);
            ASSERT_EQ(ed().tool, TOOL_DRAW);
            if (by_key) key(c.key);
            else click(editor_object(c.button));
            ASSERT_EQ(ed().tool, c.tool);
            EXPECT_TRUE(editor_tree[c.button].ob_state & SELECTED) << "the button shows the tool";
            const int pen = by_key ? 3 : 0;
            key(KEY_PEN[pen]);
            ASSERT_EQ(ed().pen, pen);
            drag(c.from, c.via, c.to);
            const std::set<Cell> want = shape_cells(c, 32, 32);
            EXPECT_EQ(changed(blank_picture, picture()), want);
            for (const Cell& k : want) EXPECT_EQ(state_at(ed(), k.first, k.second), pen);
            expect_shown();
            const Planes drawn = planes();
            expect_undo_redo(blank, drawn);
            key(CTRL_Z, K_CTRL);
            ASSERT_TRUE(planes() == blank);
        }
}

// The selection at the icon's edges: dragged over the right edge and brought
// back by the arrows its cells are all still there; cut, copy and paste, a
// paste moved and fixed with Escape; each one undone and redone exactly.
TEST_F(EditorDrawing, TheSelectionMovesCutsCopiesAndPastesAtTheEdgesWithExactUndo) {
    open_one();
    const Picture start = picture();
    key(0x1F73);  // S: the selection
    ASSERT_EQ(ed().tool, TOOL_SELECT);

    // A 4 x 3 selection in the top left corner, made by a drag: nothing changes.
    drag({0, 0}, {2, 1}, {3, 2});
    GRECT r{};
    ASSERT_TRUE(edit_selection_rect(&ed(), &r));
    EXPECT_EQ((std::vector<int>{r.g_x, r.g_y, r.g_w, r.g_h}), (std::vector<int>{0, 0, 4, 3}));
    EXPECT_EQ(picture(), start);

    // Dragged from inside to hang two columns over the right edge.
    const Planes before_move = planes();
    drag({1, 1}, {20, 1}, {31, 1});
    ASSERT_TRUE(edit_selection_rect(&ed(), &r));
    EXPECT_EQ(r.g_x, 30);
    Picture want = start;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) want[size_t(y)][size_t(x)] = '.';
        for (int x = 30; x < 32; ++x) want[size_t(y)][size_t(x)] = start[size_t(y)][size_t(x - 30)];
    }
    EXPECT_EQ(picture(), want);
    // Two steps left by the arrows: the columns off the icon come back.
    key(KEY_LEFT);
    key(KEY_LEFT);
    for (int y = 0; y < 3; ++y) {
        for (int x = 28; x < 32; ++x) want[size_t(y)][size_t(x)] = start[size_t(y)][size_t(x - 28)];
    }
    EXPECT_EQ(picture(), want);
    key(KEY_ESCAPE);
    EXPECT_FALSE(edit_selection_rect(&ed(), &r)) << "Escape fixes it";
    EXPECT_EQ(picture(), want);
    expect_shown();
    const Planes moved = planes();
    // Three steps (the drag and two arrows) back to the start, and forward.
    for (int i = 0; i < 3; ++i) key(CTRL_Z, K_CTRL);
    EXPECT_TRUE(planes() == before_move);
    for (int i = 0; i < 3; ++i) key(CTRL_Y, K_CTRL);
    EXPECT_TRUE(planes() == moved);

    // Cut the bottom right corner: it takes the clear state; Undo, Redo.
    drag({31, 31}, {30, 30}, {29, 30});
    const Planes before_cut = planes();
    key(CTRL_X, K_CTRL);
    Picture cut = want;
    for (int y = 30; y < 32; ++y)
        for (int x = 29; x < 32; ++x) cut[size_t(y)][size_t(x)] = '.';
    EXPECT_EQ(picture(), cut);
    expect_undo_redo(before_cut, planes());

    // Copy a corner, paste: it lands at the top left, floating; moved to the
    // bottom edge and fixed with Escape. The copy itself changes nothing.
    drag({0, 31}, {1, 30}, {1, 30});
    const Picture before_copy = picture();
    key(CTRL_C, K_CTRL);
    EXPECT_EQ(picture(), before_copy);
    key(KEY_ESCAPE);
    const Planes before_paste = planes();
    key(CTRL_V, K_CTRL);
    EXPECT_TRUE(edit_selection_floating(&ed()));
    ASSERT_TRUE(edit_selection_rect(&ed(), &r));
    EXPECT_EQ((std::vector<int>{r.g_w, r.g_h}), (std::vector<int>{2, 2}));
    drag({r.g_x, r.g_y}, {10, 10}, {15, 30});
    key(KEY_ESCAPE);
    const Picture pasted = picture();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(pasted[size_t(30 + y)][size_t(15 + x)], before_copy[size_t(30 + y)][size_t(x)]) << x << "," << y;
    expect_shown();
    const Planes after_paste = planes();
    key(CTRL_Z, K_CTRL);
    key(CTRL_Z, K_CTRL);
    EXPECT_TRUE(planes() == before_paste) << "the paste and its move undone";
    key(CTRL_Y, K_CTRL);
    key(CTRL_Y, K_CTRL);
    EXPECT_TRUE(planes() == after_paste);
}

// Edit > Delete clears the selection's cells as the Delete key does, and with
// no selection every cell of the icon, the clipboard left as it was; each is
// one step, undone and redone exactly, and a Delete that changes nothing is none.
TEST_F(EditorDrawing, EditDeleteClearsTheSelectionOrElseTheWholeIconInOneStep) {
    open_one();
    const Planes start = planes();
    const Picture start_picture = picture();
    key(0x1F73);  // S: the selection
    drag({2, 3}, {4, 4}, {5, 6});
    key(KEY_DELETE);
    const Planes by_key = planes();
    key(CTRL_Z, K_CTRL);
    ASSERT_TRUE(planes() == start);

    drag({2, 3}, {4, 4}, {5, 6});
    EXPECT_TRUE(menu_enabled(DELETE));
    choose(T_EDIT, DELETE);
    GRECT r{};
    EXPECT_FALSE(edit_selection_rect(&ed(), &r)) << "the selection goes with its cells";
    Picture want = start_picture;
    for (size_t y = 3; y <= 6; ++y)
        for (size_t x = 2; x <= 5; ++x) want[y][x] = '.';
    ASSERT_NE(want, start_picture) << "the selection held cells that were not clear";
    EXPECT_EQ(picture(), want);
    EXPECT_TRUE(planes() == by_key) << "as the Delete key leaves them";
    expect_shown();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(menu_tree[UNDO].ob_spec)).rfind("  Undo delete ", 0), 0u);
    expect_undo_redo(start, by_key);

    // Something on the clipboard, then no selection: the whole icon.
    drag({4, 0}, {8, 1}, {11, 1});
    key(CTRL_C, K_CTRL);
    key(KEY_ESCAPE);
    ASSERT_FALSE(edit_selection_rect(&ed(), &r));
    const Planes before = planes();
    EXPECT_TRUE(menu_enabled(DELETE)) << "the whole icon is there to clear";
    choose(T_EDIT, DELETE);
    const Picture clear(32, std::string(32, '.'));
    EXPECT_EQ(picture(), clear);
    expect_shown();
    const Planes cleared = planes();
    key(KEY_DELETE);  // the item's key: nothing left to clear
    EXPECT_TRUE(planes() == cleared);
    expect_undo_redo(before, cleared);  // one Undo back: the second Delete made no step
    key(CTRL_Z, K_CTRL);
    ASSERT_TRUE(planes() == before);
    key(KEY_DELETE);
    EXPECT_EQ(picture(), clear) << "the key clears the whole icon as the item does";
    EXPECT_TRUE(planes() == cleared);
    key(CTRL_V, K_CTRL);
    key(KEY_ESCAPE);
    // It lands at the top left.
    Picture pasted = clear;
    for (size_t y = 0; y < 2; ++y) pasted[y].replace(0, 8, start_picture[y].substr(4, 8));
    ASSERT_NE(pasted, clear) << "the cells copied were not all clear";
    EXPECT_EQ(picture(), pasted) << "the clipboard kept the cells copied before";
}

// What a stroke draws as it goes (only the cells it changes, the part of the
// preview they are in, the info line's inside) leaves the screen exactly as
// drawing everything again would: shapes that grow and shrink again over a
// picture of all four states, the letter and the keyboard's cursor, freehand,
// a selection moved by the pointer and by the arrows, a cell painted by key.
TEST_F(EditorDrawing, WhatAStrokeDrawsAsItGoesIsWhatAWholeRedrawShows) {
    open_one();
    ASSERT_NE(ed().icon_blk.ib_char & 0xFF, 0) << "a letter over the cells";
    key(KEY_RIGHT);  // the cursor shows, at (1, 0), under the line
    ASSERT_EQ(ed().cursor_on, 1);
    auto expect_same_after_redraw = [&](const char* what) {
        SCOPED_TRACE(what);
        const std::vector<uint8_t> drawn = app->host.screen();
        in_program([] { form_dial(FMD_FINISH, 0, 0, 0, 0, 0, 0, 640, 480); });
        const std::vector<uint8_t> redrawn = app->host.screen();
        ASSERT_EQ(drawn.size(), redrawn.size());
        size_t differ = 0;
        for (size_t i = 0; i < drawn.size(); ++i) differ += drawn[i] != redrawn[i];
        EXPECT_EQ(differ, 0u) << "pixels a whole redraw changes";
    };
    const struct {
        const char* what;
        uint16_t key;
        std::vector<Cell> cells;
    } strokes[] = {
        {"line", 0x266C, {{1, 0}, {30, 30}, {20, 9}, {2, 25}, {31, 1}}},
        {"oval", 0x186F, {{3, 4}, {31, 28}, {10, 9}, {28, 19}, {5, 30}}},
        {"disc", 0x2E63, {{31, 31}, {0, 0}, {20, 16}, {2, 30}}},
        {"box", 0x3062, {{25, 20}, {1, 1}, {30, 31}, {4, 6}}},
        {"freehand", 0x2064, {{0, 31}, {31, 0}, {16, 16}, {16, 2}}},
        {"selection", 0x1F73, {{4, 4}, {8, 8}, {12, 10}}},
        {"selection moved", 0x1F73, {{6, 6}, {20, 20}, {31, 2}, {10, 28}}},
    };
    for (const auto& s : strokes) {
        key(s.key);
        key(KEY_PEN[3]);
        stroke(s.cells);
        expect_same_after_redraw(s.what);
    }
    key(KEY_LEFT);
    key(KEY_UP);
    expect_same_after_redraw("selection moved by the arrows");
    key(KEY_ESCAPE);
    key(KEY_DOWN);
    key(KEY_SPACE);
    expect_same_after_redraw("a cell painted by key");

    // The caption's and the letter's moves, and their Undo and Redo: the
    // caption lies outside the canvas, the letter over a few of its cells, so
    // neither draws the canvas again.
    const CanvasCells cc = canvas_of(ed());
    const long canvas_area = long(cc.canvas_w) * cc.canvas_h;
    const struct {
        const char* what;
        uint16_t code, shift;
    } moves[] = {
        {"caption down", 0xA100, K_ALT}, {"letter right", 0x9D00, K_ALT}, {"letter down", 0xA000, K_ALT},
        {"undone", CTRL_Z, K_CTRL},      {"redone", CTRL_Y, K_CTRL},
    };
    for (const auto& m : moves) {
        const long before = app->host.changed_area();
        key(m.code, m.shift);
        EXPECT_LT(app->host.changed_area() - before, canvas_area / 2) << m.what;
        expect_same_after_redraw(m.what);
    }
}

// A press on the canvas is the canvas's until the button comes up: the stroke
// follows the pointer over the window's frame (the nearest cell shown goes
// on), the menus stay shut when it crosses the menu bar (letting go over an
// item chooses nothing), Shift pressed in the middle of a drag counts from
// then on, and Escape takes a shape back.
TEST_F(EditorDrawing, APressOnTheCanvasIsTheCanvasesUntilTheButtonComesUp) {
    open_one();
    const Picture start = picture();
    const CanvasCells cc = canvas_of(ed());
    auto press_at = [&](Cell c, uint16_t shift = 0) {
        app->host.pause(1000);
        const Point p = cell_point(c);
        app->host.move(p.x, p.y, shift);
        app->host.press(1, shift);
    };
    auto move_to = [&](int x, int y, uint16_t shift = 0) { app->host.move(x, y, shift); };
    auto release = [&](uint16_t shift = 0) {
        app->host.release(1, shift);
        ASSERT_TRUE(app->idle());
    };
    auto box_cells = [&](Cell a, Cell b) {
        std::set<Cell> out;
        shape_box(a.first, a.second, b.first, b.second, false, [&](int x, int y) { out.insert({x, y}); });
        return out;
    };
    // The box's cells in the pen's state and every other cell as it was.
    auto expect_box = [&](Cell a, Cell b) {
        const std::set<Cell> want = box_cells(a, b);
        const Picture now = picture();
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                EXPECT_EQ(now[size_t(y)][size_t(x)], want.count({x, y}) ? 'd' : start[size_t(y)][size_t(x)])
                    << x << "," << y;
    };
    key(KEY_PEN[3]);

    {
        SCOPED_TRACE("over the menu bar and onto Edit > Cut");
        int16_t tx = 0, ty = 0, ix = 0, iy = 0;
        objc_offset(menu_tree, T_EDIT, &tx, &ty);
        objc_offset(menu_tree, CUT, &ix, &iy);
        key(0x2064);  // freehand
        press_at({20, 20});
        move_to(cell_point({20, 5}).x, cell_point({20, 5}).y);
        move_to(tx + 4, ty + 4);
        move_to(ix + 8, iy + menu_tree[CUT].ob_height / 2);
        release();
        EXPECT_EQ(menu_tree[T_EDIT].ob_state & SELECTED, 0) << "no menu open";
        // The stroke: up its column, then on along the top row after the
        // pointer; nothing was cut.
        const std::set<Cell> painted = changed(start, picture());
        EXPECT_FALSE(painted.empty());
        for (const Cell& c : painted) EXPECT_TRUE(c.first == 20 || c.second <= 5) << c.first << "," << c.second;
        EXPECT_EQ(state_at(ed(), 20, 10), 3);
        key(CTRL_Z, K_CTRL);
        ASSERT_EQ(picture(), start);
    }
    {
        SCOPED_TRACE("a box dragged up over the title bar");
        key(0x3062);
        press_at({5, 20});
        move_to(cell_point({12, 0}).x, cc.oy - 12);  // above the work area
        release();
        expect_box({5, 20}, {12, 0});
        key(CTRL_Z, K_CTRL);
        ASSERT_EQ(picture(), start);
    }
    {
        SCOPED_TRACE("Shift pressed in the middle of the drag");
        press_at({2, 2});
        move_to(cell_point({10, 5}).x, cell_point({10, 5}).y);
        move_to(cell_point({20, 10}).x, cell_point({20, 10}).y, K_LSHIFT);
        release(K_LSHIFT);
        expect_box({2, 2}, {20, 20});  // a square, the larger side kept
        key(CTRL_Z, K_CTRL);
        ASSERT_EQ(picture(), start);
    }
    {
        SCOPED_TRACE("Escape during the drag");
        key(0x186F);  // ellipse
        const bool could_undo = menu_enabled(UNDO);
        press_at({3, 3});
        move_to(cell_point({25, 20}).x, cell_point({25, 20}).y);
        app->host.key(KEY_ESCAPE);
        move_to(cell_point({28, 28}).x, cell_point({28, 28}).y);
        release();
        EXPECT_EQ(picture(), start) << "taken back, and the rest of the press paints nothing";
        EXPECT_EQ(std::string(ed().info).rfind(" Cell 28, 28 ", 0), 0u) << ed().info << ": the info line goes on";
        EXPECT_EQ(menu_enabled(UNDO), could_undo) << "no step";
        expect_shown();
    }
}

// A paste floats to be moved, whatever tool was in use: the selection's tool
// takes over, so the pointer moves it instead of drawing.
TEST_F(EditorDrawing, APasteIsMovedByThePointerWhateverToolWasInUse) {
    open_one();
    key(0x1F73);
    drag({0, 0}, {1, 1}, {2, 2});
    key(CTRL_C, K_CTRL);
    key(KEY_ESCAPE);
    key(0x3062);  // the box tool
    ASSERT_EQ(ed().tool, TOOL_BOX);
    const Picture before = picture();
    key(CTRL_V, K_CTRL);
    EXPECT_EQ(ed().tool, TOOL_SELECT);
    EXPECT_TRUE(editor_tree[TOOL_SELECT_BTN].ob_state & SELECTED) << "the panel shows it";
    GRECT r{};
    ASSERT_TRUE(edit_selection_rect(&ed(), &r));
    drag({r.g_x + 1, r.g_y + 1}, {10, 10}, {21, 16});
    key(KEY_ESCAPE);
    const Picture after = picture();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(after[size_t(15 + y)][size_t(20 + x)], before[size_t(y)][size_t(x)]) << x << "," << y;
    expect_shown();
}

// Icons larger than the canvas: the zoom keys change the cell size, the
// arrows of the window scroll, and a click on the scrolled canvas paints the
// cell under the pointer; every cell can be reached.
TEST_F(EditorDrawing, ZoomAndScrollReachEveryCellOfLargeIcons) {
    const struct { int16_t w, h; } sizes[] = {{64, 48}, {256, 64}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
        icons.clear();
        icons.emplace_back(s.w, s.h, 5, "Big");
        std::fill(icons[0].mask.begin(), icons[0].mask.end(), 0);
        std::fill(icons[0].data.begin(), icons[0].data.end(), 0);
        const int16_t d = add_doc("BIG.ICN", icons);
        move_doc_aside(d);
        open_editor(d, 0);
        const int16_t e = cur_edit;
        ASSERT_GE(e, 0);
        EDITWIN& w = edit_win[e];
        key(KEY_PEN[0]);
        for (int i = 0; i < 20; ++i) key(KEY_PLUS);
        CanvasCells c = canvas_of(w);
        EXPECT_EQ(c.cw, 16) << "zoomed in as far as it goes";
        EXPECT_LT(c.cols, s.w) << "the icon is larger than the canvas";
        // Scroll to the far corner with the cursor keys, then click the last cell.
        for (int i = 0; i < s.w + s.h; ++i) {
            key(KEY_RIGHT);
            key(KEY_DOWN);
        }
        c = canvas_of(w);
        EXPECT_GT(w.col0, 0);
        EXPECT_EQ(c.first_col + c.cols, s.w) << "the last column is shown";
        EXPECT_EQ(c.first_row + c.rows, s.h) << "the last row is shown";
        const int px = c.ox + (s.w - 1) * c.cw + c.cw / 2, py = c.oy + (s.h - 1) * c.ch + c.ch / 2;
        app->host.click(px, py);
        ASSERT_TRUE(app->idle());
        EXPECT_EQ(state_at(w, s.w - 1, s.h - 1), 0) << "the cell under the pointer";
        // A cell in the middle of the scrolled view.
        const int mx = c.first_col + c.cols / 2, my = c.first_row + c.rows / 2;
        app->host.click(c.ox + mx * c.cw + 3, c.oy + my * c.ch + 3);
        ASSERT_TRUE(app->idle());
        EXPECT_EQ(state_at(w, mx, my), 0);
        EXPECT_EQ(wrong_cells(app->host, w), 0);
        // Zoomed out as far as it goes, as much of the icon as the canvas has
        // pixels for is seen.
        for (int i = 0; i < 20; ++i) key(KEY_MINUS);
        c = canvas_of(w);
        EXPECT_EQ(c.cw, 1);
        EXPECT_EQ(c.cols, std::min<int>(s.w, c.canvas_w)) << "as many columns as the canvas has pixels";
        EXPECT_EQ(c.rows, s.h);
        EXPECT_EQ(wrong_cells(app->host, w), 0);
        in_program([&] { edit_closed(e, nullptr); });
    }
}

// The keyboard alone: the pens by digits, the cursor by arrows, Space and
// Shift with an arrow paint, a box by its letter; the picture comes out as
// planned.
TEST_F(EditorDrawing, TheKeyboardAlonePaintsAKnownPicture) {
    icons.emplace_back(16, 16, 1, "Keys");
    std::fill(icons[0].mask.begin(), icons[0].mask.end(), 0);
    std::fill(icons[0].data.begin(), icons[0].data.end(), 0);
    open(icons);
    // A diagonal of pen 1 from the top left corner, a row of pen 4 along
    // the bottom, one cell of pen 2 in the middle.
    key(KEY_PEN[0]);
    key(KEY_SPACE);
    for (int i = 1; i < 16; ++i) {
        key(KEY_RIGHT);
        key(KEY_DOWN);
        key(KEY_SPACE);
    }
    key(KEY_PEN[3]);
    for (int i = 0; i < 15; ++i) key(KEY_LEFT, K_LSHIFT);
    key(KEY_PEN[1]);
    for (int i = 0; i < 8; ++i) key(KEY_UP);
    for (int i = 0; i < 7; ++i) key(KEY_RIGHT);
    key(KEY_SPACE);
    Picture want(16, std::string(16, '.'));
    for (int i = 0; i < 16; ++i) want[size_t(i)][size_t(i)] = 'X';
    for (int x = 0; x < 16; ++x) want[15][size_t(x)] = 'd';
    want[15][15] = 'X';
    want[7][7] = 'm';
    EXPECT_EQ(picture(), want);
    expect_shown();
}

}  // namespace
