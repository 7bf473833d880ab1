// Open with a name that names no file the program can read: an alert says
// why, the selector comes back, and Escape on its empty line ends the command.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "tests/support/app_test.h"
#include "tests/support/screen_text.h"
#include "tests/support/ui.h"

namespace {

class OpenRefusals : public AppTest {};

TEST_F(OpenRefusals, TheAlertSaysWhyAndTheSelectorComesBack) {
    struct Case {
        const char* typed;
        const char* first_line;
        const char* second_line;
        bool as_user;  // the superuser may read anything
    };
    const Case cases[] = {
        {"no-such.icn", "This file cannot be opened:", "there is no file of that name.", false},
        {"SUB", "This is a folder, not a file.", "Click it in the list to look", false},
        {"PIPE.ICN", "This file cannot be opened.", nullptr, false},  // opening it would wait for a writer
        {"LOCKED.ICN", "This file cannot be opened:", "you have no permission to", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.as_user && ::geteuid() == 0) continue;
        ui::ScratchDir dir("openrefused");
        std::filesystem::create_directories(dir.path("SUB"));
        ASSERT_EQ(::mkfifo(dir.path("PIPE.ICN").c_str(), 0600), 0);
        ui::write_bytes(dir.path("LOCKED.ICN"), {1, 2, 3});
        ::chmod(dir.path("LOCKED.ICN").c_str(), 0);

        AppRunner& app = start();
        const std::vector<uint8_t> before = app.host.screen();
        app.host.key(ui::CTRL_O, K_CTRL);
        ui::type(app, c.typed);
        app.host.key(ui::RETURN);
        ASSERT_TRUE(app.idle());
        const std::vector<uint8_t> alert = app.host.screen();
        EXPECT_TRUE(screen_text::shows_anywhere(alert, c.first_line));
        if (c.second_line) {
            EXPECT_TRUE(screen_text::shows_anywhere(alert, c.second_line));
        }
        EXPECT_FALSE(screen_text::shows_anywhere(alert, "Open")) << "the selector is gone meanwhile";

        app.host.key(ui::RETURN);  // OK
        ASSERT_TRUE(app.idle());
        EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), "Open")) << "the selector is back";
        app.host.key(ui::ESCAPE);  // its line is empty: Cancel
        ASSERT_TRUE(app.idle());
        EXPECT_TRUE(app.host.screen() == before) << "the command is over";
        EXPECT_FALSE(doc_win[0].in_use);
        stop();
    }
}

}  // namespace
