// The File menu's commands as a person meets them: files named at start, Save as.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/in_directory.h"
#include "documents/doc_store.h"
#include "base/current_windows.h"
#include "tests/support/app_runner.h"
#include "tests/support/ui.h"

namespace fs = std::filesystem;

namespace {

constexpr uint16_t CTRL_A = 0x1E01;
constexpr uint16_t RETURN = 0x1C0D;

// Only builds the path; each test checks that the file exists and skips itself otherwise.
fs::path sample(const char* name) { return fs::path(TAMBEX_SAMPLES_DIR) / "desktop" / name; }

TEST(CommandLine, ANameThatCannotBeOpenedIsSkippedSilently) {
    const fs::path first = sample("gemxm_DESKHI.ICN"), third = sample("opengem_DESKLO.ICN");
    if (!fs::exists(first) || !fs::exists(third))
        GTEST_SKIP() << "sample desktop icon files not found under " TAMBEX_SAMPLES_DIR;
    // The bad name stands in the middle, so the test also shows that the names after it are still
    // opened.
    AppRunner app({first.string(), "/no/such/dir/NOFILE.ICN", third.string()});
    ASSERT_TRUE(app.start());
    ASSERT_FALSE(app.ended()) << "no alert waits for a button";
    ASSERT_TRUE(doc_win[0].in_use && doc_win[1].in_use);
    // The skipped name takes no slot: three names fill slots 0 and 1, and the third file lands in
    // slot 1.
    EXPECT_FALSE(doc_win[2].in_use);
    EXPECT_EQ(std::string(doc_win[0].path), ui::dos_name(first));
    EXPECT_EQ(std::string(doc_win[1].path), ui::dos_name(third));
    // The last file opened is the current one.
    EXPECT_EQ(cur_doc, 1);
}

TEST(SaveAsCommand, OkWithoutANameWritesNothingAndEndsTheCommand) {
    const fs::path file = sample("gemxm_DESKHI.ICN");
    if (!fs::exists(file)) GTEST_SKIP() << "sample desktop icon files not found under " TAMBEX_SAMPLES_DIR;
    const fs::path dir = fs::temp_directory_path() / ("tambex-saveas-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The empty folder is made current, so a file written under a relative name would land in it
    // and fail the is_empty() check.
    InDirectory at(dir);
    AppRunner app({file.string()});
    ASSERT_TRUE(app.start());
    ASSERT_EQ(cur_doc, 0);
    // Taken with the document already open, so the comparison at the end covers its window too.
    const std::vector<uint8_t> before = app.host.screen();

    app.host.key(CTRL_A, K_CTRL);
    app.host.key(RETURN);  // the format dialog's default button
    ASSERT_TRUE(app.idle());
    ASSERT_FALSE(app.host.screen() == before) << "the file selector is shown";
    app.host.key(0x011B);  // Escape clears the name offered
    app.host.key(RETURN);  // OK with the name line left empty
    ASSERT_TRUE(app.idle());
    // An exact match leaves no room for an alert or for a dialog still open.
    EXPECT_TRUE(app.host.screen() == before) << "the selector is gone and nothing else is shown";
    EXPECT_TRUE(fs::is_empty(dir));
    if (::testing::Test::HasFailure()) ADD_FAILURE() << "screen: " << app.screenshot("saveas_no_name");
    fs::remove_all(dir);
}

}  // namespace
