// The preferences dialog in the running program: Edit > Preferences, a sample
// clicked, a colour or pattern chosen in the picker under it, then OK or
// Cancel; what the file, the settings and the windows show afterwards.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dialogs/pickers.h"
#include "documents/doc_store.h"
#include "base/display_settings.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"
#include "tests/support/app_screen.h"
#include "tests/support/app_test.h"
#include "tests/support/config_home.h"
#include "tests/support/ui.h"

namespace {

constexpr int CELL = 32;  // a picker cell: 4 x 2 characters
constexpr int PICKER_W = 4 * CELL;
constexpr uint16_t ESCAPE = 0x011B;

class Prefs : public AppTest {
protected:
    void TearDown() override {
        AppTest::TearDown();
        stop();  // before the configuration folder goes
    }

    static OBJECT* dialog() { return ui::resource_tree(PREFS_TREE); }

    // Where the picker opened from a sample stands: right-aligned under it.
    static ui::Point picker_origin(int16_t sample) {
        OBJECT* t = dialog();
        int16_t x = 0, y = 0;
        objc_offset(t, sample, &x, &y);
        return {x + t[sample].ob_width - PICKER_W, y + t[sample].ob_height};
    }
    static ui::Point cell_centre(int16_t sample, int n) {
        const ui::Point o = picker_origin(sample);
        return {o.x + CELL * (n % 4) + CELL / 2, o.y + CELL * (n / 4) + CELL / 2};
    }

    // A click on the sample opens its picker; a click on cell n chooses.
    void pick(AppRunner& app, int16_t sample, int n) {
        ui::click(app, dialog(), sample);
        const ui::Point c = cell_centre(sample, n);
        app.host.click(c.x, c.y);
        ASSERT_TRUE(app.idle());
    }

    static int16_t sample_look(int16_t sample) { return int16_t(dialog()[sample].ob_spec & 0x7F); }

    // Each document window's work area, left and right after Window > Tile.
    static std::vector<GRECT> document_areas() {
        std::vector<GRECT> out;
        for (const DOCWIN& d : doc_win)
            if (d.in_use && d.handle > 0) out.push_back(work_of(d.handle));
        return out;
    }
    static int count_in(const AppRunner& app, const GRECT& r, int colour) {
        return screen_count(app.host, r.g_x, r.g_y, r.g_w, r.g_h, colour);
    }

    ConfigHome config;
};

}  // namespace

// Editor setting 2 is read as colour 0 at start; colour 5 chosen and OK: the
// setting, both of its samples and the file say 5, and the next start reads it.
TEST_F(Prefs, ColourChosenForAnEditorSettingIsSavedAndReadAgain) {
    config.write("TAMBEX.Colour.Edit.2: 0000\n");
    AppRunner& app = start();
    EXPECT_EQ(edit_colour[2], 0) << "read at start";

    ui::choose(app, T_EDIT, PREFS);
    // The sample answers the press; held longer than a click, the button's
    // release still does not end the picker that opens.
    const ui::Point s = ui::centre(dialog(), EC2);
    app.host.move(s.x, s.y);
    app.host.press();
    app.host.pause(1000);
    app.host.release();
    ASSERT_TRUE(app.idle());
    // The picker is open under the sample, its right edge on the sample's.
    const ui::Point o = picker_origin(EC2);
    EXPECT_EQ(app.host.pixel(o.x + PICKER_W - 6, o.y + 6), 3) << "colour 3 at the picker's top right";
    EXPECT_EQ(app.host.pixel(o.x + 5, o.y + 3 * CELL + 28), 12) << "colour 12 at its bottom left";
    const ui::Point five = cell_centre(EC2, 5);
    app.host.click(five.x, five.y);
    ASSERT_TRUE(app.idle());

    EXPECT_EQ(edit_colour[2], 5);
    EXPECT_EQ(sample_look(EC2), 0x25) << "pattern 2, colour 5";
    EXPECT_EQ(sample_look(ES2), 0x25);
    OBJECT* t = dialog();
    int16_t sx = 0, sy = 0;
    objc_offset(t, EC2, &sx, &sy);
    EXPECT_GT(screen_count(app.host, sx + 2, sy + 2, t[EC2].ob_width - 4, t[EC2].ob_height - 4, 5), 0)
        << "the sample is drawn again in its new colour";
    EXPECT_EQ(config.read(), "TAMBEX.Colour.Edit.2: 0000\n") << "nothing written before OK";

    ui::click(app, t, PREFS_OK);
    EXPECT_EQ(edit_colour[2], 5);
    const std::string text = config.read();
    EXPECT_EQ(text.substr(54, 27), "TAMBEX.Colour.Edit.2: 0005\n") << "the third line";
    EXPECT_EQ(text, DEFAULT_CONFIG_FILE);

    stop();
    edit_colour[2] = 0;
    start();
    EXPECT_EQ(edit_colour[2], 5) << "read again at the next start";
}

// Each sample's picker opens with the setting's value framed, not the first
// cell; Escape leaves the setting as it was.
TEST_F(Prefs, PickersOpenWithTheSettingFramed) {
    struct Case {
        const char* what;
        int16_t sample;
        bool colour;
        int value;  // as the default file has it
    };
    const Case cases[] = {
        {"editor colour 0", EC0, true, 12},
        {"window colour", WC, true, 6},
        {"editor pattern 2", ES2, false, 2},
        {"window pattern", WS, false, 4},
    };
    config.write(DEFAULT_CONFIG_FILE);
    AppRunner& app = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::choose(app, T_EDIT, PREFS);
        ui::click(app, dialog(), c.sample);
        const auto frame_pixel = [&](int n) {
            const ui::Point o = picker_origin(c.sample);
            return app.host.pixel(o.x + CELL * (n % 4) + 2, o.y + CELL * (n / 4) + 6);
        };
        EXPECT_EQ(frame_pixel(c.value), c.colour ? contrast_colour(int16_t(c.value)) : int16_t(GREEN)) << "framed";
        EXPECT_EQ(frame_pixel(0), c.colour ? 0 : int(WHITE)) << "the first cell is not";
        app.host.key(ESCAPE);
        ASSERT_TRUE(app.idle());
        ui::click(app, dialog(), PREFS_CANCEL);
    }
    EXPECT_EQ(config.read(), DEFAULT_CONFIG_FILE);
}

// A new window colour and OK: every document window's whole background is
// drawn again in it, not only where the dialog was; the next start keeps it.
TEST_F(Prefs, WindowColourRedrawsEveryDocumentWindow) {
    AppRunner& app = start();
    ui::new_collection(app, 3);
    ui::new_collection(app, 3);
    ui::choose(app, T_WINDOW, TILE);
    const std::vector<GRECT> areas = document_areas();
    ASSERT_EQ(areas.size(), 2u);
    for (const GRECT& r : areas) ASSERT_GT(count_in(app, r, 6), 0) << "the default background colour";

    ui::choose(app, T_EDIT, PREFS);
    pick(app, WC, 2);
    EXPECT_EQ(sample_look(WC), 0x42);
    EXPECT_EQ(sample_look(WS), 0x42);
    ui::click(app, dialog(), PREFS_OK);

    EXPECT_EQ(window_colour, 2);
    for (const GRECT& r : areas) {
        EXPECT_EQ(count_in(app, r, 6), 0) << "nothing left in the old colour";
        EXPECT_GT(count_in(app, r, 2), r.g_w * r.g_h / 4) << "the background in the new one";
    }
    EXPECT_NE(config.read().find("TAMBEX.Colour.Window.0: 0002\n"), std::string::npos) << config.read();

    stop();
    AppRunner& again = start();
    ui::new_collection(again, 3);
    const std::vector<GRECT> now = document_areas();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_GT(count_in(again, now[0], 2), 0);
    EXPECT_EQ(count_in(again, now[0], 6), 0);
}

// Colours and a pattern changed, a picker left with Escape, then Cancel: all
// ten settings are as before, the screen is as before and no file is written.
TEST_F(Prefs, CancelPutsEverythingBack) {
    AppRunner& app = start();
    ui::new_collection(app, 3);
    const std::vector<uint8_t> before = app.host.screen();

    ui::choose(app, T_EDIT, PREFS);
    pick(app, EC2, 9);
    pick(app, ES1, 3);
    pick(app, WC, 3);
    pick(app, WS, 7);
    EXPECT_EQ(edit_colour[2], 9);
    EXPECT_EQ(edit_shade[1], 3);
    EXPECT_EQ(window_colour, 3);
    EXPECT_EQ(window_shade, 7);

    // A picker left without a choice changes nothing and the dialog stays.
    ui::click(app, dialog(), EC0);
    app.host.key(ESCAPE);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(edit_colour[0], 12);
    ui::click(app, dialog(), PREFS_CANCEL);

    const int16_t colours[4] = {12, 0, 5, 13}, shades[4] = {7, 7, 2, 5};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(edit_colour[k], colours[k]) << k;
        EXPECT_EQ(edit_shade[k], shades[k]) << k;
    }
    EXPECT_EQ(window_colour, 6);
    EXPECT_EQ(window_shade, 4);
    EXPECT_EQ(sample_look(EC2), 0x25) << "the samples show the settings for next time";
    EXPECT_EQ(sample_look(ES1), 0x70);
    EXPECT_TRUE(app.host.screen() == before) << "the screen is as it was";
    EXPECT_EQ(config.read(), "(none)");
    EXPECT_FALSE(std::filesystem::exists(config.folder()));
}

// Any object's extended type says which picker it opens and what the choice
// sets; types past the first few of each range open the picker for nothing.
TEST_F(Prefs, ExtendedTypesChooseThePickerAndTheSetting) {
    // The ten settings in one row: editor colours, editor shades, window colour and shade.
    using Ten = std::array<int16_t, 10>;
    const auto now = [] {
        return Ten{edit_colour[0], edit_colour[1], edit_colour[2], edit_colour[3], edit_shade[0],
                   edit_shade[1],  edit_shade[2],  edit_shade[3],  window_colour,  window_shade};
    };
    const struct {
        uint16_t ext;
        bool picker;
        int setting;  // the one set by the picker's first cell (to 0), -1 for none
    } cases[] = {
        {0x11, true, 1}, {0x14, true, -1}, {0x1F, true, -1}, {0x21, true, 8}, {0x2E, true, 8},   {0x2F, false, -1},
        {0x33, true, 7}, {0x34, true, -1}, {0x3F, true, -1}, {0x4E, true, 9}, {0x4F, false, -1}, {0x90, false, -1},
    };
    AppRunner& app = start();
    OBJECT* t = dialog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ext);
        t[EC3].ob_type = uint16_t((c.ext << 8) | (t[EC3].ob_type & 0xFF));
        const Ten before = now();
        ui::choose(app, T_EDIT, PREFS);
        const ui::Point o = picker_origin(EC3), first = cell_centre(EC3, 0);
        ui::click(app, t, EC3);
        // The left edge of the picker's first cell, or the dialog's white.
        EXPECT_EQ(app.host.pixel(o.x, o.y + 10), c.picker ? BLACK : WHITE) << "picker open";
        app.host.click(first.x, first.y);
        ASSERT_TRUE(app.idle());
        Ten want = before;
        if (c.setting >= 0) want[size_t(c.setting)] = 0;
        EXPECT_EQ(now(), want);
        ui::click(app, t, PREFS_CANCEL);
        EXPECT_EQ(now(), before) << "Cancel puts it back";
    }
}

// A settings file that cannot be written: an alert says so, and the new
// settings stay in effect for the run.
TEST_F(Prefs, UnwritableFileIsReportedAndTheSettingsStay) {
    std::ofstream(config.folder()) << "a file where the folder should be";
    AppRunner& app = start();
    ui::new_collection(app, 3);
    ui::choose(app, T_EDIT, PREFS);
    pick(app, WC, 2);
    ui::click(app, dialog(), PREFS_OK);

    const std::vector<ui::Point> ok = ui::alert_buttons(app, 1);
    ASSERT_EQ(ok.size(), 1u) << "an alert with one button";
    ASSERT_EQ(screen_count(app.host, ok[0].x - 8, ok[0].y - 4, 8, 8, WHITE), 64);
    app.host.click(ok[0].x, ok[0].y);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(window_colour, 2);
    const std::vector<GRECT> areas = document_areas();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(count_in(app, areas[0], 6), 0);
    EXPECT_GT(count_in(app, areas[0], 2), 0);
    // Where the alert's button was, the desktop shows again.
    EXPECT_GT(screen_count(app.host, ok[0].x - 8, ok[0].y - 4, 8, 8, GREEN), 0) << "the alert is gone";
}
