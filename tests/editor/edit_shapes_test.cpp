// The shapes the drawing tools paint, checked by what every such shape must
// be, on icons of several sizes, and flood fill on small pictures.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "editor/edit_fill.h"
#include "editor/edit_shapes.h"
#include "tests/editor/editor_fixtures.h"

namespace {

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

// Runs a shape with a visitor that gathers the visited cells. A cell visited twice is held once,
// so the size of the result counts distinct cells, and two results compare equal whatever order
// the cells came in.
template <typename Shape>
Cells cells_of(Shape shape) {
    Cells c;
    shape([&](int x, int y) { c.insert({x, y}); });
    return c;
}

// Every cell reaches every other by steps to one of its eight neighbours.
bool connected(const Cells& c) {
    // No cells count as connected, so a test that needs a shape to be there must check for that
    // separately.
    if (c.empty()) return true;
    Cells seen{*c.begin()};
    std::vector<Cell> todo{*c.begin()};
    while (!todo.empty()) {
        const Cell p = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Cell q{p.first + dx, p.second + dy};
                // The insert succeeds only the first time a cell is met, so each cell is queued
                // once and the loop ends.
                if (c.count(q) && seen.insert(q).second) todo.push_back(q);
            }
    }
    // Only cells of c get into seen, so equal sizes mean that the walk from the first cell reached
    // them all.
    return seen.size() == c.size();
}

// Drags between corners of the icon and random cells of it.
std::vector<std::pair<Cell, Cell>> drags(int w, int h) {
    // Both diagonals, a single cell, a vertical and a horizontal drag come first, as the cases
    // random cells would seldom give. The vertical one needs an icon at least 4 wide and 3 high to
    // stay inside it.
    std::vector<std::pair<Cell, Cell>> d{{{0, 0}, {w - 1, h - 1}},
                                         {{w - 1, 0}, {0, h - 1}},
                                         {{0, 0}, {0, 0}},
                                         {{3, 2}, {3, h - 1}},
                                         {{0, 5 % h}, {w - 1, 5 % h}}};
    // Seeded from the size alone, 2112 for 16x16, so every test and every run sees the same drags
    // and a failure can be repeated.
    std::mt19937 gen(unsigned(w * 131 + h));
    for (int i = 0; i < 60; ++i)
        d.push_back({{int(gen() % unsigned(w)), int(gen() % unsigned(h))},
                     {int(gen() % unsigned(w)), int(gen() % unsigned(h))}});
    return d;
}

// Shapes get coordinates and no icon, so a width such as 24 needs no whole words here. 64x7 gives
// long shallow lines and flat ovals.
const std::pair<int, int> kSizes[] = {{16, 16}, {48, 48}, {24, 20}, {64, 7}};

TEST(EditShapes, LinesAreConnectedHoldBothEndsAndAreTheSameBothWays) {
    for (auto [w, h] : kSizes)
        for (auto [a, b] : drags(w, h)) {
            // The visitor's type is known only inside cells_of, hence the generic lambda around
            // each shape call.
            const Cells ab = cells_of([&](auto v) { shape_line(a.first, a.second, b.first, b.second, v); });
            const Cells ba = cells_of([&](auto v) { shape_line(b.first, b.second, a.first, a.second, v); });
            SCOPED_TRACE(testing::Message()
                         << w << "x" << h << " " << a.first << "," << a.second << " -> " << b.first << "," << b.second);
            EXPECT_TRUE(connected(ab));
            EXPECT_TRUE(ab.count(a) && ab.count(b));
            EXPECT_EQ(ab, ba);
            // From 0,0 to 63,6 the longer axis takes 63 steps, so the line has 64 cells.
            const size_t len = size_t(std::max(std::abs(a.first - b.first), std::abs(a.second - b.second))) + 1;
            EXPECT_EQ(ab.size(), len);  // one cell per step along the longer axis: no cell doubled
        }
}

TEST(EditShapes, BoxOutlineIsExactlyTheBorderAndTheFilledBoxHoldsIt) {
    for (auto [w, h] : kSizes)
        for (auto [a, b] : drags(w, h)) {
            const Cells outline = cells_of([&](auto v) { shape_box(a.first, a.second, b.first, b.second, false, v); });
            // Dragged from the opposite corner, so this also checks that the order of the corners
            // makes no difference.
            const Cells filled = cells_of([&](auto v) { shape_box(b.first, b.second, a.first, a.second, true, v); });
            const int l = std::min(a.first, b.first), r = std::max(a.first, b.first);
            const int t = std::min(a.second, b.second), bt = std::max(a.second, b.second);
            Cells border, all;
            for (int y = t; y <= bt; ++y)
                for (int x = l; x <= r; ++x) {
                    all.insert({x, y});
                    // In a box one cell wide or high every cell is on the border, so outline and
                    // filled box are then the same.
                    if (x == l || x == r || y == t || y == bt) border.insert({x, y});
                }
            EXPECT_EQ(outline, border);
            EXPECT_EQ(filled, all);
        }
}

TEST(EditShapes, EllipsesAreSymmetricConnectedAndFilledOnesHoldTheirOutline) {
    for (auto [w, h] : kSizes)
        for (auto [a, b] : drags(w, h)) {
            const int l = std::min(a.first, b.first), r = std::max(a.first, b.first);
            const int t = std::min(a.second, b.second), bt = std::max(a.second, b.second);
            const Cells outline = cells_of([&](auto v) { shape_oval(a.first, a.second, b.first, b.second, false, v); });
            const Cells filled = cells_of([&](auto v) { shape_oval(b.first, b.second, a.first, a.second, true, v); });
            SCOPED_TRACE(testing::Message() << w << "x" << h << " box " << l << "," << t << " - " << r << "," << bt);
            EXPECT_TRUE(connected(outline));
            // An empty outline would pass the connection check and skip the loop below.
            EXPECT_FALSE(outline.empty());
            for (const Cell& c : outline) {
                // l + r - x mirrors without a centre column: in a box from 3 to 10, column 4 pairs
                // with 9.
                EXPECT_TRUE(outline.count({l + r - c.first, c.second}));   // mirrored left to right
                EXPECT_TRUE(outline.count({c.first, t + bt - c.second}));  // and top to bottom
                EXPECT_TRUE(c.first >= l && c.first <= r && c.second >= t && c.second <= bt);
                EXPECT_TRUE(filled.count(c));
            }
            // It touches all four sides of its box.
            auto touches = [&](auto on_side) {
                for (const Cell& c : outline)
                    if (on_side(c)) return true;
                return false;
            };
            EXPECT_TRUE(touches([&](const Cell& c) { return c.first == l; }));
            EXPECT_TRUE(touches([&](const Cell& c) { return c.first == r; }));
            EXPECT_TRUE(touches([&](const Cell& c) { return c.second == t; }));
            EXPECT_TRUE(touches([&](const Cell& c) { return c.second == bt; }));
        }
}

// The drag starts at 0,0. The longer offset stays; for a line the shorter becomes 0 or equally
// long, so 10,2 gives 10,0 but 9,7 gives 9,9. For a square it always grows to the longer and keeps
// its own sign: -3,-20 gives -20,-20.
TEST(EditShapes, ShiftKeepsLinesTo45DegreesAndBoxesSquare) {
    const struct {
        int x1, y1, line_x, line_y, square_x, square_y;
    } cases[] = {
        {10, 2, 10, 0, 10, 10}, {2, 10, 0, 10, 10, 10},      {9, 7, 9, 9, 9, 9},
        {-6, 5, -6, 6, -6, 6},  {-3, -20, 0, -20, -20, -20},
    };
    for (const auto& c : cases) {
        int x = c.x1, y = c.y1;
        shape_constrain_line(0, 0, &x, &y);
        EXPECT_EQ(x, c.line_x);
        EXPECT_EQ(y, c.line_y);
        // The call above overwrote the end point, so the square starts again from the raw one.
        x = c.x1;
        y = c.y1;
        shape_constrain_square(0, 0, &x, &y);
        EXPECT_EQ(x, c.square_x);
        EXPECT_EQ(y, c.square_y);
    }
}

// Pictures are 16 wide because pixels outside a whole 16-pixel word cannot be set. State 3 shows
// as 'd', data without mask. In the diagonal case 1,0 and 2,1 touch only at a corner, so the fill
// stops after three cells.
TEST(EditFill, FillsTheFourConnectedAreaOfTheClickedCell) {
    const struct {
        const char* what;
        Picture before;
        int16_t x, y;
        Picture after;
    } cases[] = {
        {"an enclosed area",
         {"................", ".XXXXX..........", ".X...X..........", ".XXXXX.........."},
         2,
         2,
         {"................", ".XXXXX..........", ".XdddX..........", ".XXXXX.........."}},
        {"a diagonal gap is not crossed",
         {"..X.............", ".X..............", "X...............", "................"},
         0,
         0,
         {"ddX.............", "dX..............", "X...............", "................"}},
        {"the whole icon",
         {"................", "................", "................", "................"},
         7,
         3,
         {"dddddddddddddddd", "dddddddddddddddd", "dddddddddddddddd", "dddddddddddddddd"}},
        {"a one-cell area",
         {"XXX.............", "X.X.............", "XXX.............", "................"},
         1,
         1,
         {"XXX.............", "XdX.............", "XXX.............", "................"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestEditor ed(c.before);
        // The result tells whether any pixel changed, which is why the repeat below expects false.
        EXPECT_TRUE(edit_fill(ed.get(), c.x, c.y, 3));
        EXPECT_EQ(ed.picture(), c.after);
        EXPECT_FALSE(edit_fill(ed.get(), c.x, c.y, 3));  // the same again changes nothing
    }
}

}  // namespace
