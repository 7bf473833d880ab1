// The real-size preview of an icon larger than its box is cut to the box:
// the panel around it shows what it shows for a small icon.
#include "base/bitmaps.h"
#include "tambex_rsc.h"
#include "tests/editor/editor_app.h"

namespace {

// The editor's panel outside its preview box, as the screen shows it.
std::vector<uint8_t> panel_outside_preview(const gemhost::HeadlessHost& host) {
    GRECT panel, box;
    obj_rect(editor_tree, ED_PANEL, &panel);
    obj_rect(editor_tree, ED_PREVIEW_BOX, &box);
    const std::vector<uint8_t> screen = host.screen();
    std::vector<uint8_t> out;
    for (int y = panel.g_y; y < panel.g_y + panel.g_h; ++y)
        for (int x = panel.g_x; x < panel.g_x + panel.g_w; ++x) {
            const bool in_box = x >= box.g_x && x < box.g_x + box.g_w && y >= box.g_y && y < box.g_y + box.g_h;
            if (!in_box && x >= 0 && x < 640 && y >= 0 && y < 480) out.push_back(screen[size_t(y) * 640 + size_t(x)]);
        }
    return out;
}

TEST_F(EditorApp, APreviewLargerThanItsBoxIsCutToTheBox) {
    std::vector<TestIcon> small, large;
    small.emplace_back(32, 32, 0, "Same");
    large.emplace_back(256, 256, 0, "Same");
    for (TestIcon* icon : {&small[0], &large[0]}) {
        // Every pixel drawn, so that a spill could not pass for the background.
        std::fill(icon->mask.begin(), icon->mask.end(), uint8_t(0xFF));
        std::fill(icon->data.begin(), icon->data.end(), uint8_t(0xFF));
    }
    const int16_t small_doc = add_doc("SMALL.ICO", small);
    open_editor(small_doc, 0);
    ASSERT_TRUE(app->idle());
    const std::vector<uint8_t> expected = panel_outside_preview(app->host);
    click(parts_of(edit_win[0].handle).closer);
    ASSERT_TRUE(app->idle());

    const int16_t large_doc = add_doc("LARGE.ICO", large);
    open_editor(large_doc, 0);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(panel_outside_preview(app->host), expected) << "nothing of the picture outside its box";
    // The picture fills the box from its top-left corner on, not from the
    // middle of the box: every pixel inside the box is a pixel of the picture.
    GRECT box;
    obj_rect(editor_tree, ED_PREVIEW_BOX, &box);
    const int fg = (uint16_t(edit_win[0].icon_blk.ib_char) >> 12) & 15;
    int other = 0;
    for (int y = box.g_y + 1; y < box.g_y + box.g_h - 1; ++y)
        for (int x = box.g_x + 1; x < box.g_x + box.g_w - 1; ++x) other += app->host.pixel(x, y) != fg;
    EXPECT_EQ(other, 0) << "pixels inside the box that are not the picture's";
}

}  // namespace
