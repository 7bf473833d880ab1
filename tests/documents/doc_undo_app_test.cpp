// Undo and Redo in collection windows, on the running program: the modified
// flag against what was last saved; a move taken back from its target; and
// random sequences of drags between two collections, all undone and all
// redone.
#include <filesystem>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "documents/doc_undo.h"
#include "editor/edit_store.h"
#include "editor/edit_window.h"
#include "base/current_windows.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"
#include "tests/support/app_screen.h"
#include "tests/support/app_test.h"
#include "tests/support/store_fixtures.h"
#include "tests/doc_windows/drag_app.h"
#include "tests/support/ui.h"
#include "undo/icon_fields.h"
#include "undo/undo_history.h"

namespace {

constexpr uint16_t CTRL_Z = 0x2C1A, CTRL_Y = 0x1519, CTRL_X = 0x2D18;

std::string item_text(int16_t item) { return reinterpret_cast<const char*>(menu_tree[item].ob_spec); }
bool enabled(int16_t item) { return (menu_tree[item].ob_state & DISABLED) == 0; }

class DocUndoApp : public AppTest {
protected:
    void key(uint16_t code) {
        app->host.key(code);
        ASSERT_TRUE(app->idle());
    }
    void click(Point p) {
        app->host.click(p.x, p.y);
        ASSERT_TRUE(app->idle());
    }
    Point cell(const DOCWIN& d, int k) {
        const Point o = icon_origin(d, k);
        return {o.x + DOC_CELL_W / 2, o.y + 12};
    }
    AppRunner* app = nullptr;
};

// Saving does not clear the history: undoing past the save makes the
// collection modified again, and coming back to it makes it clean.
TEST_F(DocUndoApp, TheModifiedFlagFollowsTheHistoryAroundASave) {
    ui::ScratchDir dir("doc-undo");
    app = &start();
    ui::new_collection(*app, 1);
    ASSERT_EQ(cur_doc, 0);
    const DOCWIN& d = doc_win[0];
    EXPECT_FALSE(d.modified);
    const std::vector<uint8_t> data = stored(d.icons[4].ib_pdata, 128);

    const Point p = cell(d, 4);
    app->host.double_click(p.x, p.y);
    ASSERT_TRUE(app->idle());
    ASSERT_GE(cur_edit, 0);
    key(CTRL_X);
    click(middle(parts_of(edit_win[cur_edit].handle).closer));
    ASSERT_EQ(cur_doc, 0);
    EXPECT_TRUE(d.modified);
    EXPECT_EQ(stored(d.icons[4].ib_pdata, 128), std::vector<uint8_t>(128, 0)) << "the cut icon was stored back";

    ui::save_as(*app, 1, "SAVED.ICN");
    ASSERT_TRUE(std::filesystem::exists(dir.path("SAVED.ICN")));
    EXPECT_FALSE(d.modified) << "the file holds what the window shows";
    EXPECT_TRUE(undo_can_undo(doc_history(0))) << "the history outlives the save";

    key(CTRL_Z);
    EXPECT_EQ(stored(d.icons[4].ib_pdata, 128), data);
    EXPECT_TRUE(d.modified) << "no longer what the file holds";
    const bool selected = d.tree[5].ob_state & SELECTED;  // by the double click
    EXPECT_EQ(look_of_icon(app->host, d, 4, selected).wrong, 0) << "the window shows it";
    key(CTRL_Y);
    EXPECT_FALSE(d.modified) << "back at what was saved";

    // A collection back at its file closes without a question.
    key(CTRL_Z);
    key(CTRL_Y);
    click(middle(parts_of(d.handle).closer));
    EXPECT_FALSE(doc_win[0].in_use);
}

// Both collections as they hold their icons: in order, each with its
// planes, caption and fields; and their modified flags.
struct Collections {
    std::vector<Pic> pics[2];
    std::vector<std::vector<int16_t>> fields[2];
    bool modified[2] = {};
    bool operator==(const Collections& o) const {
        for (int d = 0; d < 2; ++d)
            if (!(pics[d] == o.pics[d]) || fields[d] != o.fields[d] || modified[d] != o.modified[d]) return false;
        return true;
    }
};

Collections collections() {
    Collections c;
    for (int d = 0; d < 2; ++d) {
        c.pics[d] = pics(doc_win[d]);
        for (int k = 0; k < doc_win[d].icon_count; ++k) {
            const ICON_FIELDS f = icon_fields(doc_win[d].icons[k]);
            c.fields[d].push_back({f.ib_char, f.ib_xchar, f.ib_ychar, f.ib_xicon, f.ib_yicon, f.ib_xtext, f.ib_ytext,
                                   f.ib_wtext, f.ib_htext});
        }
        c.modified[d] = doc_win[d].modified != 0;
    }
    return c;
}

class DragUndo : public DragApp {
protected:
    // The empty place after the last icon of a document, as a drop point.
    static Point after_last(const DOCWIN& d) {
        const int per_row = std::max(1, (d.work.g_w - DOC_MARGIN) / DOC_CELL_W);
        const int k = d.icon_count;
        return {d.work.g_x + DOC_MARGIN + (k % per_row) * DOC_CELL_W + 10,
                d.work.g_y + DOC_MARGIN + (k / per_row) * d.row_h + 4};
    }
    // Undo (or Redo) in each window in turn until neither has any left; how many.
    int all_of(uint16_t code, int16_t item) {
        int n = 0;
        for (int round = 0; round < 40; ++round) {
            bool any = false;
            for (int16_t d : {0, 1}) {
                top(d);
                while (enabled(item) && n < 400) {
                    key(code);
                    ++n;
                    any = true;
                }
            }
            if (!any) break;
        }
        return n;
    }
};

// A move is one step of both collections: Control-Z in the target puts the
// icon back in the source where it was, and either window can make it again.
TEST_F(DragUndo, AMoveUndoneInTheTargetIsBackInItsSourceAtItsPlace) {
    IcoFile a_file({32, 16, 48, 32}, "a"), b_file({16, 32}, "b");
    run({a_file.path(), b_file.path()});
    const DOCWIN& a = doc_win[0];
    const DOCWIN& b = doc_win[1];
    const std::vector<Pic> a0 = pics(a), b0 = pics(b);

    drag_icon(0, 1, empty_spot(b));
    pick(menu_at(empty_spot(b)), 2);
    ASSERT_EQ(pics(b), (std::vector<Pic>{b0[0], b0[1], a0[1]}));
    // An editor on the moved icon, out of the way below the collections.
    top(1);
    const Point o = icon_origin(b, 2);
    app->host.double_click(o.x + 40, o.y + 10);
    ASSERT_TRUE(app->idle());
    ASSERT_GE(cur_edit, 0);
    const EDITWIN& ed = edit_win[cur_edit];
    move_window(ed.handle, 0, 250);
    top(1);
    EXPECT_TRUE(enabled(UNDO));
    EXPECT_EQ(item_text(UNDO), "  Undo move icon    ^Z  ");

    key(CTRL_Z);
    EXPECT_EQ(pics(a), a0) << "back in the source, in its old place";
    EXPECT_EQ(pics(b), b0);
    EXPECT_FALSE(a.modified || b.modified) << "both are what their files hold";
    expect_screen_shows_grids();
    ASSERT_TRUE(ed.in_use) << "its editor goes with it";
    EXPECT_EQ(ed.src_doc, &a);
    EXPECT_EQ(ed.src_index, 1);
    const std::string path = a.path;
    EXPECT_EQ(std::string(ed.title), " Icon 2 - " + path.substr(path.rfind('\\') + 1) + " ")
        << "the icon's new place, and its collection's file by name";
    close_editor(ed);
    EXPECT_FALSE(a.modified) << "it changed nothing";
    EXPECT_FALSE(enabled(UNDO));
    EXPECT_EQ(item_text(REDO), "  Redo move icon    ^Y  ");

    // Made again from the source's window.
    top(0);
    EXPECT_TRUE(enabled(REDO));
    key(CTRL_Y);
    EXPECT_EQ(pics(a), (std::vector<Pic>{a0[0], a0[2], a0[3]}));
    EXPECT_EQ(pics(b), (std::vector<Pic>{b0[0], b0[1], a0[1]}));
    EXPECT_TRUE(a.modified && b.modified);
    expect_screen_shows_grids();

    // A later change to the source holds the move up in the target, whose
    // Undo names it but is disabled, until that change is undone.
    drag_icon(0, 0, on_desktop());
    pick(menu_at(on_desktop()), 1);
    top(1);
    EXPECT_FALSE(enabled(UNDO));
    EXPECT_EQ(item_text(UNDO), "  Undo move icon    ^Z  ");
    key(CTRL_Z);
    EXPECT_EQ(pics(b).size(), 3u) << "Control-Z does nothing then";
    top(0);
    EXPECT_EQ(item_text(UNDO), "  Undo delete icon  ^Z  ");
    key(CTRL_Z);
    top(1);
    EXPECT_TRUE(enabled(UNDO));
    key(CTRL_Z);
    EXPECT_EQ(pics(a), a0);
    EXPECT_EQ(pics(b), b0);
}

// Any sequence of copies, moves, replaces, deletes and icons stored back by
// an editor, undone to the last, gives both collections back exactly as they
// were read (icon order, planes, fields, captions, clean); redone, exactly
// as the sequence left them.
TEST_F(DragUndo, UndoingEverythingGivesBothCollectionsBackAndRedoingEverythingTheLastState) {
    IcoFile a_file({32, 16, 48, 32}, "a"), b_file({16, 32, 32}, "b");
    run({a_file.path(), b_file.path()});
    const Collections original = collections();
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 gen(seed);
        int changes = 0;
        for (int op = 0; op < 16; ++op) {
            const Collections was = collections();
            const int16_t from = int16_t(gen() % 2), to = int16_t(1 - from);
            const DOCWIN& s = doc_win[from];
            const DOCWIN& t = doc_win[to];
            if (s.icon_count == 0) continue;
            const int k = int(gen() % s.icon_count);
            const unsigned what = gen() % 6;
            if (what <= 1 && t.icon_count < 9) {  // copy (entry 1) or move (entry 2) to the other window
                const Point drop = after_last(t);
                drag_icon(from, k, drop);
                pick(menu_at(drop), int(what) + 1);
            } else if (what == 2 && s.icon_count < 9) {  // copy within its own window
                const Point drop = after_last(s);
                drag_icon(from, k, drop);
                pick(menu_at(drop), 1);
            } else if (what == 3 && t.icon_count > 0) {  // replace, where the sizes match
                const int target = int(gen() % t.icon_count);
                const Point drop = onto(t, target);
                drag_icon(from, k, drop);
                const Menu m = menu_at(drop);
                pick(m, m.entries.size() == 4 ? 3 : int(m.entries.size()));
            } else if (what == 4) {  // delete
                drag_icon(from, k, on_desktop());
                pick(menu_at(on_desktop()), 1);
            } else {  // edited and stored back
                top(from);
                const Point o = icon_origin(s, k);
                app->host.double_click(o.x + 40, o.y + 10);
                ASSERT_TRUE(app->idle());
                ASSERT_GE(cur_edit, 0);
                static const int16_t changes_made[] = {MIRROR, FLIP, SHIFT_DOWN, SWAP};
                ui::choose(*app, T_IMAGE, changes_made[gen() % 4]);
                close_editor(edit_win[cur_edit]);
            }
            if (!(collections() == was)) ++changes;
        }
        const Collections last = collections();
        EXPECT_GT(changes, 6);
        EXPECT_GE(all_of(CTRL_Z, UNDO), changes);
        EXPECT_TRUE(collections() == original) << "everything undone";
        expect_screen_shows_grids();
        EXPECT_GE(all_of(CTRL_Y, REDO), changes);
        EXPECT_TRUE(collections() == last) << "everything redone";
        expect_screen_shows_grids();
        if (HasFailure()) return;
        // The next sequence starts from the collections as read.
        all_of(CTRL_Z, UNDO);
        ASSERT_TRUE(collections() == original);
    }
}

}  // namespace

// Undoing a copy takes the icon out again, and an editor open on it closes
// without storing back: when the editor holds changes, the user is asked
// first, and Cancel keeps the icon and the editor; an editor with nothing
// of its own closes unasked.
TEST_F(DragUndo, UndoThatWouldLoseAnEditorsChangesAsksFirst) {
    IcoFile file({32, 16}, "a");
    run({file.path()});
    const DOCWIN& a = doc_win[0];
    for (const bool edited : {false, true}) {
        const size_t before = a.icon_count;
        drag_icon(0, 0, after_last(a));
        pick(menu_at(after_last(a)), 1);
        ASSERT_EQ(a.icon_count, before + 1) << "copied";
        const Point o = icon_origin(a, int(before));
        app->host.double_click(o.x + 40, o.y + 10);
        ASSERT_TRUE(app->idle());
        ASSERT_GE(cur_edit, 0);
        const int16_t slot = cur_edit;
        const EDITWIN& ed = edit_win[slot];
        move_window(ed.handle, 0, 250);
        EXPECT_FALSE(edit_differs(slot)) << "just opened";
        if (edited) {
            // A pen unlike the icon's first pixel, and a click on that pixel.
            GRECT pen{};
            objc_offset(editor_tree, int16_t(PEN0 + 2), &pen.g_x, &pen.g_y);
            click(GRECT{pen.g_x, pen.g_y, editor_tree[PEN0 + 2].ob_width, editor_tree[PEN0 + 2].ob_height});
            const int cw = (ed.work.g_w - editor_tree[ED_PANEL].ob_width) / ed.icon_blk.ib_wicon;
            const int ch = ed.work.g_h / ed.icon_blk.ib_hicon;
            app->host.click(ed.work.g_x + cw / 2, ed.work.g_y + ch / 2);
            ASSERT_TRUE(app->idle());
            ASSERT_TRUE(edit_differs(slot)) << "painted";
        }
        top(0);
        key(CTRL_Z);
        if (edited) {
            ASSERT_TRUE(ui::answer(*app, 2, 1)) << "Cancel";
            EXPECT_EQ(a.icon_count, before + 1) << "nothing undone";
            EXPECT_TRUE(ed.in_use && edit_differs(slot)) << "the editor keeps its work";
            top(0);
            key(CTRL_Z);
            ASSERT_TRUE(ui::answer(*app, 2, 0)) << "Undo";
        } else {
            EXPECT_TRUE(ui::alert_buttons(*app, 2).empty()) << "nothing to lose: no question";
        }
        EXPECT_EQ(a.icon_count, before) << "the copy is undone";
        EXPECT_FALSE(ed.in_use) << "its editor closed";
    }
}
