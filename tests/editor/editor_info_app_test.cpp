// The info line follows the pointer over the canvas with no button held:
// the cell under it and the icon's size; off the canvas it keeps the last cell.
#include <string>

#include "tests/editor/editor_tools.h"

namespace {

TEST_F(EditorTools, TheInfoLineShowsThePointersCellWithoutAButtonHeld) {
    icons.emplace_back(48, 20, 3, "Info");
    open(icons);
    const struct {
        Cell cell;
        const char* shown;
    } moves[] = {{{5, 7}, " Cell 5, 7   Icon 48 x 20"},
                 {{40, 19}, " Cell 40, 19   Icon 48 x 20"},
                 {{0, 0}, " Cell 0, 0   Icon 48 x 20"}};
    for (const auto& m : moves) {
        const Point p = cell_point(m.cell);
        app->host.move(p.x, p.y);
        ASSERT_TRUE(app->idle());
        EXPECT_EQ(std::string(ed().info).find(m.shown), 0u) << ed().info;
    }
    click_cell({2, 3});
    app->host.move(ed().work.g_x + ed().work.g_w + 40, ed().work.g_y + 10);  // off the window
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(std::string(ed().info).find(" Cell 2, 3 "), 0u) << ed().info;
}

}  // namespace
