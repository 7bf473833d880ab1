// The DOS layer as the program meets it: names it writes, the files they reach.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "gem/dos/dos.h"

namespace fs = std::filesystem;

namespace {

// A scratch tree, made fresh for each test and entered as the working directory.
class DosTree : public ::testing::Test {
protected:
    void SetUp() override {
        old_cwd_ = fs::current_path();
        root_ = fs::temp_directory_path() / ("tambex-dos-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Icons" / "Sub");
        touch(root_ / "Icons" / "Desk.ICN");
        touch(root_ / "Icons" / "Sub" / "tiny.ico");
        fs::current_path(root_);
    }
    void TearDown() override {
        fs::current_path(old_cwd_);
        fs::remove_all(root_);
    }
    static void touch(const fs::path& p) { std::ofstream(p) << "x"; }
    std::string root() const { return root_.string(); }
    // root_ in DOS form: "C:\tmp\tambex-dos-123".
    std::string dos_root() const {
        std::string s = "C:";
        for (char c : root()) s += c == '/' ? '\\' : c;
        return s;
    }

    fs::path old_cwd_, root_;
};

}  // namespace

TEST(DosNames, MapToHostPaths) {
    const std::string d = dos_state_dir();
    const struct {
        const char* name;
        std::string host;
    } cases[] = {
        {"C:\\", "/"},
        {"C:\\etc\\passwd", "/etc/passwd"},
        {"c:\\ETC\\PASSWD", "/etc/passwd"},  // found without regard to case
        {"\\etc\\passwd", "/etc/passwd"},    // root of the current drive
        {"d:\\gemapp.log", d + "/gemapp.log"},
        {"D:\\Gemapp.log", d + "/Gemapp.log"},  // new file: kept as written
        {"icons/desk.icn", "icons/desk.icn"},   // host paths pass unchanged
        {"../x.ico", "../x.ico"},
        {"/home/ann/A File.ico", "/home/ann/A File.ico"},
        {"ICONS\\X.ICN", "ICONS/X.ICN"},  // relative DOS name
        {"A:\\X.ICN", ""},                // no such drive here
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(dos_host_path(c.name), c.host) << c.name;
}

TEST_F(DosTree, FindsComponentsWithoutRegardToCase) {
    EXPECT_EQ(dos_host_path((dos_root() + "\\ICONS\\DESK.ICN").c_str()), root() + "/Icons/Desk.ICN");
    EXPECT_EQ(dos_host_path((dos_root() + "\\icons\\SUB\\TINY.ICO").c_str()), root() + "/Icons/Sub/tiny.ico");
    EXPECT_EQ(dos_host_path("ICONS\\desk.icn"), "Icons/Desk.ICN");
    // A name that does not exist keeps its spelling from the first missing part on.
    EXPECT_EQ(dos_host_path("icons\\NEW\\A.ICN"), "Icons/NEW/A.ICN");
    // Host paths are not second-guessed.
    EXPECT_EQ(dos_host_path("icons/desk.icn"), "icons/desk.icn");

    FILE* f = dos_fopen("ICONS\\DESK.ICN", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fgetc(f), 'x');
    std::fclose(f);
    EXPECT_EQ(dos_fopen("ICONS\\MISSING.ICN", "rb"), nullptr);
}

TEST_F(DosTree, WritesRenamesAndRemovesThroughDosNames) {
    FILE* f = dos_fopen("ICONS\\NEW.ICO", "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_TRUE(fs::exists(root_ / "Icons" / "NEW.ICO"));
    EXPECT_EQ(dos_rename("icons\\new.ico", "ICONS\\OLD.ICO"), 0);
    EXPECT_TRUE(fs::exists(root_ / "Icons" / "OLD.ICO"));
    EXPECT_EQ(dos_remove("Icons\\old.ico"), 0);
    EXPECT_FALSE(fs::exists(root_ / "Icons" / "OLD.ICO"));
    EXPECT_NE(dos_remove("B:\\OLD.ICO"), 0);
}

TEST_F(DosTree, CurrentDirectoryInDosForm) {
    EXPECT_EQ(dos_gdrv(), 2);
    char buf[4096];
    ASSERT_EQ(dos_gdir(0, buf, sizeof buf), 0);
    EXPECT_EQ("C:\\" + std::string(buf), dos_root());
    ASSERT_EQ(dos_gdir(3, buf, sizeof buf), 0);
    EXPECT_EQ("C:\\" + std::string(buf), dos_root());
    char tiny[4];
    EXPECT_EQ(dos_gdir(0, tiny, sizeof tiny), -1);  // does not fit: not cut short
    EXPECT_EQ(dos_gdir(1, buf, sizeof buf), -1);    // A: does not exist

    fs::current_path("/");
    ASSERT_EQ(dos_gdir(0, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
}

// A host path given to the program (on its command line) becomes the whole
// DOS name the program keeps: from the working folder, through "..", "." and
// a folder that is a link; the file's own name as given. DOS names, and names
// whose folder does not exist, stay as they are.
TEST_F(DosTree, HostPathsBecomeWholeDosNames) {
    fs::create_directory_symlink(root_ / "Icons" / "Sub", root_ / "Linked");
    const std::string r = dos_root();
    const struct {
        std::string given, want;
    } cases[] = {
        {"Icons/Desk.ICN", r + "\\Icons\\Desk.ICN"},
        {"./Icons/../Icons/Sub/tiny.ico", r + "\\Icons\\Sub\\tiny.ico"},
        {root() + "/Icons/Desk.ICN", r + "\\Icons\\Desk.ICN"},
        {"Linked/tiny.ico", r + "\\Icons\\Sub\\tiny.ico"},
        {"new.ico", r + "\\new.ico"},
        {"C:\\ICONS\\DESK.ICN", "C:\\ICONS\\DESK.ICN"},
        {"ICONS\\DESK.ICN", "ICONS\\DESK.ICN"},
        {"no-such-folder/x.ico", "no-such-folder/x.ico"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dos_full_name(c.given.c_str()), c.want) << c.given;
        if (!c.given.empty() && fs::exists(c.given)) {
            EXPECT_TRUE(dos_same_file(dos_full_name(c.given.c_str()).c_str(), c.given.c_str())) << c.given;
        }
    }
    fs::current_path("/");
    EXPECT_EQ(dos_full_name("tmp"), "C:\\tmp");
}

TEST_F(DosTree, ListsFoldersAndFiles) {
    std::vector<DosDirEntry> list;
    ASSERT_TRUE(dos_list_dir(root() + "/Icons", list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Desk.ICN");
    EXPECT_FALSE(list[0].is_dir);
    EXPECT_EQ(list[1].name, "Sub");
    EXPECT_TRUE(list[1].is_dir);
    EXPECT_FALSE(dos_list_dir(root() + "/nowhere", list));
    EXPECT_TRUE(list.empty());
    // The reason comes back with the refusal.
    int error = 0;
    EXPECT_FALSE(dos_list_dir(root() + "/nowhere", list, &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(dos_list_dir(root() + "/Icons/Desk.ICN", list, &error));
    EXPECT_EQ(error, ENOTDIR);
}

// Only plain files open: a folder would read as nothing, and a pipe without a
// writer would keep the program waiting in the open.
TEST_F(DosTree, OpensPlainFilesOnly) {
    ASSERT_EQ(::mkfifo("pipe.icn", 0600), 0);
    const struct {
        const char* name;
        const char* mode;
        int error;
    } refused[] = {
        {"Icons", "rb", EISDIR},    {"Icons\\Sub", "r+", EISDIR},         {"pipe.icn", "rb", ENODEV},
        {"pipe.icn", "wb", ENODEV}, {"ICONS\\MISSING.ICN", "rb", ENOENT},
    };
    for (const auto& c : refused) {
        errno = 0;
        EXPECT_EQ(dos_fopen(c.name, c.mode), nullptr) << c.name << " " << c.mode;
        EXPECT_EQ(errno, c.error) << c.name << " " << c.mode;
    }
    // Modes keep their meaning: "wb" empties a file, "a+" adds at its end.
    FILE* f = dos_fopen("ICONS\\DESK.ICN", "a+");
    ASSERT_NE(f, nullptr);
    std::fputs("yz", f);
    std::fclose(f);
    std::ifstream in(root_ / "Icons" / "Desk.ICN");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "xyz");
    f = dos_fopen("ICONS\\DESK.ICN", "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(fs::file_size(root_ / "Icons" / "Desk.ICN"), 0u);
}

// Host names are UTF-8; the fonts show Latin-1. Each character keeps its bytes.
TEST(DosNames, ShowInTheFontsCharactersAndKeepTheirBytes) {
    const struct {
        const char* host;
        const char* shown;
    } cases[] = {
        {"desk.icn", "desk.icn"},
        {"caf\xC3\xA9 \xC3\x84rger.ico", "caf\xE9 \xC4rger.ico"},  // Latin-1 letters as themselves
        {"\xE2\x98\x83\xF0\x9F\x98\x80.icn", "??.icn"},            // beyond Latin-1: one stand-in each
        {"a\xFF\xC3.icn", "a??.icn"},                              // stray bytes, a cut sequence
        {"\xC0\xAF\xED\xA0\x80", "?????"},                         // overlong form, a surrogate
        {"tab\tbell\x07\xC2\x85", "tab?bell??"},                   // control characters
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dos_shown_name(c.host), c.shown) << c.host;
        std::string joined;
        for (const DosNameChar& ch : dos_name_chars(c.host)) joined += ch.bytes;
        EXPECT_EQ(joined, c.host);
        EXPECT_EQ(dos_name_chars(c.host).size(), std::string(c.shown).size());
    }
    EXPECT_EQ(dos_typed_char('a'), "a");
    EXPECT_EQ(dos_typed_char(0xE9), "\xC3\xA9");  // é typed in the font's code
    EXPECT_EQ(dos_typed_char(0x85), "");          // no printable character
    EXPECT_EQ(dos_typed_char('\r'), "");
}

TEST(DosMatch, WildcardsWithoutRegardToCase) {
    const struct {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"desk.icn", "*.IC?", true},
        {"DESK.ICO", "*.IC?", true},
        {"Tiny.Ico", "*.IC?", true},
        {"notes.txt", "*.IC?", false},
        {"desk.ic", "*.IC?", false},
        {"desk.icns", "*.IC?", false},
        {"a.icn.bak", "*.IC?", false},
        {"README", "*.*", true},
        {"x.y", "*", true},
        {"DESK.ICN", "DESK.ICN", true},
        {"desk1.icn", "DESK?.ICN", true},
        {"desk.icn", "D*K.*", true},
        {"", "*", true},
        {"a", "", false},
        // A comma separates patterns; a name matching any of them matches.
        {"gem.rsc", "*.IC?,*.RSC", true},
        {"desk.icn", "*.IC?,*.RSC", true},
        {"gem.rsh", "*.IC?,*.RSC", false},
        {"x.rsc", "*.IC?,", false},
        {"README", "*.IC?,*.*", true},
        {"a", ",a", true},
    };
    for (const auto& c : cases) EXPECT_EQ(dos_match(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

// The state folder is made when asked for; the configuration folder only
// when a file is about to be written into it.
TEST(DosPlaces, FollowXdgDirectories) {
    const std::string base = fs::temp_directory_path() / ("tambex-xdg-" + std::to_string(getpid()));
    fs::remove_all(base);
    const char* old_config = std::getenv("XDG_CONFIG_HOME");
    const char* old_state = std::getenv("XDG_STATE_HOME");
    const std::string keep_config = old_config ? old_config : "";
    const std::string keep_state = old_state ? old_state : "";

    setenv("XDG_CONFIG_HOME", (base + "/cfg").c_str(), 1);
    setenv("XDG_STATE_HOME", (base + "/state").c_str(), 1);
    EXPECT_EQ(dos_config_dir(), base + "/cfg/tambex");
    EXPECT_EQ(dos_state_dir(), base + "/state/tambex");
    EXPECT_FALSE(fs::exists(base + "/cfg/tambex"));
    EXPECT_TRUE(fs::is_directory(base + "/state/tambex"));
    EXPECT_EQ(dos_make_folder_of((dos_config_dir() + "/TAMBEX.CFG").c_str()), 0);
    EXPECT_TRUE(fs::is_directory(base + "/cfg/tambex"));
    // A file where a folder should be: nothing can be made.
    std::ofstream(base + "/cfg/tambex/plain") << "x";
    EXPECT_EQ(dos_make_folder_of((base + "/cfg/tambex/plain/TAMBEX.CFG").c_str()), -1);

    const std::string home = base + "/home";
    const char* old_home = std::getenv("HOME");
    const std::string keep_home = old_home ? old_home : "";
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    setenv("XDG_STATE_HOME", "relative/ignored", 1);
    EXPECT_EQ(dos_config_dir(), home + "/.config/tambex");
    EXPECT_EQ(dos_state_dir(), home + "/.local/state/tambex");
    EXPECT_TRUE(fs::is_directory(home + "/.local/state/tambex"));

    setenv("HOME", keep_home.c_str(), 1);
    if (old_config) setenv("XDG_CONFIG_HOME", keep_config.c_str(), 1);
    if (old_state) setenv("XDG_STATE_HOME", keep_state.c_str(), 1);
    else unsetenv("XDG_STATE_HOME");
    fs::remove_all(base);
}

TEST(DosPlaces, AppDirIsSettable) {
    const std::string old = dos_app_dir();
    EXPECT_FALSE(old.empty());
    dos_set_app_dir("/opt/tambex/bin");
    EXPECT_EQ(dos_app_dir(), "/opt/tambex/bin");
    dos_set_app_dir(old);
}
