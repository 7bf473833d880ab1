// Saving a collection while an editor on one of its icons is open: the
// editor's changes are written with it, whichever of the two windows is on
// top, and the editor stays open, its copy now the collection's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "editor/edit_undo.h"
#include "editor/edit_window.h"
#include "gem/aes/wm_core.h"
#include "gem/gem.h"
#include "base/current_windows.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"
#include "tests/support/app_screen.h"
#include "tests/support/ico_files.h"
#include "tests/support/screen_text.h"
#include "tests/support/ui.h"
#include "undo/undo_history.h"

namespace {

constexpr uint16_t CTRL_TAB = 0x9400;

class SaveWithEditors : public ScreenTest {};

// Reads the running program's own menu tree, so the answer holds only for the moment of the call.
bool enabled(int16_t item) { return (menu_tree[item].ob_state & DISABLED) == 0; }

// The icon's planes as the collection keeps them (device form), mask then data.
std::vector<uint8_t> planes_of(const ICONBLK& ib) {
    // Bytes in one plane: a 32 by 32 icon gives 32 / 8 * 32 = 128, so the vector returned holds
    // 256. The width has to be a multiple of 8, or the division drops the last pixels of a row.
    const size_t n = size_t(ib.ib_wicon / 8 * ib.ib_hicon);
    const auto* m = reinterpret_cast<const uint8_t*>(ib.ib_pmask);
    const auto* d = reinterpret_cast<const uint8_t*>(ib.ib_pdata);
    std::vector<uint8_t> p(m, m + n);
    p.insert(p.end(), d, d + n);
    return p;
}

// A handle without a window, or a window without a name, gives an empty string, since a
// std::string must not be built from null. Compared with a real title it then fails the test.
std::string title_of(int16_t handle) {
    const aes::Window* w = aes::window(handle);
    return w != nullptr && w->name != nullptr ? std::string(w->name) : std::string();
}

// One way to save, run while the editor is on top. The function returns void because a failed
// ASSERT_TRUE leaves the function it stands in with a plain return.
struct Way {
    const char* name;
    const char* written;  // the file the collection is saved to
    std::function<void(AppRunner&)> save;
};

TEST_F(SaveWithEditors, TheEditorsChangesAreWrittenAndItStaysOpen) {
    const Way ways[] = {
        {"Control-S with the editor on top", "ONE.ICO",
         [](AppRunner& app) {
             app.host.key(ui::CTRL_S, K_CTRL);
             ASSERT_TRUE(app.idle());
         }},
        {"File > Save with the collection brought to the front", "ONE.ICO",
         [](AppRunner& app) {
             // The collection and the editor are the only two windows, so one step from the editor
             // reaches the collection.
             app.host.key(CTRL_TAB, K_CTRL);
             ASSERT_TRUE(app.idle());
             ASSERT_EQ(cur_doc, 0);
             // The collection says it holds what the editor changed.
             EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), " *ONE.ICO - ")) << "its title bar";
             ui::choose(app, T_FILE, SAVE);
         }},
        {"File > Save as from the editor", "NEW.ICO", [](AppRunner& app) { ui::save_as(app, FMT_ICO, "NEW.ICO"); }},
    };
    const std::vector<uint8_t> original = icofiles::ico_of({32, 32});
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ui::ScratchDir dir("save-editors");
        ui::write_bytes(dir.path("ONE.ICO"), original);
        std::vector<uint8_t> painted;
        {
            // This run ends with the block, before the file is opened again below: both runs use
            // the same global doc_win and edit_win.
            AppRunner app({dir.path("ONE.ICO").string()});
            ASSERT_TRUE(app.start());
            const Point icon = icon_origin(doc_win[0], 0);
            app.host.double_click(icon.x + 40, icon.y + 10);
            ASSERT_TRUE(app.idle());
            ASSERT_TRUE(edit_win[0].in_use);
            // A reference, not a copy, so the checks after the save see the editor's state at that
            // time.
            const EDITWIN& ed = edit_win[0];
            // The third pen, unlike the black border, on the top left cell.
            ui::click(app, editor_tree, int16_t(PEN0 + 2));
            // The panel takes its width off the work area and the icon's columns share the rest:
            // 320 pixels left for 32 columns make cells of 10, and the click lands 5 pixels inside
            // the first.
            const int cw = (ed.work.g_w - editor_tree[ED_PANEL].ob_width) / ed.icon_blk.ib_wicon;
            const int ch = ed.work.g_h / ed.icon_blk.ib_hicon;
            app.host.click(ed.work.g_x + cw / 2, ed.work.g_y + ch / 2);
            ASSERT_TRUE(app.idle());
            painted = planes_of(ed.icon_blk);
            // The two must differ before the save, or finding them equal afterwards would prove
            // nothing.
            ASSERT_TRUE(painted != planes_of(doc_win[0].icons[0])) << "the cell is painted in the editor alone";
            // rfind with position 0 can match only at the start, so this tests for a prefix.
            EXPECT_EQ(std::string(doc_win[0].title).rfind(" *ONE.ICO", 0), 0u) << doc_win[0].title;
            EXPECT_EQ(title_of(doc_win[0].handle), doc_win[0].title) << "the window shows the mark";
            EXPECT_EQ(std::string(ed.title).rfind(" *", 0), 0u) << ed.title;
            EXPECT_TRUE(enabled(SAVE) && enabled(SAVE_AS)) << "the editor on top saves its collection";

            way.save(app);
            ASSERT_TRUE(ed.in_use && aes::window(ed.handle) != nullptr) << "the editor stays open";
            EXPECT_TRUE(planes_of(ed.icon_blk) == painted) << "and keeps its copy";
            EXPECT_TRUE(planes_of(doc_win[0].icons[0]) == painted) << "the collection took it in";
            EXPECT_FALSE(doc_win[0].modified);
            // The space stands directly before the name, so a title still marked " *ONE.ICO" fails
            // the prefix test. It also separates the dash from the name in the editor's title, "
            // Icon 1 - ONE.ICO ".
            const std::string saved_name = std::string(" ") + way.written;
            EXPECT_EQ(std::string(doc_win[0].title).rfind(saved_name + " - ", 0), 0u) << doc_win[0].title;
            EXPECT_EQ(title_of(doc_win[0].handle), doc_win[0].title);
            EXPECT_EQ(std::string(ed.title), " Icon 1 -" + saved_name + " ") << "no mark, the file named";
            EXPECT_EQ(title_of(ed.handle), ed.title);
            EXPECT_TRUE(undo_can_undo(edit_history(0))) << "the paint can still be undone in the editor";
            shot_on_failure(app);
        }
        if (std::string(way.written) != "ONE.ICO") {
            EXPECT_EQ(ui::read_bytes(dir.path("ONE.ICO")), original) << "the old file stays as it was";
        }
        // A new run has only the file to read from, so equal planes show that the paint reached
        // the disk, and the count of 2 that the untouched second icon was written too.
        AppRunner again({dir.path(way.written).string()});
        ASSERT_TRUE(again.start());
        ASSERT_TRUE(doc_win[0].in_use);
        ASSERT_EQ(doc_win[0].icon_count, 2);
        EXPECT_TRUE(planes_of(doc_win[0].icons[0]) == painted) << "the file holds the painted cell";
    }
}

}  // namespace
