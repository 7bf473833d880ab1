// Saving over an ICO file that holds more than its collection (images of
// more than two colours, images left out on reading) asks first, naming what
// the file would lose, Cancel the default; a file TAMBEX wrote holds nothing
// more, and saving over it again asks nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/current_windows.h"
#include "documents/doc_store.h"
#include "gem/gem.h"
#include "tests/support/app_test.h"
#include "tests/support/ico_files.h"
#include "tests/support/screen_text.h"
#include "tests/support/ui.h"

namespace fs = std::filesystem;

namespace {

class SaveOverReadFile : public AppTest {
protected:
    void key(uint16_t code, uint16_t shift = 0) {
        app_->host.key(code, shift);
        ASSERT_TRUE(app_->idle());
    }
};

struct Case {
    const char* tag;
    std::vector<int> sizes, bits;
    std::vector<std::string> named;  // the alert's lines that say what is lost
};

TEST_F(SaveOverReadFile, SaveOverAFileHoldingMoreAsksAndCancelKeepsIt) {
    const Case cases[] = {
        {"colour", {32, 16}, {32, 1}, {"the colour of its images"}},
        // 24 pixels wide is no size the store holds: left out on reading.
        {"left out", {32, 24, 24}, {1, 1, 1}, {"2 image(s) TAMBEX could not read"}},
        {"both", {24, 32}, {1, 32}, {"the colour of its images", "and 1 image(s) TAMBEX could not read."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        IcoFile file(c.sizes, c.tag, c.bits);
        const std::vector<uint8_t> before = ui::read_bytes(file.path());
        AppRunner& app = start({file.path()});
        if (ui::alert_buttons(app, 1).size() == 1) key(ui::RETURN);  // the images left out, told on opening
        ASSERT_EQ(cur_doc, 0);

        key(ui::CTRL_S, K_CTRL);
        ASSERT_EQ(ui::alert_buttons(app, 2).size(), 2u) << "Save or Cancel";
        for (const std::string& line : c.named)
            EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), line)) << line;
        key(ui::RETURN);
        EXPECT_EQ(ui::read_bytes(file.path()), before) << "Cancel, the default, writes nothing";

        key(ui::CTRL_S, K_CTRL);
        ASSERT_TRUE(ui::answer(app, 2, 0));  // Save
        EXPECT_NE(ui::read_bytes(file.path()), before);
        const std::vector<uint8_t> written = ui::read_bytes(file.path());

        key(ui::CTRL_S, K_CTRL);
        EXPECT_TRUE(ui::alert_buttons(app, 2).empty()) << "the file holds what TAMBEX wrote: nothing to lose";
        EXPECT_EQ(ui::read_bytes(file.path()), written);
        stop();
    }
}

// Save as under a new name leaves the old file as it was: nothing is asked,
// and the new file, which TAMBEX wrote, is saved over without a question.
TEST_F(SaveOverReadFile, SaveAsANewFileAsksNothing) {
    ui::ScratchDir dir("file-losses");
    IcoFile file({32, 16}, "deep", {32, 32});
    const std::vector<uint8_t> before = ui::read_bytes(file.path());
    AppRunner& app = start({file.path()});
    // The selector starts in the file's own folder: the new file's whole name is typed.
    ui::save_as(app, 2, ui::dos_name(dir.path("NEW.ICO")));
    EXPECT_TRUE(ui::alert_buttons(app, 2).empty());
    ASSERT_EQ(dir.names(), std::vector<std::string>{"NEW.ICO"});
    key(ui::CTRL_S, K_CTRL);
    EXPECT_TRUE(ui::alert_buttons(app, 2).empty());
    EXPECT_EQ(ui::read_bytes(file.path()), before);
}

// An RCS icon source written with all of a collection's icons (its question
// answered Write) is read back as its first icon: the others are said to be
// left out on opening, and saving over the file asks before it loses them.
TEST(SaveOverRcsSource, TheIconsAfterTheFirstAreToldOfAndSavingOverAsks) {
    ui::ScratchDir dir("rcs-several");
    {
        AppRunner app;
        ASSERT_TRUE(app.start());
        ui::new_collection(app, 5);  // two icons
        ui::save_as(app, FMT_RCS, "BOTH.ICN");
        ASSERT_TRUE(ui::answer(app, 2, 0)) << "one icon, or all of them: all";
        ASSERT_TRUE(fs::exists(dir.path("BOTH.ICN")));
    }
    const std::vector<uint8_t> before = ui::read_bytes(dir.path("BOTH.ICN"));
    AppRunner app({dir.path("BOTH.ICN").string()});
    ASSERT_TRUE(app.start());
    ASSERT_EQ(ui::alert_buttons(app, 1).size(), 1u) << "told on opening";
    EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), "1 after the first (one icon is read)"));
    app.host.key(ui::RETURN);
    ASSERT_TRUE(app.idle());
    ASSERT_EQ(doc_win[0].icon_count, 1);

    app.host.key(ui::CTRL_S, K_CTRL);
    ASSERT_TRUE(app.idle());
    ASSERT_EQ(ui::alert_buttons(app, 2).size(), 2u) << "Save or Cancel";
    EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), "1 image(s) TAMBEX could not read"));
    app.host.key(ui::RETURN);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(ui::read_bytes(dir.path("BOTH.ICN")), before) << "Cancel, the default, writes nothing";
}

}  // namespace
