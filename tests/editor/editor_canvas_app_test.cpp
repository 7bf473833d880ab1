// The editor's drawing on the screen: the cells in the colours and patterns of
// the settings, icons of any size kept on the canvas, and icons dropped onto
// an open editor.
#include "editor_app.h"

#include "editor/edit_direct_draw.h"
#include "editor/edit_draw.h"
#include "editor/edit_view.h"
#include "shell/config.h"
#include "base/display_settings.h"
#include "tests/support/config_home.h"
#include "tests/support/ui.h"

namespace {

using EditorCanvas = EditorApp;

// The middle of every cell shown, for the two states filled solid, but
// those under the icon's letter: the state's colour, whether cells are magnified or one pixel across. Returns
// the cells shown in another colour and counts the cells looked at.
int wrong_solid_cells(const gemhost::HeadlessHost& host, const EDITWIN& ed, int* looked) {
    const CanvasCells c = canvas_of(ed);
    const int cw = c.cw > 0 ? c.cw : 1, ch = c.ch > 0 ? c.ch : 1;
    const int cols = std::min<int>(ed.icon_blk.ib_wicon, c.canvas_w / cw);
    const int rows = std::min<int>(ed.icon_blk.ib_hicon, c.canvas_h / ch);
    int wrong = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const int s = state_at(ed, x, y);
            if (s > 1 || letter_ink(ed, x, y)) continue;  // the letter's mark lies over its cells
            ++*looked;
            wrong += host.pixel(c.ox + x * cw + cw / 2, c.oy + y * ch + ch / 2) != edit_colour[s];
        }
    return wrong;
}

TEST_F(EditorCanvas, ChangedSettingsShowInTheCellsAndPenButtonsAtTheNextRedraw) {
    std::vector<TestIcon> icons;
    icons.emplace_back(32, 32, 9, "Colours");
    const int16_t doc = add_doc("SET.ICN", icons);
    open_editor(doc, 0);
    EDITWIN& ed = edit_win[0];
    EXPECT_EQ(swatch_colour(app->host, PEN0), edit_colour[0]);

    in_program([&] {
        edit_colour[1] = RED;
        edit_colour[2] = LGREEN;
        edit_shade[2] = 7;
        edit_shade[3] = 0;
        post_redraw(ed.handle, ed.work);
    });
    EXPECT_EQ(wrong_cells(app->host, ed), 0) << "the cells in the new settings";
    EXPECT_EQ(swatch_colour(app->host, PEN1), RED);
    EXPECT_EQ(swatch_colour(app->host, PEN2), LGREEN);
    EXPECT_EQ(ed.pen_spec[2] & 0x7F, 7 * 16 + LGREEN);
    EXPECT_EQ(ed.pen_spec[3] & 0x7F, 0 * 16 + edit_colour[3]);
    EXPECT_EQ(ed.pen_spec[0] & ~OBSPEC(0x7F), editor_tree[PEN0].ob_spec & ~OBSPEC(0x7F)) << "its other bits stay";
    in_program([] { config_defaults(); });
}

// An icon is drawn on the screen as far as the canvas holds it, in cells of
// one pixel where it is larger, and drawn directly (as a click draws one
// cell) it changes nothing outside the canvas.
TEST_F(EditorCanvas, IconsOfNoSizeOrLargerThanTheCanvasStayOnIt) {
    struct Case {
        const char* what;
        int16_t w, h;
        int16_t zero_w, zero_h;  // the document's icon made of no width or height
    };
    const Case cases[] = {
        {"no width", 16, 16, 1, 0},
        {"no height", 16, 16, 0, 1},
        {"64 x 64", 64, 64, 0, 0},
        {"exact fit down", 16, 16, 0, 0},
        {"wider than the canvas", 256, 16, 0, 0},
        {"higher than the canvas", 16, 512, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TestIcon> icons;
        icons.emplace_back(c.w, c.h, 41, "Size");
        const int16_t doc = add_doc("SIZES.ICN", icons);
        ICONBLK& b = doc_win[doc].icons[0];
        if (c.zero_w) b.ib_wicon = 0;
        if (c.zero_h) b.ib_hicon = 0;
        open_editor(doc, 0);
        ASSERT_TRUE(edit_win[0].in_use);
        EDITWIN& ed = edit_win[0];
        const CanvasCells cc = canvas_of(ed);
        if (c.zero_w || c.zero_h) {
            EXPECT_TRUE(screen_area_is(app->host, cc.ox, cc.oy, cc.canvas_w, cc.canvas_h, WHITE)) << "no cells";
        } else {
            int looked = 0;
            EXPECT_EQ(wrong_solid_cells(app->host, ed, &looked), 0) << "cells of one pixel show too";
            EXPECT_GT(looked, 100);
            if (cc.cw > 1 && cc.ch > 1) {
                EXPECT_EQ(wrong_cells(app->host, ed), 0);
            }
            if (c.h == 16 && c.w == 16) {
                // Cells are square and at most 16 pixels: they fit with room to spare.
                EXPECT_EQ(cc.cw, cc.ch);
                EXPECT_LE(cc.ch * 16, cc.canvas_h);
                EXPECT_EQ(wrong_cells(app->host, ed), 0);
            }
        }

        const std::vector<uint8_t> before = app->host.screen();
        in_program([&] {
            edit_bind(0);
            // A grid in red would show on the black borders around the canvas.
            vsl_color(vdi_handle, RED);
            edit_draw_cells(&ed, &ed.icon_blk, 1, 0, 0, ED_CANVAS);
            const int16_t last_x = int16_t(std::min(ed.icon_blk.ib_wicon, int16_t(cc.canvas_w)) - 1);
            const int16_t last_y = int16_t(std::min(ed.icon_blk.ib_hicon, int16_t(cc.canvas_h)) - 1);
            edit_draw_cells(&ed, &ed.icon_blk, 0, last_x, last_y, ED_CANVAS);
            edit_draw_cells(&ed, &ed.icon_blk, 0, int16_t(ed.icon_blk.ib_wicon - 1), int16_t(ed.icon_blk.ib_hicon - 1),
                            ED_CANVAS);
            vsl_color(vdi_handle, BLACK);
        });
        const std::vector<uint8_t> after = app->host.screen();
        int changed_outside = 0;
        for (int y = 0; y < SCREEN_H; ++y)
            for (int x = 0; x < SCREEN_W; ++x) {
                const bool on_canvas = x >= cc.ox && x < cc.ox + cc.canvas_w && y >= cc.oy && y < cc.oy + cc.canvas_h;
                const size_t i = size_t(y) * SCREEN_W + size_t(x);
                if (!on_canvas && before[i] != after[i]) ++changed_outside;
            }
        EXPECT_EQ(changed_outside, 0);

        click(parts_of(ed.handle).closer);
        EXPECT_FALSE(edit_win[0].in_use);
        b.ib_wicon = c.w;
        b.ib_hicon = c.h;
        in_program([&] { doc_free(doc); });
    }
}

// The dropped icon's pixels replace the editor's where the two overlap; its
// letter, colours, horizontal positions and text box come along.
TEST_F(EditorCanvas, ADroppedIconReplacesTheOverlapAndBringsItsLetterAndColours) {
    std::vector<TestIcon> icons;
    icons.emplace_back(32, 32, 3, "Large");
    icons.emplace_back(16, 16, 200, "Small");
    const int16_t doc = add_doc("DROP.ICN", icons);
    ICONBLK& small = doc_win[doc].icons[1];
    small.ib_char = int16_t(0x5600 | 'B');
    small.ib_xchar = 4;
    small.ib_ychar = 7;
    small.ib_xicon = 11;
    small.ib_yicon = 5;
    small.ib_xtext = 2;
    small.ib_ytext = 20;
    small.ib_wtext = 50;
    small.ib_htext = 9;

    struct Drop {
        int16_t onto, dropped;
    };
    for (const Drop& dr : {Drop{0, 1}, Drop{1, 0}}) {
        SCOPED_TRACE(dr.onto == 0 ? "a small icon onto a large editor" : "a large icon onto a small editor");
        open_editor(doc, dr.onto);
        EDITWIN& ed = edit_win[0];
        const ICONBLK was = ed.icon_blk;
        const int16_t w = was.ib_wicon, h = was.ib_hicon;
        const size_t n = size_t(w / 8) * size_t(h);
        const std::vector<uint8_t> data(ed.data_std, ed.data_std + n), mask(ed.mask_std, ed.mask_std + n);
        const ICONBLK s = doc_win[doc].icons[dr.dropped];
        const size_t sn = size_t(s.ib_wicon / 8) * size_t(s.ib_hicon);
        const auto* s_data = reinterpret_cast<const uint8_t*>(s.ib_pdata);
        const std::vector<uint8_t> s_before(s_data, s_data + sn);
        const std::vector<uint8_t> from_data = stored(s.ib_pdata, sn), from_mask = stored(s.ib_pmask, sn);

        in_program([&] { edit_drop_icon(&doc_win[doc], &ed, dr.dropped); });
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inside = x < s.ib_wicon && y < s.ib_hicon;
                const bool d = inside ? std_bit(from_data.data(), s.ib_wicon, x, y) : std_bit(data.data(), w, x, y);
                const bool m = inside ? std_bit(from_mask.data(), s.ib_wicon, x, y) : std_bit(mask.data(), w, x, y);
                wrong += std_bit(ed.data_std, w, x, y) != d || std_bit(ed.mask_std, w, x, y) != m;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(std::vector<uint8_t>(s_data, s_data + sn), s_before) << "the document keeps its device-form planes";

        const ICONBLK& e = ed.icon_blk;
        EXPECT_EQ(e.ib_char, s.ib_char);
        EXPECT_EQ(e.ib_xchar, s.ib_xchar);
        EXPECT_EQ(e.ib_xicon, s.ib_xicon);
        EXPECT_EQ(e.ib_xtext, s.ib_xtext);
        EXPECT_EQ(e.ib_ytext, s.ib_ytext);
        EXPECT_EQ(e.ib_wtext, s.ib_wtext);
        EXPECT_EQ(e.ib_htext, s.ib_htext);
        EXPECT_EQ(e.ib_ychar, was.ib_ychar);
        EXPECT_EQ(e.ib_yicon, was.ib_yicon);
        EXPECT_EQ(e.ib_wicon, w);
        EXPECT_EQ(e.ib_hicon, h);
        EXPECT_EQ(e.ib_pdata, was.ib_pdata);
        EXPECT_STREQ(ed.caption, icons[size_t(dr.onto)].caption.c_str());
        EXPECT_EQ(ed.src_index, dr.onto);
        EXPECT_FALSE(doc_win[doc].modified) << "the document sees it when the editor closes";

        EXPECT_EQ(wrong_cells(app->host, ed), 0) << "the whole window is drawn again";
        const IconLook look = preview_look(app->host, ed);
        EXPECT_GT(look.checked, 20);
        EXPECT_EQ(look.wrong, 0);
        EXPECT_EQ(swatch_colour(app->host, ED_FG), (uint16_t(s.ib_char) >> 12) & 15);
        EXPECT_EQ(swatch_colour(app->host, ED_BG), (s.ib_char >> 8) & 15);
        in_program([&] { edit_closed(0, nullptr); });
        doc_win[doc].modified = 0;
    }
}

}  // namespace

namespace {

// The editor's settings live in a configuration folder of the test's own.
class EditorPrefs : public EditorApp {
protected:
    ConfigHome config;  // made before the program starts in SetUp
};

}  // namespace

// Preferences with an editor open: colour 9 chosen for the transparent state
// and OK; the editor's canvas shows its transparent cells in it at once.
TEST_F(EditorPrefs, ColourChosenInThePreferencesShowsOnTheOpenCanvas) {
    std::vector<TestIcon> icons;
    icons.emplace_back(32, 32, 9, "Prefs");
    const int16_t doc = add_doc("PREFS.ICN", icons);
    open_editor(doc, 0);
    const EDITWIN& ed = edit_win[0];
    int transparent = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) transparent += state_at(ed, x, y) == 2;
    ASSERT_GT(transparent, 0) << "the icon has cells of the state changed";

    ui::choose(*app, T_EDIT, PREFS);
    OBJECT* dialog = ui::resource_tree(PREFS_TREE);
    ui::click(*app, dialog, EC2);
    // The picker: 4 x 4 cells of 32 pixels, right-aligned under the sample.
    int16_t sx = 0, sy = 0;
    objc_offset(dialog, EC2, &sx, &sy);
    const int cx = sx + dialog[EC2].ob_width - 4 * 32 + 32 * (9 % 4) + 16;
    const int cy = sy + dialog[EC2].ob_height + 32 * (9 / 4) + 16;
    app->host.click(cx, cy);
    ASSERT_TRUE(app->idle());
    ui::click(*app, dialog, PREFS_OK);
    ASSERT_TRUE(app->idle());

    EXPECT_EQ(edit_colour[2], 9);
    EXPECT_EQ(wrong_cells(app->host, ed), 0) << "the canvas in the new colour";
    in_program([] { config_defaults(); });
}

// A noisy icon's canvas redrawn whole shows exactly the pixels its cells show
// drawn one at a time, as a click draws them: at zooms with and without a
// grid, and scrolled to its far corner.
TEST_F(EditorCanvas, AWholeRedrawShowsEveryCellExactlyAsDrawnAlone) {
    std::vector<TestIcon> icons;
    icons.emplace_back(64, 48, 3, "Noise");
    icons[0].ib.ib_char = 0x1000;  // no letter over the cells
    const int16_t doc = add_doc("NOISE.ICN", icons);
    open_editor(doc, 0);
    EDITWIN& ed = edit_win[0];
    for (const int16_t zoom : {1, 2, 5, 7, 16}) {
        for (const bool far_corner : {false, true}) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << (far_corner ? ", scrolled" : ""));
            in_program([&] {
                edit_set_zoom(&ed, zoom);
                edit_scroll_to(&ed, far_corner ? 63 : 0, far_corner ? 47 : 0);
                edit_show_view(&ed);
            });
            const std::vector<uint8_t> whole = app->host.screen();
            in_program([&] {
                edit_bind(0);
                edit_draw_direct(ed.handle, edit_object_rect(ED_CANVAS), [&](const GRECT&) {
                    for (int16_t y = 0; y < 48; ++y)
                        for (int16_t x = 0; x < 64; ++x) edit_draw_cells(&ed, &ed.icon_blk, 0, x, y, ED_CANVAS);
                });
            });
            EXPECT_TRUE(app->host.screen() == whole) << "the cells drawn one by one changed the screen";
        }
    }
}
