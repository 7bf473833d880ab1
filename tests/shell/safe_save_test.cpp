// Saving never destroys the file that is there: the new contents replace it only when complete.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gem/dos/dos.h"

namespace fs = std::filesystem;

namespace {

// Tries the safe-file calls on real files, in a folder made afresh for each test. dos_safe_open
// hands out a stream and fills a DosSafeFile; after writing, the test ends the operation with
// commit or discard through that record and never closes the stream itself. The target is then
// read back, and in most tests the folder's entries are counted to show that no temporary file
// stays behind.
class SafeWrite : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep test programs running side by side out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("tambex-safe-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }
    // The stream is a temporary, destroyed at the end of the statement, so the text is in the file
    // before the next line runs.
    static void write(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    // A file that cannot be opened reads as an empty string, just like an empty one.
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Counts this folder only: a subfolder is one entry, whatever it holds.
    int entries() const { return int(std::distance(fs::directory_iterator(dir), fs::directory_iterator())); }

    fs::path dir;
};

TEST_F(SafeWrite, CommitReplacesTheFileAndKeepsItsPermissions) {
    const std::string target = path("DESK.ICN");
    write(target, "old contents");
    ::chmod(target.c_str(), 0640);
    DosSafeFile sf;
    FILE* f = dos_safe_open(target.c_str(), sf);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(read(target), "old contents");  // untouched while the new file is written
    std::fputs("new", f);
    ASSERT_EQ(dos_safe_commit(sf), 0);
    EXPECT_EQ(read(target), "new");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // 0640 differs from the 0644 a new file gets under the common umask of 022, so permissions
    // that were not carried over would show here.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), 1) << "no temporary file is left";
}

TEST_F(SafeWrite, DiscardLeavesTheFileAsItWas) {
    const std::string target = path("desk.icn");
    write(target, "precious icons");
    DosSafeFile sf;
    FILE* f = dos_safe_open(target.c_str(), sf);
    ASSERT_NE(f, nullptr);
    std::fputs("half a fi", f);
    dos_safe_discard(sf);
    EXPECT_EQ(read(target), "precious icons");
    EXPECT_EQ(entries(), 1);
}

TEST_F(SafeWrite, AStreamErrorFailsTheCommitAndKeepsTheFile) {
    const std::string target = path("x.ico");
    write(target, "precious icons");
    DosSafeFile sf;
    FILE* f = dos_safe_open(target.c_str(), sf);
    ASSERT_NE(f, nullptr);
    std::fputs("garbage", f);
    std::fgetc(f);  // reading a write-only stream sets its error indicator
    ASSERT_TRUE(std::ferror(f));
    // A failed commit cleans up by itself: no discard follows, yet only the target is left in the
    // folder.
    EXPECT_EQ(dos_safe_commit(sf), -1);
    EXPECT_EQ(read(target), "precious icons");
    EXPECT_EQ(entries(), 1);
}

TEST_F(SafeWrite, NewFileGetsTheUsualPermissions) {
    // The umask belongs to the whole process, so it is set to a known value here and put back
    // below. With 022 a new file gets 0666 & ~022 = 0644.
    const mode_t mask = ::umask(022);
    const std::string target = path("new.icn");
    DosSafeFile sf;
    FILE* f = dos_safe_open(target.c_str(), sf);
    ASSERT_NE(f, nullptr);
    std::fputs("icons", f);
    // EXPECT, not ASSERT, so that the umask is restored even if the commit fails.
    EXPECT_EQ(dos_safe_commit(sf), 0);
    ::umask(mask);
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(read(target), "icons");
}

TEST_F(SafeWrite, WritingThroughALinkReplacesTheLinkedFile) {
    const std::string real = path("real.icn");
    const std::string link = path("link.icn");
    write(real, "old");
    fs::create_symlink(real, link);
    DosSafeFile sf;
    FILE* f = dos_safe_open(link.c_str(), sf);
    ASSERT_NE(f, nullptr);
    std::fputs("new", f);
    ASSERT_EQ(dos_safe_commit(sf), 0);
    // Replacing the name that was opened would turn the link into a plain file and leave real.icn
    // with its old contents.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read(real), "new");
}

// A link to a file not made yet gets the file where it points, and stays a
// link; links that lead round in a circle are refused and nothing is made.
TEST_F(SafeWrite, ALinkToNothingYetGetsItsFileAndALoopIsRefused) {
    fs::create_directories(dir / "sub");
    // A relative target counts from the folder the link is in, not from the current directory.
    fs::create_symlink("sub/made.icn", path("ahead.icn"));
    DosSafeFile sf;
    FILE* f = dos_safe_open(path("ahead.icn").c_str(), sf);
    ASSERT_NE(f, nullptr);
    std::fputs("new", f);
    ASSERT_EQ(dos_safe_commit(sf), 0);
    EXPECT_TRUE(fs::is_symlink(path("ahead.icn")));
    EXPECT_EQ(read(path("sub/made.icn")), "new");
    EXPECT_EQ(entries(), 2) << "the link and the folder, nothing else";

    fs::create_symlink("loop2.icn", path("loop1.icn"));
    fs::create_symlink("loop1.icn", path("loop2.icn"));
    // The record has been through a commit and is used again here. The count below is the two
    // entries from before plus the two links.
    EXPECT_EQ(dos_safe_open(path("loop1.icn").c_str(), sf), nullptr);
    EXPECT_EQ(entries(), 4);
}

TEST_F(SafeWrite, RefusesWhatCannotBeWritten) {
    DosSafeFile sf;
    EXPECT_EQ(dos_safe_open(path("no-such-folder/a.icn").c_str(), sf), nullptr);
    fs::create_directories(dir / "folder.icn");
    EXPECT_EQ(dos_safe_open(path("folder.icn").c_str(), sf), nullptr);
    // The superuser may write in spite of the permission bits. For others the refusal needs a
    // check of the file itself, since replacing a file by renaming asks only for write permission
    // on its folder.
    if (::geteuid() != 0) {
        const std::string ro = path("ro.icn");
        write(ro, "keep");
        ::chmod(ro.c_str(), 0444);
        EXPECT_EQ(dos_safe_open(ro.c_str(), sf), nullptr);
        EXPECT_EQ(read(ro), "keep");
    }
}

}  // namespace
