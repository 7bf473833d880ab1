// The icon's colours chosen from the popup under each swatch: the popup opens
// with the swatch's own colour framed, and Return keeps it.
#include "editor_app.h"

#include <algorithm>
#include <vector>

#include "dialogs/pickers.h"
#include "tests/support/ui.h"

namespace {

constexpr int CELL = 32;  // a popup cell: 4 x 2 characters

class EditColours : public EditorApp {};

TEST_F(EditColours, ThePopupOpensWithTheSwatchColourFramed) {
    std::vector<TestIcon> icons;
    icons.emplace_back(32, 32, 7, "Colours");
    const int16_t doc = add_doc("COLOURS.ICN", icons);
    move_doc_aside(doc);
    open_editor(doc, 0);
    ASSERT_EQ(cur_edit, 0);
    EDITWIN& ed = edit_win[0];
    // Foreground 9, background 14: neither is the popup's first cell.
    ed.icon_blk.ib_char = int16_t((ed.icon_blk.ib_char & 0xFF) | (9 << 12) | (14 << 8));

    struct Case {
        int16_t swatch;
        int colour;
    };
    for (const Case c : {Case{ED_FG, 9}, Case{ED_BG, 14}}) {
        SCOPED_TRACE(c.colour);
        const GRECT sw = editor_object(c.swatch);
        click(sw);
        // The popup below the swatch, moved inside the desktop.
        const int w = colour_popup_width();
        const int x = std::min(int(sw.g_x), desk_work.g_x + desk_work.g_w - w);
        const int y = std::min(sw.g_y + sw.g_h, desk_work.g_y + desk_work.g_h - w);
        const auto frame_pixel = [&](int n) { return app->host.pixel(x + CELL * (n % 4) + 2, y + CELL * (n / 4) + 6); };
        EXPECT_EQ(frame_pixel(c.colour), contrast_colour(int16_t(c.colour))) << "framed";
        EXPECT_EQ(frame_pixel(0), 0) << "the first cell is not";
        app->host.key(ui::RETURN);
        ASSERT_TRUE(app->idle());
    }
    EXPECT_EQ((uint16_t(ed.icon_blk.ib_char) >> 8) & 0xFF, 0x9E) << "both colours kept";
}

}  // namespace
