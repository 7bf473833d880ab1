// The dialogs, with each allocation on the way failing in turn: a dialog that
// runs out of memory ends as if cancelled, and gives back the screen under
// it, the pointer and the locks.
#include <string>
#include <vector>

#include "dialogs/pickers.h"
#include "doc_windows/doc_new_window.h"
#include "editor/edit_tools.h"
#include "editor/edit_window.h"
#include "base/gem_handles.h"
#include "gem/dos/dos.h"
#include "shell/file_select.h"
#include "shell/format_dialogs.h"
#include "tests/shell/memory/failure_sweep.h"

namespace {

using oom::AlertLog;
using oom::Kind;

class Dialogs : public oom::FailureSweep {
protected:
    void SetUp() override {
        oom::FailureSweep::SetUp();
        ASSERT_EQ(doc_new(5), 0);
        const GRECT cell{16, 80, DOC_CELL_W, DOC_CELL_H};
        edit_open(0, &doc_win[cur_doc], &cell);
        ASSERT_EQ(oom::editors_in_use(), 1);
        editor = &edit_win[cur_edit];
        settle();
    }

    // Runs the dialog of op (answered by Return) with every allocation
    // failing in turn. It answers what it answers without a failure, or
    // `cancel`; the screen is as it was before it, and what `state` shows is
    // as that answer leaves it.
    template <typename Op, typename State>
    void sweep_dialog(const std::string& what, Op op, State state, int cancel) {
        settle();
        const std::vector<uint8_t> before = host.screen();
        const std::string state_before = state();
        int answer = cancel, plain = cancel;
        bool done = false;
        AlertLog none;
        run_failing(
            Kind::BLOCK, 0, [&] { return (plain = op()) != cancel; }, &done, &none);
        settle();
        const std::string state_after = state();
        const int failures = sweep(
            what, [] {}, [&] { return (answer = op()) != cancel; },
            [&](const std::string& where, bool, const AlertLog& alerts) {
                EXPECT_TRUE(answer == plain || answer == cancel) << where << ": answered " << answer;
                EXPECT_TRUE(host.screen() == before) << where << ": the screen is not given back";
                EXPECT_TRUE(state() == (answer == cancel ? state_before : state_after)) << where;
                EXPECT_EQ(alerts.count, 0) << where;
            });
        EXPECT_GT(failures, 0) << what << ": no allocation was failed";
    }

    EDITWIN* editor = nullptr;
};

std::string nothing() { return ""; }

TEST_F(Dialogs, TheNewAndSaveAsDialogsEndAsCancelled) {
    sweep_dialog(
        "New", [] { return int(new_dialog()); }, nothing, -1);
    sweep_dialog(
        "Save as", [] { return int(saveas_dialog(FMT_DESKTOP)); }, nothing, -1);
}

TEST_F(Dialogs, TheFileSelectorEndsAsCancelled) {
    sweep_dialog(
        "file selector",
        [] {
            char path[GEM_PATH_MAX];
            return file_choose(path, "*.IC?", "Open", nullptr) ? 1 : 0;
        },
        nothing, 0);
}

TEST_F(Dialogs, TheColourPopupEndsAsCancelled) {
    sweep_dialog(
        "colour popup", [] { return int(colour_popup(vdi_handle, 100, 100)); }, nothing, -1);
}

TEST_F(Dialogs, TheCaptionDialogEndsAsCancelled) {
    EDITWIN* ed = editor;
    sweep_dialog(
        "caption",
        [ed] {
            edit_caption_dialog(ed);
            return 1;
        },
        [ed] { return std::string(ed->caption); }, 0);
}

}  // namespace
