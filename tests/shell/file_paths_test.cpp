// The file selector's starting path and the full name made from its answer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "tests/support/in_directory.h"
#include "gem/gem.h"
#include "shell/file_select.h"

namespace fs = std::filesystem;

namespace {

TEST(DefaultPath, RootOfDriveCHasNoBackslash) {
    InDirectory at("/");
    char path[GEM_PATH_MAX];
    // At the root the pattern follows the drive's colon directly; in other folders a backslash
    // separates them, as the next test shows.
    default_path(path, sizeof path, "*.IC?");
    EXPECT_STREQ(path, "C:*.IC?");
}

TEST(DefaultPath, FolderEndsInBackslashBeforeThePattern) {
    const fs::path dir = fs::temp_directory_path() / "tambex-ICONS";
    fs::create_directories(dir);
    InDirectory at(dir);
    char path[GEM_PATH_MAX];
    default_path(path, sizeof path, "*.IC?");
    // The path is read back from the system after the change of folder, because the temporary
    // folder may be reached through a symbolic link. With /tmp the result would be
    // C:\tmp\tambex-ICONS\*.IC?.
    std::string expected = "C:" + fs::current_path().string() + "\\*.IC?";
    for (char& c : expected)
        if (c == '/') c = '\\';
    EXPECT_EQ(std::string(path), expected);
}

TEST(JoinPath, NameReplacesThePattern) {
    struct Case {
        const char* path;
        const char* name;
        const char* full;
    };
    // The name replaces what follows the last backslash, or the colon when there is no backslash,
    // or the whole text when there is neither.
    const Case cases[] = {
        {"C:*.IC?", "DESK.ICN", "C:DESK.ICN"},
        {"C:\\home\\ann\\ICONS\\*.IC?", "desk.icn", "C:\\home\\ann\\ICONS\\desk.icn"},
        {"*.IC?", "DESK.ICN", "DESK.ICN"},
    };
    for (const Case& c : cases) {
        char path[GEM_PATH_MAX];
        std::snprintf(path, sizeof path, "%s", c.path);
        EXPECT_TRUE(join_path(path, sizeof path, c.name));
        EXPECT_STREQ(path, c.full);
    }
}

TEST(JoinPath, LongHostPathsAreKeptWhole) {
    // The folder part is 3 + 300 + 1 = 304 characters, so with the name the result is 504 and must
    // still fit GEM_PATH_MAX with its final NUL.
    const std::string dir = "C:\\" + std::string(300, 'd') + "\\";
    const std::string name(200, 'n');
    char path[GEM_PATH_MAX];
    std::snprintf(path, sizeof path, "%s*.IC?", dir.c_str());
    ASSERT_TRUE(join_path(path, sizeof path, name.c_str()));
    EXPECT_EQ(std::string(path), dir + name);

    // A name that does not fit is refused, never cut into another name.
    char small[16] = "C:\\ICONS\\*.IC?";
    // "C:\ICONS\" takes 9 characters and the name 12, so 22 bytes with the NUL would be needed and
    // 16 are there. On refusal the buffer must keep its old text.
    EXPECT_FALSE(join_path(small, sizeof small, "LONGNAME.ICN"));
    EXPECT_STREQ(small, "C:\\ICONS\\*.IC?");
}

}  // namespace
