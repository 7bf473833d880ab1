// What a dropped icon does to the collections (copy, move, replace, delete),
// with each allocation on the way failing in turn: the collections and the
// editors on their icons are as the whole operation leaves them or as they
// were, never half way, and the screen shows which.
#include <string>
#include <vector>

#include "documents/doc_drop.h"
#include "doc_windows/doc_new_window.h"
#include "doc_windows/doc_window.h"
#include "editor/edit_table.h"
#include "tests/shell/memory/failure_sweep.h"

namespace {

using oom::AlertLog;
using oom::Kind;

// Everything a drop may change: both collections with their modified flags,
// and the editors with the icon each stands for.
std::string state_image() {
    std::string s;
    for (const DOCWIN& d : doc_win)
        if (d.in_use) s += oom::icons_image(d) + "|" + std::to_string(d.modified) + "#";
    for (const EDITWIN& e : edit_win)
        if (e.in_use)
            s += std::string(e.title) + "|" + std::to_string(e.src_doc - doc_win) + "|" + std::to_string(e.src_index) +
                 "#";
    return s;
}

class Dropping : public oom::FailureSweep {
protected:
    // Two collections of the New dialog's kinds 5 (a 32 x 32 icon and a
    // 48 x 24 one) and 3 (one 32 x 32 icon), the first with editors on both
    // its icons, made again before every run.
    void make() {
        edit_discard_all();
        for (int16_t d = 0; d < MAX_DOCS; ++d) doc_free(d);
        cascade_x = cascade_y = 0;
        edit_cascade_x = edit_cascade_y = 0;
        ASSERT_EQ(doc_new(5), 0);
        ASSERT_EQ(doc_new(3), 0);
        const GRECT cell{16, 80, DOC_CELL_W, DOC_CELL_H};
        edit_open(0, &doc_win[0], &cell);
        edit_open(1, &doc_win[0], &cell);
        ASSERT_EQ(oom::editors_in_use(), 2);
        // The collections on top, where their redraws show.
        wind_set(doc_win[1].handle, WF_TOP, 0, 0, 0, 0);
        wind_set(doc_win[0].handle, WF_TOP, 0, 0, 0, 0);
        cur_doc = 0;
        cur_edit = -1;
        settle();
    }

    // Sweeps a drop that allocates (`allocates`) or needs no memory at all.
    template <typename Op>
    void sweep_drop(const std::string& what, Op op, bool allocates = true) {
        make();
        const std::string before = state_image();
        const std::vector<uint8_t> before_screen = host.screen();
        AlertLog base_alerts;
        bool done = false;
        run_failing(
            Kind::BLOCK, 0,
            [&] {
                op();
                return true;
            },
            &done, &base_alerts);
        settle();
        const std::string whole = state_image();
        const std::vector<uint8_t> whole_screen = host.screen();
        ASSERT_NE(whole, before) << what << " changes nothing";

        const int failures = sweep(
            what, [&] { make(); },
            [&] {
                op();
                return true;
            },
            [&](const std::string& where, bool, const AlertLog& alerts) {
                const std::string now = state_image();
                if (now == whole) {
                    EXPECT_TRUE(host.screen() == whole_screen) << where << ": the screen does not show it whole";
                } else {
                    EXPECT_EQ(now, before) << where << ": half done";
                    EXPECT_TRUE(host.screen() == before_screen) << where << ": the screen shows part of it";
                }
                EXPECT_TRUE(alerts.within(base_alerts)) << where;
            });
        if (allocates) EXPECT_GT(failures, 0) << what << " was shown without any memory";
        else EXPECT_EQ(failures, 0) << what;
    }
};

TEST_F(Dropping, ACopyIsMadeWholeOrNotAtAll) {
    sweep_drop("copy", [] { doc_append_icon(1, 0, 1, false); });
}

TEST_F(Dropping, AMoveIsMadeWholeOrNotAtAll) {
    sweep_drop("move", [] { doc_append_icon(1, 0, 0, true); });
}

TEST_F(Dropping, AMoveWithinOneCollectionIsMadeWholeOrNotAtAll) {
    sweep_drop("move within", [] { doc_append_icon(0, 0, 0, true); });
}

// Of the same size, in place, with a caption no longer than the slot: it
// needs no memory, not even to be shown, but for what records it for Undo,
// taken first. Without that it is still made whole.
TEST_F(Dropping, AReplaceNeedsNoMemoryButForItsUndoStep) {
    sweep_drop("replace", [] { doc_replace_icon(1, 0, 0, 0); });
}

TEST_F(Dropping, ADeleteIsMadeWholeOrNotAtAll) {
    sweep_drop("delete", [] { doc_delete_icon(0, 0); });
}

}  // namespace
