// The icon's drive letter as a person meets it in the editor: marked on the
// canvas over the cells the desktop draws it on, set with Text > Letter...
// as one undo step (none when it stays the same), and the letter items
// disabled on an icon without a letter.
#include <string>

#include "tests/editor/editor_tools.h"
#include "tests/support/ui.h"

namespace {

constexpr int16_t MAGENTA_FG = 0x7000;  // a foreground no pen's cells show

class EditorLetter : public EditorTools {
protected:
    EDITWIN& open_lettered(uint8_t letter) {
        icons.emplace_back(32, 32, 7, "Letter");
        icons[0].ib.ib_char = int16_t(MAGENTA_FG | letter);
        icons[0].ib.ib_xchar = 3;
        icons[0].ib.ib_ychar = 2;
        return open(icons);
    }
    // The cells whose middle shows the letter's colour, over the glyph's box and around it.
    std::set<Cell> marked() {
        std::set<Cell> out;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const Point p = cell_point({x, y});
                if (app->host.pixel(p.x, p.y) == MAGENTA) out.insert({x, y});
            }
        return out;
    }
    static std::set<Cell> glyph(uint8_t code) {
        uint16_t rows[16];
        int16_t w = 0, h = 0;
        std::set<Cell> out;
        if (!vdi_small_glyph(code, rows, &w, &h)) return out;
        for (int r = 0; r < h && r < 16; ++r)
            for (int c = 0; c < w && c < 16; ++c)
                if ((rows[r] >> (15 - c)) & 1) out.insert({3 + c, 2 + r});
        return out;
    }
};

TEST_F(EditorLetter, TheLetterShowsOnTheCanvasAndLetterSetsItInOneStep) {
    open_lettered('A');
    ASSERT_GE(canvas_of(ed()).cw, 6) << "cells large enough for the mark";
    ASSERT_FALSE(glyph('A').empty());
    EXPECT_EQ(marked(), glyph('A')) << "the letter's cells carry its mark";
    EXPECT_EQ(wrong_cells(app->host, ed()), 0) << "every other cell as it was";

    ASSERT_TRUE(menu_enabled(LETTER_SET));
    choose(T_TEXT, LETTER_SET);
    ui::type(*app, "B");  // the one-character field takes it over the A
    app->host.key(ui::RETURN);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(uint16_t(ed().icon_blk.ib_char), uint16_t(MAGENTA_FG | 'B'));
    EXPECT_EQ(marked(), glyph('B')) << "the canvas shows the new letter";
    EXPECT_EQ(preview_look(app->host, ed()).wrong, 0);
    const std::string undo = reinterpret_cast<const char*>(menu_tree[UNDO].ob_spec);
    EXPECT_EQ(undo.find("  Undo letter"), 0u) << undo;

    // The same letter again: nothing changes and no step is made.
    choose(T_TEXT, LETTER_SET);
    app->host.key(ui::RETURN);
    ASSERT_TRUE(app->idle());
    choose(T_EDIT, UNDO);
    EXPECT_EQ(uint8_t(ed().icon_blk.ib_char), 'A') << "one Undo goes back past the one change";
    EXPECT_EQ(marked(), glyph('A'));
    EXPECT_FALSE(menu_enabled(UNDO));

    // A moved letter moves on the canvas too; it goes back to the collection on closing.
    choose(T_EDIT, REDO);
    choose(T_TEXT, LETTER_RIGHT);
    std::set<Cell> moved;
    for (const Cell& c : glyph('B')) moved.insert({c.first + 1, c.second});
    EXPECT_EQ(marked(), moved);
    click(parts_of(ed().handle).closer);
    EXPECT_EQ(uint8_t(doc_win[doc].icons[0].ib_char), 'B');
}

TEST_F(EditorLetter, AnIconWithoutALetterHasTheLetterItemsDisabled) {
    open_lettered(0);
    for (int16_t item : {LETTER_SET, LETTER_UP, LETTER_DOWN, LETTER_RIGHT, LETTER_LEFT})
        EXPECT_FALSE(menu_enabled(item)) << item;
    EXPECT_TRUE(menu_enabled(TEXT_UP));
    EXPECT_TRUE(marked().empty());
    // The shortcut of a disabled item does nothing either.
    app->host.key(0x9D00, K_ALT);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(ed().icon_blk.ib_xchar, 3);
}

}  // namespace
