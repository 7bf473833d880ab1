// Opening an editor, dropping an icon on it and every editor command, with
// each allocation on the way failing in turn: an editor opens whole or not
// at all, and a change is made whole and shown whole, as without the failure.
#include <cstring>
#include <string>
#include <vector>

#include "editor/edit_selection.h"
#include "editor/edit_tools.h"
#include "doc_windows/doc_new_window.h"
#include "editor/edit_direct_draw.h"
#include "editor/edit_draw.h"
#include "editor/edit_table.h"
#include "editor/edit_tools.h"
#include "editor/edit_undo.h"
#include "base/desktop.h"
#include "base/event_outputs.h"
#include "base/windows_util.h"
#include "tambex_rsc.h"
#include "tests/shell/memory/failure_sweep.h"
#include "undo/undo_history.h"

namespace {

using oom::AlertLog;
using oom::Kind;

size_t plane_bytes(const EDITWIN& e) { return size_t(e.icon_blk.ib_wicon / 8) * size_t(e.icon_blk.ib_hicon); }

// Blocks held outside the histories: a change keeps one more, its step, for
// Undo (and none when memory for it could not be had).
long blocks_held() { return mem_blocks_held() - undo_steps_held(); }

// An editor's copy of its icon, byte for byte, with its window's title.
std::string editor_image(const EDITWIN& e) {
    std::string s = std::string(e.title) + "|" + e.caption + "|" + std::to_string(e.pen) + "|";
    ICONBLK ib = e.icon_blk;
    ib.ib_pmask = ib.ib_pdata = nullptr;
    ib.ib_ptext = nullptr;
    s.append(reinterpret_cast<const char*>(&ib), sizeof ib);
    s.append(reinterpret_cast<const char*>(e.mask_dev), 4 * plane_bytes(e));
    return s;
}

// Gives an editor's icon back what it held when taken.
struct EditorCopy {
    ICONBLK icon_blk{};
    std::vector<uint8_t> planes;
    int16_t pen = 0;

    explicit EditorCopy(const EDITWIN& e)
        : icon_blk(e.icon_blk), planes(e.mask_dev, e.mask_dev + 4 * plane_bytes(e)), pen(e.pen) {}
    void put_back(EDITWIN& e) const {
        e.icon_blk = icon_blk;
        std::memcpy(e.mask_dev, planes.data(), planes.size());
        e.pen = pen;
        edit_mark_pen(&e);
        // Its history starts again from here, as it did when the editor opened.
        edit_undo_open(edit_slot_of(&e));
    }
};

void discard_editor(int16_t slot) {
    EDITWIN& e = edit_win[slot];
    if (!e.in_use) return;
    if (e.handle > 0) {
        wind_close(e.handle);
        wind_delete(e.handle);
    }
    edit_release(slot);
}

class Editing : public oom::FailureSweep {
protected:
    void SetUp() override {
        oom::FailureSweep::SetUp();
        ASSERT_EQ(doc_new(5), 0);
        doc = cur_doc;
        cell = GRECT{16, 80, DOC_CELL_W, DOC_CELL_H};
        edit_open(0, &doc_win[doc], &cell);
        ASSERT_EQ(oom::editors_in_use(), 1);
        editor = cur_edit;
        settle();
    }

    // The editor shows its icon anew, as after a redraw of its whole window.
    void show_again() {
        post_redraw(edit_win[editor].handle, edit_win[editor].work);
        settle();
    }

    // Sweeps an operation on the open editor, which before() puts back each time.
    // Returns the number of failures made.
    template <typename Before, typename Op>
    int sweep_change(const std::string& what, Before before, Op op) {
        const std::string doc_icons = oom::icons_image(doc_win[doc]);
        // Blocks are counted without the clipboard's, which Copy and Cut replace
        // (and leave empty without memory for it).
        clip_clear();
        const long held = blocks_held();
        before();
        bool done = false;
        AlertLog base_alerts;
        run_failing(Kind::BLOCK, 0, op, &done, &base_alerts);
        settle();
        const std::string changed = editor_image(edit_win[editor]);
        const std::vector<uint8_t> changed_screen = host.screen();

        const int failures = sweep(what, before, op, [&](const std::string& where, bool, const AlertLog& alerts) {
            EXPECT_EQ(editor_image(edit_win[editor]), changed) << where << ": not the whole change";
            EXPECT_TRUE(host.screen() == changed_screen) << where << ": the editor does not show the change";
            EXPECT_EQ(oom::icons_image(doc_win[doc]), doc_icons) << where << ": the document changed";
            EXPECT_TRUE(alerts.within(base_alerts)) << where;
            clip_clear();
            EXPECT_EQ(blocks_held(), held) << where << ": blocks are kept";
        });
        return failures;
    }

    int16_t doc = -1;
    int16_t editor = -1;
    GRECT cell{};
};

TEST_F(Editing, AnEditorOpensWholeOrNotAtAll) {
    const int16_t cascade_x = edit_cascade_x, cascade_y = edit_cascade_y;
    auto before = [&] {
        for (int16_t e = 0; e < MAX_EDITS; ++e)
            if (e != editor) discard_editor(e);
        edit_cascade_x = cascade_x;
        edit_cascade_y = cascade_y;
        cur_edit = editor;
        wind_set(edit_win[editor].handle, WF_TOP, 0, 0, 0, 0);
        settle();
    };
    auto op = [&] {
        edit_open(1, &doc_win[doc], &cell);
        return oom::editors_in_use() == 2;
    };
    before();
    const std::vector<uint8_t> one_editor = host.screen();
    const long held = mem_blocks_held();
    bool opened = false;
    AlertLog base_alerts;
    run_failing(Kind::BLOCK, 0, op, &opened, &base_alerts);
    settle();
    ASSERT_TRUE(opened);
    const int16_t second = cur_edit;
    const std::string whole = editor_image(edit_win[second]);
    const std::vector<uint8_t> two_editors = host.screen();

    const int failures =
        sweep("opening an editor", before, op, [&](const std::string& where, bool reported, const AlertLog& alerts) {
            if (reported) {
                EXPECT_EQ(cur_edit, second) << where;
                EXPECT_EQ(editor_image(edit_win[second]), whole) << where << ": not the whole editor";
                EXPECT_TRUE(host.screen() == two_editors) << where << ": the new editor is not shown whole";
            } else {
                EXPECT_EQ(cur_edit, editor) << where << ": the current editor changed";
                EXPECT_EQ(cur_doc, -1) << where;
                EXPECT_EQ(oom::windows_made(), 2) << where << ": a window is left";
                EXPECT_EQ(edit_cascade_x, cascade_x) << where;
                EXPECT_TRUE(host.screen() == one_editor) << where << ": the screen shows part of an editor";
                EXPECT_EQ(mem_blocks_held(), held) << where << ": blocks are kept";
            }
            EXPECT_TRUE(alerts.within(base_alerts)) << where;
        });
    EXPECT_GT(failures, 0);
}

TEST_F(Editing, ADroppedIconIsTakenWithoutNeedingMemory) {
    const EditorCopy start(edit_win[editor]);
    // Nothing on the way allocates but the step that records the change for
    // Undo, which comes after the change: it cannot fail half way.
    const int failures = sweep_change(
        "dropping an icon",
        [&] {
            start.put_back(edit_win[editor]);
            show_again();
        },
        [&] {
            edit_drop_icon(&doc_win[doc], &edit_win[editor], 1);
            return true;
        });
    EXPECT_EQ(failures, 1);
}

TEST_F(Editing, EveryCommandChangesTheIconWholeAndShowsIt) {
    const int16_t items[] = {COPY,      PASTE,      CUT,       MIRROR,      FLIP,         SWAP,
                             ROTATE_CW, ROTATE_ACW, SHIFT_UP,  SHIFT_DOWN,  SHIFT_RIGHT,  SHIFT_LEFT,
                             TEXT_UP,   TEXT_DOWN,  LETTER_UP, LETTER_DOWN, LETTER_RIGHT, LETTER_LEFT};
    // An icon that every change shows: the drive picture, with a corner marked.
    EDITWIN& e = edit_win[editor];
    e.data_std[0] = 0xF0;
    e.mask_std[1] = 0x0F;
    const EditorCopy start(e);
    // Paste takes a picture other than the icon's own.
    std::vector<uint8_t> other(plane_bytes(e), 0x5A);
    for (const int16_t item : items) {
        const int failures = sweep_change(
            "command " + std::to_string(item),
            [&] {
                edit_selection_drop(&e);
                start.put_back(e);
                clip_copy(e.icon_blk.ib_wicon, e.icon_blk.ib_hicon, other.data(), other.data());
                edit_bind(editor);
                edit_refresh(&e);
                show_again();
            },
            [&] {
                // A paste floats, framed, until it is fixed (without memory
                // for floating cells it lands fixed): fixed, it is the whole change.
                edit_command(editor, item);
                edit_drop_selection_frame(&e);
                return true;
            });
        // Every command draws the canvas straight away, which takes memory.
        EXPECT_GT(failures, 0) << item;
        if (HasFailure()) return;
    }
}

// A press in the editor as a fresh press at the middle of object obj.
void press_on(int16_t slot, int16_t obj) {
    edit_bind(slot);
    const GRECT r = edit_object_rect(obj);
    mouse_x = int16_t(r.g_x + 3);
    mouse_y = int16_t(r.g_y + 3);
    mouse_button = 1;
    button_still_down = 0;
    edit_click(slot);
}

TEST_F(Editing, APaintedCellAndAChosenPenAreShownWhole) {
    const EditorCopy start(edit_win[editor]);
    auto before = [&] {
        start.put_back(edit_win[editor]);
        edit_end_stroke();
        show_again();
    };
    for (const int16_t obj : {ED_CANVAS, PEN2}) {
        const int failures = sweep_change("a press on object " + std::to_string(obj), before, [&] {
            press_on(editor, obj);
            return true;
        });
        EXPECT_GT(failures, 0) << obj;
        if (HasFailure()) return;
    }
}

TEST_F(Editing, ClosingAnEditorStoresItsIconWholeAndLeavesNoWindow) {
    DOCWIN& d = doc_win[doc];
    const ICONBLK& icon = d.icons[1];
    const size_t n = size_t(icon.ib_wicon / 16) * 2 * size_t(icon.ib_hicon);
    const std::vector<uint8_t> mask(reinterpret_cast<const uint8_t*>(icon.ib_pmask),
                                    reinterpret_cast<const uint8_t*>(icon.ib_pmask) + n);
    const std::string caption = icon.ib_ptext;
    int16_t second = -1;
    // A second editor on icon 1, whose picture it has changed.
    auto before = [&] {
        std::memcpy(d.icons[1].ib_pmask, mask.data(), n);
        doc_set_caption(1, &d, caption.c_str());
        d.modified = 0;
        edit_open(1, &d, &cell);
        second = cur_edit;
        EDITWIN& e = edit_win[second];
        e.mask_std[0] = uint8_t(~e.mask_std[0]);
        std::snprintf(e.caption, sizeof e.caption, "%s", "A caption longer than twelve");
        edit_refresh(&e);
        settle();
    };
    auto op = [&] {
        edit_closed(second, nullptr);
        return true;
    };
    const long held = blocks_held();
    before();
    bool closed = false;
    AlertLog base_alerts;
    run_failing(Kind::BLOCK, 0, op, &closed, &base_alerts);
    settle();
    const std::string stored = oom::icons_image(d);
    const std::vector<uint8_t> after = host.screen();

    const int failures = sweep("closing an editor", before, op, [&](const std::string& where, bool, const AlertLog&) {
        EXPECT_FALSE(edit_win[second].in_use) << where << ": the editor stays";
        EXPECT_EQ(oom::windows_made(), 2) << where << ": a window is left";
        EXPECT_EQ(d.modified, 1) << where;
        EXPECT_EQ(oom::icons_image(d), stored) << where << ": the icon is not stored whole";
        EXPECT_TRUE(host.screen() == after) << where << ": the screen is not as after the close";
        EXPECT_EQ(blocks_held(), held) << where << ": blocks are kept";
    });
    EXPECT_GT(failures, 0);
}

}  // namespace
