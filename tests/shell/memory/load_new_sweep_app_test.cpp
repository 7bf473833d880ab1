// Loading every sample file and making every kind of new collection, with
// each allocation on the way failing in turn: the document is either whole
// (as without the failure) or gone with its window, nothing is left on the
// screen, no block is kept, and only the alerts the file itself calls for
// are shown (running out of memory in a reader or New shows none).
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "doc_windows/doc_new_window.h"
#include "doc_windows/doc_window.h"
#include "shell/load_icon_file.h"
#include "tests/shell/memory/failure_sweep.h"
#include "tests/support/format_fixtures.h"

namespace {

using oom::AlertLog;
using oom::Kind;

// The documents but the first, which stays open under the ones the sweeps make.
void free_new_docs() {
    for (int16_t d = 1; d < MAX_DOCS; ++d) doc_free(d);
}

int16_t new_doc() {
    for (int16_t d = 1; d < MAX_DOCS; ++d)
        if (doc_win[d].in_use) return d;
    return -1;
}

std::vector<std::string> sample_files() {
    std::vector<std::string> files;
    for (const char* folder : {"desktop", "rcs", "ico", "rsc"})
        for (const auto& e : std::filesystem::directory_iterator(samples_dir() + "/" + folder))
            files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

class NewAndLoad : public oom::FailureSweep {
protected:
    // A window is open beneath: what a failure leaves must not show on it either.
    void SetUp() override {
        oom::FailureSweep::SetUp();
        ASSERT_EQ(doc_new(5), 0);
        settle();
    }

    // Sweeps an operation that makes one document from nothing.
    template <typename Op>
    void sweep_making(const std::string& what, Op op) {
        auto before = [] { cascade_x = cascade_y = 64; };
        const int16_t current = cur_doc;
        const std::vector<uint8_t> empty_screen = host.screen();
        const long held = mem_blocks_held();

        before();
        bool made = false;
        AlertLog base_alerts;
        run_failing(Kind::BLOCK, 0, op, &made, &base_alerts);
        settle();
        const std::string whole = made ? oom::store_image(doc_win[new_doc()]) : "";
        const std::vector<uint8_t> whole_screen = host.screen();
        free_new_docs();
        settle();

        const int failures =
            sweep(what, before, op, [&](const std::string& where, bool reported, const AlertLog& alerts) {
                if (reported) {
                    EXPECT_TRUE(made) << where << ": succeeded where it fails without a failure";
                    ASSERT_EQ(oom::docs_in_use(), 2) << where;
                    EXPECT_EQ(oom::store_image(doc_win[new_doc()]), whole) << where << ": not the whole document";
                    EXPECT_TRUE(host.screen() == whole_screen) << where << ": not the screen of the whole document";
                } else {
                    EXPECT_EQ(oom::docs_in_use(), 1) << where << ": a half-made document is left";
                    EXPECT_EQ(oom::windows_made(), 1) << where << ": a window is left";
                    EXPECT_EQ(cur_doc, current) << where;
                    EXPECT_TRUE(host.screen() == empty_screen) << where << ": the screen shows part of it";
                }
                EXPECT_TRUE(alerts.within(base_alerts)) << where << ": an alert the operation does not call for";
                free_new_docs();
                settle();
                EXPECT_EQ(mem_blocks_held(), held) << where << ": blocks are kept";
            });
        EXPECT_GT(failures, 0) << what;
    }
};

TEST_F(NewAndLoad, EveryKindOfNewCollectionIsWholeOrGone) {
    for (int16_t kind = 1; kind <= DOC_NEW_KINDS && !HasFailure(); ++kind)
        sweep_making("New of kind " + std::to_string(kind), [kind] { return doc_new(kind) == 0; });
}

TEST_F(NewAndLoad, EverySampleFileLoadsWholeOrNotAtAll) {
    REQUIRE_SAMPLES();
    for (const std::string& path : sample_files()) {
        sweep_making(std::filesystem::path(path).filename().string(), [&path] {
            FILE* f = dos_fopen(path.c_str(), "rb");
            return f != nullptr && load_icon_file(path.c_str(), f) == 0;
        });
        if (HasFailure()) break;
    }
}

}  // namespace
