// Saving in each format, with each allocation on the way failing in turn:
// either the whole file replaces the old one and the document takes its
// name, or the old file stays as it was, no temporary file is left, the
// document keeps its name, format and pictures, and an alert says that
// memory ran out.
#include <string>
#include <vector>

#include "doc_windows/doc_new_window.h"
#include "shell/save_commands.h"
#include "tambex_rsc.h"
#include "tests/shell/memory/failure_sweep.h"
#include "tests/support/ui.h"

namespace {

using oom::AlertLog;
using oom::Kind;

const std::vector<uint8_t> OLD_FILE = {'o', 'l', 'd'};

class Saving : public oom::FailureSweep {
protected:
    void sweep_saving(const std::string& what, int16_t doc, int16_t format) {
        ui::ScratchDir dir("oom-save");
        const std::string target = dir.path("out.icn").string();
        DOCWIN& d = doc_win[doc];
        const std::string title = d.title;
        const int16_t own_format = d.format;
        auto before = [&] {
            ui::write_bytes(target, OLD_FILE);
            std::snprintf(d.title, sizeof d.title, "%s", title.c_str());
            d.format = own_format;
        };
        auto op = [&] { return save_document(doc, target.c_str(), format) == 0; };
        const std::string pictures = oom::icons_image(d);
        const long held = mem_blocks_held();

        before();
        bool saved = false;
        AlertLog base_alerts;
        run_failing(Kind::BLOCK, 0, op, &saved, &base_alerts);
        settle();
        const std::vector<uint8_t> whole = ui::read_bytes(target);
        const std::string saved_title = d.title;

        const int failures =
            sweep(what, before, op, [&](const std::string& where, bool reported, const AlertLog& alerts) {
                EXPECT_EQ(dir.names(), std::vector<std::string>{"out.icn"}) << where << ": a temporary file is left";
                if (reported) {
                    EXPECT_TRUE(saved) << where << ": saved where it is refused without a failure";
                    EXPECT_EQ(ui::read_bytes(target), whole) << where << ": not the whole file";
                    EXPECT_EQ(std::string(d.title), saved_title) << where;
                    EXPECT_TRUE(alerts.within(base_alerts)) << where;
                } else {
                    EXPECT_EQ(ui::read_bytes(target), OLD_FILE) << where << ": the old file is lost";
                    EXPECT_EQ(std::string(d.title), title) << where << ": the document took the name";
                    EXPECT_EQ(d.format, own_format) << where;
                    EXPECT_TRUE(!saved || alerts.has(AL_SAVE_NO_MEMORY)) << where << ": failed without saying why";
                    EXPECT_TRUE(alerts.within(base_alerts, AL_SAVE_NO_MEMORY)) << where;
                }
                // The writers lend the store's planes to the standard form only while they write.
                EXPECT_EQ(oom::icons_image(d), pictures) << where << ": the pictures changed";
                EXPECT_EQ(mem_blocks_held(), held) << where << ": blocks are kept";
            });
        EXPECT_GT(failures, 0) << what;
    }
};

TEST_F(Saving, EveryFormatIsWrittenWholeOrTheOldFileStays) {
    // A full desktop set takes every format; two icons of two sizes are
    // refused by the desktop format, and the RCS format asks before writing them.
    for (const int16_t kind : {int16_t(1), int16_t(5)}) {
        ASSERT_EQ(doc_new(kind), 0);
        const int16_t doc = cur_doc;
        settle();
        for (const int16_t format : {FMT_DESKTOP, FMT_ICO, FMT_RCS}) {
            sweep_saving("New of kind " + std::to_string(kind) + " saved in format " + std::to_string(format), doc,
                         format);
            if (HasFailure()) return;
        }
        doc_free(doc);
        settle();
    }
}

}  // namespace
