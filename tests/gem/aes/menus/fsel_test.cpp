// The file selector on real folders: what it lists, and choosing, entering
// folders, editing the directory line and cancelling with the pointer and keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gem/aes/fsel_list.h"
#include "gem/dos/dos.h"
#include "gem/gem.h"
#include "tests/support/program_thread.h"
#include "tests/support/screen_text.h"

namespace fs = std::filesystem;

namespace {

const std::string LONG_NAME = "a_really_long_icon_name_that_does_not_fit_in_one_row_of_the_list.icn";

// A folder of icon files, other files and two subfolders, made for each test.
class FselTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("tambex_fsel_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "alpha");
        fs::create_directories(root / "Zeta");
        for (const char* f : {"b.icn", "A.ICN", "c.Ico", "notes.txt", ".hidden.icn", "alpha/inner.icn"})
            touch(root / f);
        touch(root / LONG_NAME);
    }
    void TearDown() override { fs::remove_all(root); }

    static void touch(const fs::path& p) { std::ofstream(p).put('x'); }

    // The DOS form of a host folder: C: is the host's root.
    static std::string dos(const fs::path& p) {
        std::string s = "C:" + p.string();
        std::replace(s.begin(), s.end(), '/', '\\');
        return s;
    }

    // Ten thousand icon files in a folder of their own.
    fs::path make_big() {
        const fs::path big = root / "big";
        fs::create_directories(big);
        char name[32];
        for (int i = 9999; i >= 0; --i) {
            std::snprintf(name, sizeof name, "f%05d.icn", i);
            touch(big / name);
        }
        return big;
    }

    static std::vector<std::string> names(const std::vector<aes::fsel::Entry>& list) {
        std::vector<std::string> out;
        for (const auto& e : list) out.push_back(e.name);
        return out;
    }

    fs::path root;
};

TEST_F(FselTest, ListsFoldersFirstThenMatchingFilesByName) {
    const auto list = aes::fsel::list_folder(aes::fsel::split_spec(dos(root) + "\\*.IC?"));
    const std::vector<std::string> want = {"..", "alpha", "Zeta", "A.ICN", LONG_NAME, "b.icn", "c.Ico"};
    EXPECT_EQ(names(list), want);
    EXPECT_TRUE(list[1].is_dir);
    EXPECT_FALSE(list[3].is_dir);
}

TEST_F(FselTest, SpecificationsSplitIntoFolderAndPattern) {
    struct Case {
        const char* dir_line;
        const char* folder;
        const char* pattern;
    } cases[] = {
        {"C:\\ICONS\\*.IC?", "C:\\ICONS\\", "*.IC?"},
        {"C:*.IC?", "C:\\", "*.IC?"},  // the drive alone is its root
        {"C:\\ICONS\\", "C:\\ICONS\\", "*.*"},
    };
    for (const Case& c : cases) {
        const auto s = aes::fsel::split_spec(c.dir_line);
        EXPECT_EQ(s.folder, c.folder) << c.dir_line;
        EXPECT_EQ(s.pattern, c.pattern) << c.dir_line;
    }
    const auto up = aes::fsel::enter(aes::fsel::split_spec("C:\\a\\b\\*.X"), "..");
    EXPECT_EQ(up.text(), "C:\\a\\*.X");
    EXPECT_EQ(aes::fsel::enter(aes::fsel::split_spec("C:\\*.X"), "..").text(), "C:\\*.X");
}

TEST_F(FselTest, FolderThatCannotBeReadListsEmpty) {
    for (const std::string& dir_line : {dos(root) + "\\missing\\*.*", dos(root) + "\\b.icn\\*.*"})
        EXPECT_EQ(names(aes::fsel::list_folder(aes::fsel::split_spec(dir_line))), std::vector<std::string>{".."});
    EXPECT_TRUE(aes::fsel::list_folder(aes::fsel::split_spec("Q:\\*.*")).empty());  // no such drive
    if (geteuid() != 0) {  // permissions do not stop the superuser
        fs::permissions(root / "alpha", fs::perms::none);
        EXPECT_EQ(names(aes::fsel::list_folder(aes::fsel::split_spec(dos(root) + "\\alpha\\*.*"))),
                  std::vector<std::string>{".."});
        fs::permissions(root / "alpha", fs::perms::owner_all);
    }
}

TEST_F(FselTest, TenThousandFilesListSorted) {
    const fs::path big = make_big();
    const auto list = aes::fsel::list_folder(aes::fsel::split_spec(dos(big) + "\\*.ICN"));
    ASSERT_EQ(list.size(), 10001u);
    EXPECT_EQ(list[1].name, "f00000.icn");
    EXPECT_EQ(list[10000].name, "f09999.icn");
    EXPECT_TRUE(
        std::is_sorted(list.begin() + 1, list.end(), [](const auto& a, const auto& b) { return a.name < b.name; }));
}

// The selector run by a program, driven at screen positions.
class FselDialogTest : public FselTest {
protected:
    struct Result {
        int16_t ret = -1, button = -1;
        std::string path, sel;
    };

    // Starts a program that opens the selector on dir_line when it gets a key.
    void open(const std::string& dir_line) {
        ASSERT_TRUE(prog.start([this, dir_line] {
            int16_t d = 0;
            int16_t msg[8];
            evnt_multi(MU_KEYBD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, msg, 0, 0, &d, &d, &d, &d, &d, &d);
            std::vector<char> path(GEM_PATH_MAX, '\0'), sel(GEM_NAME_MAX, '\0');
            dir_line.copy(path.data(), GEM_PATH_MAX - 1);
            result.ret = fsel_input(path.data(), sel.data(), &result.button);
            result.path = path.data();
            result.sel = sel.data();
            // Waiting on, as a program does, shows the screen as it now is.
            evnt_multi(MU_TIMER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, msg, 1, 0, &d, &d, &d, &d, &d, &d);
        }));
        before = prog.host.screen();
        prog.host.key(' ');
        ASSERT_TRUE(prog.idle());
        locate();
    }

    // The dialog is where the screen changed; its box lies inside the 3-pixel outline.
    void locate() {
        const std::vector<uint8_t> now = prog.host.screen();
        int x0 = SCREEN_W, y0 = SCREEN_H, x1 = -1, y1 = -1;
        for (int y = 0; y < SCREEN_H; ++y)
            for (int x = 0; x < SCREEN_W; ++x)
                if (now[size_t(y) * SCREEN_W + size_t(x)] != before[size_t(y) * SCREEN_W + size_t(x)]) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        ASSERT_GE(x1, 0) << "no dialog on the screen";
        dx = x0 + 3;
        dy = y0 + 3;
    }

    // Places in the dialog.
    int row_x() const { return dx + 16 + 40; }
    int row_y(int row) const { return dy + 100 + 2 + row * 16 + 8; }
    void click(int x, int y) {
        prog.host.click(x, y);
        ASSERT_TRUE(prog.idle());
    }
    void double_click(int x, int y) {
        prog.host.double_click(x, y);
        ASSERT_TRUE(prog.idle());
    }
    void click_row(int row) { click(row_x(), row_y(row)); }
    void ok() { click(dx + 47 * 8 + 48, dy + 190); }
    void cancel() { click(dx + 47 * 8 + 48, dy + 234); }
    void type(const std::string& s) {
        for (char c : s) prog.host.key(uint16_t(uint8_t(c)));
        ASSERT_TRUE(prog.idle());
    }

    // The list's rows and the selection line, as the screen shows them.
    GRECT row_area(int row) const { return GRECT{int16_t(dx + 16), int16_t(dy + 102 + row * 16), 40 * 8, 16}; }
    GRECT list_area() const { return GRECT{int16_t(dx + 16), int16_t(dy + 100), 40 * 8, 164}; }
    GRECT dir_line() const { return GRECT{int16_t(dx + 13 * 8), int16_t(dy + 38), 48 * 8, 20}; }
    GRECT sel_line() const { return GRECT{int16_t(dx + 13 * 8), int16_t(dy + 66), 30 * 8, 20}; }
    bool shows(const GRECT& area, const std::string& text) const {
        return screen_text::shows(prog.host.screen(), area, text);
    }

    // The alert on the screen, with its lines, answered with Return (its OK).
    void answer_alert(const std::vector<std::string>& lines) {
        const std::vector<uint8_t> px = prog.host.screen();
        for (const std::string& line : lines) EXPECT_TRUE(screen_text::shows_anywhere(px, line)) << line;
        prog.host.key(0x1C0D);
        ASSERT_TRUE(prog.idle());
    }

    Result finish() {
        EXPECT_TRUE(prog.finish()) << "the selector is still open";
        return result;
    }

    Result result;
    std::vector<uint8_t> before;
    int dx = 0, dy = 0;
    ProgramThread prog;  // last: ends the program before what it writes to goes
};

TEST_F(FselDialogTest, ClickOnFileThenOkGivesItsFullName) {
    const std::string dir_line = dos(root) + "\\*.IC?";
    open(dir_line);
    click_row(5);  // .., alpha, Zeta, A.ICN, the long name, b.icn
    ok();
    const Result r = finish();
    EXPECT_EQ(r.ret, 1);
    EXPECT_EQ(r.button, 1);
    EXPECT_EQ(r.path, dir_line);
    EXPECT_EQ(r.sel, "b.icn");
    EXPECT_TRUE(fs::exists(dos_host_path((dos(root) + "\\" + r.sel).c_str())));
    EXPECT_EQ(prog.host.screen(), before);  // the screen under the dialog is back
}

TEST_F(FselDialogTest, LongNameCanBeChosen) {
    open(dos(root) + "\\*.IC?");
    click_row(4);
    ok();
    EXPECT_EQ(finish().sel, LONG_NAME);
}

TEST_F(FselDialogTest, DoubleClickEntersFolderAndChoosesFile) {
    open(dos(root) + "\\*.IC?");
    double_click(row_x(), row_y(1));  // alpha
    double_click(row_x(), row_y(1));  // .., inner.icn
    const Result r = finish();
    EXPECT_EQ(r.button, 1);
    EXPECT_EQ(r.path, dos(root) + "\\alpha\\*.IC?");
    EXPECT_EQ(r.sel, "inner.icn");
}

TEST_F(FselDialogTest, ParentEntryGoesUp) {
    open(dos(root) + "\\alpha\\*.IC?");
    click_row(0);  // ..
    click_row(5);
    ok();
    const Result r = finish();
    EXPECT_EQ(r.path, dos(root) + "\\*.IC?");
    EXPECT_EQ(r.sel, "b.icn");
}

TEST_F(FselDialogTest, EditedDirectoryLineIsReadOnReturn) {
    open(dos(root) + "\\*.IC?");
    click(dx + 13 * 8 + 20, dy + 48);  // the directory line
    prog.host.key(0x011B);             // Escape clears it
    type(dos(root) + "\\alpha\\*.*");
    prog.host.key(0x1C0D);  // Return reads the folder and stays open
    ASSERT_TRUE(prog.idle());
    EXPECT_FALSE(prog.host.ended());
    click_row(1);
    ok();
    const Result r = finish();
    EXPECT_EQ(r.button, 1);
    EXPECT_EQ(r.path, dos(root) + "\\alpha\\*.*");
    EXPECT_EQ(r.sel, "inner.icn");
}

TEST_F(FselDialogTest, CancelGivesButtonZero) {
    open(dos(root) + "\\*.IC?");
    click_row(3);
    cancel();
    const Result r = finish();
    EXPECT_EQ(r.button, 0);
    EXPECT_EQ(prog.host.screen(), before);
}

TEST_F(FselDialogTest, EscapeClearsTheLineAndOnAnEmptyLineCancels) {
    open(dos(root) + "\\*.IC?");
    type("typed.icn");
    prog.host.key(0x011B);
    ASSERT_TRUE(prog.idle());
    EXPECT_FALSE(prog.host.ended()) << "the first Escape only clears the line";
    EXPECT_FALSE(shows(sel_line(), "typed"));
    prog.host.key(0x011B);
    const Result r = finish();
    EXPECT_EQ(r.button, 0);
    EXPECT_EQ(r.sel, "");
    EXPECT_EQ(prog.host.screen(), before);
}

// Host names are UTF-8: the list, the lines and the result. Latin-1 letters
// show as the font's own, other characters and stray bytes as '?'; the name
// handed back is the name on the disk, also after editing it.
TEST_F(FselDialogTest, HostNamesShowInTheFontsCharactersAndComeBackAsTheyAre) {
    const std::string folder = "\xC3\x84rger";                    // "Ärger"
    const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC.icn";  // two CJK characters
    fs::create_directories(root / folder);
    for (const std::string& f : {std::string("bad\xFF.icn"), std::string("caf\xC3\xA9.icn"), japanese})
        touch(root / folder / f);
    open(dos(root) + "\\*.IC?");
    EXPECT_TRUE(shows(row_area(3), "> \xC4rger"));
    click_row(3);
    EXPECT_TRUE(shows(dir_line(), "\xC4rger\\*.IC?"));
    EXPECT_TRUE(shows(row_area(1), "  bad?.icn"));
    EXPECT_TRUE(shows(row_area(2), "  caf\xE9.icn"));
    EXPECT_TRUE(shows(row_area(3), "  ??.icn"));

    click_row(2);
    EXPECT_TRUE(shows(sel_line(), "caf\xE9.icn_"));
    click_row(3);
    for (int i = 0; i < 3; ++i) prog.host.key(0x0E08);  // Backspace takes "icn"
    type("\xE9");                                       // typed in the font's code
    EXPECT_TRUE(shows(sel_line(), "??.\xE9_"));
    ok();
    const Result r = finish();
    EXPECT_EQ(r.button, 1);
    EXPECT_EQ(r.path, dos(root) + "\\" + folder + "\\*.IC?");
    EXPECT_EQ(r.sel, "\xE6\x97\xA5\xE6\x9C\xAC.\xC3\xA9");
}

// A folder that cannot be listed: an alert says why; then the list holds only
// the way back up, and the selector stays open.
class FselUnreadable : public FselDialogTest {
protected:
    void expect_alert_then_parent_only(const std::string& reason) {
        answer_alert({"This folder cannot be read:", reason});
        EXPECT_FALSE(prog.host.ended());
        const std::vector<uint8_t> px = prog.host.screen();
        EXPECT_TRUE(screen_text::shows(px, row_area(0), "> .."));
        const GRECT rest = row_area(1);
        EXPECT_EQ(prog.count(rest.g_x + 2, rest.g_y, rest.g_w - 4, 9 * 16, BLACK), 0) << "nothing else is listed";
        cancel();
        EXPECT_EQ(finish().button, 0);
    }
};

TEST_F(FselUnreadable, NoPermission) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    fs::permissions(root / "alpha", fs::perms::none);
    open(dos(root) + "\\*.IC?");
    click_row(1);
    expect_alert_then_parent_only("you have no permission to");
    fs::permissions(root / "alpha", fs::perms::owner_all);
}

TEST_F(FselUnreadable, NoSuchFolder) {
    open(dos(root) + "\\missing\\*.*");
    expect_alert_then_parent_only("there is no folder of");
}

TEST_F(FselUnreadable, AFileTypedAsAFolder) {
    open(dos(root) + "\\*.IC?");
    click(dx + 13 * 8 + 20, dy + 48);  // the directory line
    prog.host.key(0x011B);
    type(dos(root) + "\\b.icn\\*.*");
    prog.host.key(0x1C0D);
    ASSERT_TRUE(prog.idle());
    expect_alert_then_parent_only("a part of its path is a file,");
}

TEST_F(FselUnreadable, NoSuchDrive) {
    open("Q:\\*.*");
    answer_alert({"This folder cannot be read:", "there is no such drive."});
    EXPECT_FALSE(prog.host.ended());
    const GRECT list = list_area();
    EXPECT_EQ(prog.count(list.g_x + 2, list.g_y + 2, list.g_w - 4, list.g_h - 4, BLACK), 0)
        << "a drive's root has no way up";
    cancel();
    EXPECT_EQ(finish().button, 0);
}

TEST_F(FselDialogTest, ArrowsScrollTenThousandFilesByLine) {
    open(dos(make_big()) + "\\*.ICN");
    // Down arrow twice: the top row then shows the third entry (after .. and f00000.icn).
    click(dx + 42 * 8 + 10, dy + 100 + 164 - 10);
    click(dx + 42 * 8 + 10, dy + 100 + 164 - 10);
    click_row(0);
    ok();
    EXPECT_EQ(finish().sel, "f00001.icn");
}

TEST_F(FselDialogTest, TheWheelScrollsTheListThreeRowsANotchAndStopsAtTheTop) {
    open(dos(make_big()) + "\\*.ICN");
    const int x = row_x(), y = row_y(4);
    // Two notches towards the user: six rows down, the top row the seventh
    // entry (after .. and f00000.icn to f00004.icn).
    prog.host.wheel(x, y, 2);
    ASSERT_TRUE(prog.idle());
    EXPECT_TRUE(shows(row_area(0), "f00005.icn"));
    // One back: three rows up.
    prog.host.wheel(x, y, -1);
    ASSERT_TRUE(prog.idle());
    EXPECT_TRUE(shows(row_area(0), "f00002.icn"));
    // Further back than the top: the list stops there.
    prog.host.wheel(x, y, -5);
    ASSERT_TRUE(prog.idle());
    EXPECT_TRUE(shows(row_area(1), "f00000.icn"));
    prog.host.wheel(x, y, 1);
    ASSERT_TRUE(prog.idle());
    click_row(0);
    ok();
    EXPECT_EQ(finish().sel, "f00002.icn") << "the row clicked is the one shown";
}

TEST_F(FselDialogTest, SliderDraggedToTheEndShowsTheLastFiles) {
    open(dos(make_big()) + "\\*.ICN");
    const int slider_x = dx + 42 * 8 + 10, slider_top = dy + 120 + 4;
    prog.host.drag(slider_x, slider_top, slider_x, dy + 400);
    ASSERT_TRUE(prog.idle());
    click_row(9);
    ok();
    EXPECT_EQ(finish().sel, "f09999.icn");
}

}  // namespace
