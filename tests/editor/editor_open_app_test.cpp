// Where a new editor opens: beside its collection's window where the desktop
// has room for it, right of it first, else left; over it, at the cascade's
// place, where neither side has room.
#include "tests/editor/editor_app.h"

namespace {

TEST_F(EditorApp, ANewEditorOpensBesideItsCollectionWhereThereIsRoom) {
    std::vector<TestIcon> icons;
    icons.emplace_back(32, 32, 5, "Side");
    const int16_t doc = add_doc("SIDE.ICN", icons);
    const struct {
        const char* what;
        int16_t x, w;
        int side;  // 1 right of the collection, -1 left of it, 0 over it
    } cases[] = {
        {"narrow on the left", 0, 160, 1}, {"narrow on the right", 480, 160, -1}, {"the whole width", 0, 640, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        in_program([&] {
            int16_t words[4] = {c.x, 40, c.w, 200};
            doc_moved(doc, words);
        });
        ASSERT_TRUE(app->idle());
        open_editor(doc, 0);
        ASSERT_TRUE(app->idle());
        ASSERT_EQ(cur_edit, 0);
        const GRECT d = outer_of(doc_win[doc].handle), e = outer_of(edit_win[0].handle);
        EXPECT_LE(e.g_x + e.g_w, desk_area.g_x + desk_area.g_w + 1);
        if (c.side > 0) {
            EXPECT_GE(e.g_x, d.g_x + d.g_w) << "right of it";
        } else if (c.side < 0) {
            EXPECT_LE(e.g_x + e.g_w, d.g_x) << "left of it";
            EXPECT_GE(e.g_x, desk_area.g_x);
        } else {
            EXPECT_LT(e.g_x, d.g_x + d.g_w) << "over it";
        }
        EXPECT_EQ(e.g_y == d.g_y, c.side != 0) << "level with it when beside it";
        EXPECT_EQ(edit_win[0].work.g_x % 16, 0) << "the work area on a word";
        click(parts_of(edit_win[0].handle).closer);
        ASSERT_FALSE(edit_win[0].in_use);
    }
}

}  // namespace
