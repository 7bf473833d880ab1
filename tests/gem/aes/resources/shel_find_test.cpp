// shel_find: the program's name means its per-user folder; other names are
// looked for beside the program, in its share folder, then in the current one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "gem/dos/dos.h"
#include "gem/gem.h"

namespace fs = std::filesystem;

namespace {

// Runs shel_find against real files in a scratch tree holding bin, share/tambex and work. Setup
// makes bin the program's folder and work the current one, so a name can be put in any of the
// searched places. The tests create files with touch, ask through find, and compare by file
// identity where the spelling of the answer may differ.
class ShelFind : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(::testing::TempDir()) / "shel_find";
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        fs::create_directories(root / "share/tambex");
        fs::create_directories(root / "work");
        old_cwd = fs::current_path();
        fs::current_path(root / "work");
        dos_set_app_dir((root / "bin").string());
    }
    // The tree can only be removed cleanly once the process has left it, so the old current folder
    // comes back first. The program folder is global state that later tests in the same run would
    // otherwise inherit.
    void TearDown() override {
        fs::current_path(old_cwd);
        dos_set_app_dir(TAMBEX_BIN_DIR);
        fs::remove_all(root);
    }
    static void touch(const fs::path& p) { std::ofstream(p) << "x"; }
    // shel_find writes its answer over the name it is given, so the literal is first copied into a
    // buffer large enough for a full path.
    static std::string find(const char* name) {
        char buf[GEM_PATH_MAX];
        std::strcpy(buf, name);
        return shel_find(buf) ? std::string(buf) : std::string("(not found)");
    }
    static bool same_file(const std::string& a, const fs::path& b) { return fs::exists(a) && fs::equivalent(a, b); }
    fs::path root, old_cwd;
};

TEST_F(ShelFind, ProgramNameIsTheConfigFolder) {
    EXPECT_EQ(find("TAMBEX.APP"), dos_config_dir() + "/TAMBEX.APP");
    EXPECT_EQ(find("tambex.app"), dos_config_dir() + "/TAMBEX.APP");
}

TEST_F(ShelFind, SearchOrder) {
    EXPECT_EQ(find("X.RSC"), "(not found)");
    // Files are added from the last place searched to the first, and the earlier ones stay, so
    // each new file has to win over those already there.
    touch(root / "work/X.RSC");
    EXPECT_TRUE(same_file(find("X.RSC"), root / "work/X.RSC")) << find("X.RSC");
    touch(root / "share/tambex/X.RSC");
    EXPECT_TRUE(same_file(find("X.RSC"), root / "share/tambex/X.RSC")) << find("X.RSC");
    touch(root / "bin/X.RSC");
    EXPECT_TRUE(same_file(find("X.RSC"), root / "bin/X.RSC")) << find("X.RSC");
}

TEST_F(ShelFind, FullNameAndCase) {
    touch(root / "bin/tambex.rsc");
    const std::string found = find("TAMBEX.RSC");
    EXPECT_TRUE(same_file(found, root / "bin/tambex.rsc")) << found;
    EXPECT_EQ(found.front(), '/') << "a full name";
}

}  // namespace
