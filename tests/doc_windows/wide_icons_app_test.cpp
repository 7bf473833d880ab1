// Icons wider than the grid's 80-pixel cell (128 and 256 pixels, from ICO
// files): the columns grow to the widest icon as rows grow to the tallest,
// so no icon is drawn over its neighbour and a click hits the icon under it;
// a collection whose icons fit keeps its 80-pixel columns.
#include "tests/support/app_screen.h"
#include "tests/support/ico_files.h"
#include "tests/doc_windows/doc_grid_checks.h"

namespace {

class WideIconsApp : public ::testing::Test {};

TEST_F(WideIconsApp, ColumnsAreAsWideAsTheWidestIconAndClicksHitIt) {
    const struct {
        std::vector<int> sizes;
        int col_w;  // the picture's 24-pixel indent, its width, 2 to spare; 80 for icons that fit
    } cases[] = {
        {{128, 16, 32, 128, 48}, 24 + 128 + 2},
        {{16, 256, 32}, 24 + 256 + 2},
        {{16, 32, 48, 32}, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col_w);
        IcoFile ico(c.sizes, std::to_string(c.col_w));
        AppRunner app({ico.path()});
        ASSERT_TRUE(app.start());
        const DOCWIN& d = doc_win[0];
        ASSERT_EQ(d.icon_count, c.sizes.size());
        EXPECT_EQ(d.col_w, c.col_w);
        ASSERT_GE(d.columns, 1);
        for (int k = 0; k < d.icon_count; ++k)
            EXPECT_EQ(d.tree[k + 1].ob_x, 8 + c.col_w * (k % d.columns)) << "icon " << k;
        expect_all_drawn(app, d);

        // The middle of each picture in view selects that icon.
        for (int k = d.icon_count - 1; k >= 0; --k) {
            const ICONBLK& ib = d.icons[k];
            const Point o = icon_origin(d, k);
            const Point p{o.x + ib.ib_xicon + ib.ib_wicon / 2, o.y + ib.ib_yicon + ib.ib_hicon / 2};
            if (p.y >= d.work.g_y + d.work.g_h || p.x >= d.work.g_x + d.work.g_w) continue;
            app.host.click(p.x, p.y);
            ASSERT_TRUE(app.idle());
            EXPECT_TRUE(selected(d, k)) << "the click on icon " << k << "'s picture";
            EXPECT_EQ(selected_count(d), 1);
        }
        expect_all_drawn(app, d);
        if (::testing::Test::HasFailure()) ADD_FAILURE() << "screen: " << app.screenshot("wide_icons");
    }
}

}  // namespace
