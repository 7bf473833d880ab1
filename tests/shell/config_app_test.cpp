// The configuration file: what each kind of line sets when read at start-up,
// the ten lines written, and a write that cannot happen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "gem/dos/dos.h"
#include "shell/config.h"
#include "base/display_settings.h"
#include "tests/support/config_home.h"

namespace fs = std::filesystem;

namespace {

using Ten = DisplaySettings;

// Compares raw bytes, so it relies on the structure having no padding between or after its 16-bit
// settings.
bool operator==(const Ten& a, const Ten& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// In the order edit colours, edit shades, window colour, window shade. The tests expect
// config_read() to leave these values when no line changes them, so they must change together with
// the program's defaults.
constexpr Ten DEFAULTS{{12, 0, 5, 13}, {7, 7, 2, 5}, 6, 4};

Ten now() { return display_settings_now(); }
void set(const Ten& t) { display_settings_set(t); }

// Gives failures a readable form: DEFAULTS becomes "12 0 5 13 / 7 7 2 5 / 6 4".
std::string show(const Ten& t) {
    std::string s;
    for (int16_t v : t.edit_colour) s += std::to_string(v) + " ";
    s += "/ ";
    for (int16_t v : t.edit_shade) s += std::to_string(v) + " ";
    return s + "/ " + std::to_string(t.window_colour) + " " + std::to_string(t.window_shade);
}

// The defaults with one setting changed.
Ten with(int16_t Ten::*field, int16_t v) {
    // The member pointer picks one of the two single window settings. It cannot name an array
    // element, so the edit settings have helpers of their own.
    Ten t = DEFAULTS;
    t.*field = v;
    return t;
}
Ten with_colour(int k, int16_t v) {
    Ten t = DEFAULTS;
    t.edit_colour[k] = v;
    return t;
}
Ten with_shade(int k, int16_t v) {
    Ten t = DEFAULTS;
    t.edit_shade[k] = v;
    return t;
}

}  // namespace

TEST(ConfigFile, LinesReadAtStart) {
    // Values are hexadecimal and cut to 16 bits: 123456 keeps 0x3456 and -1f is -31. Lines are
    // taken in parts of 78 characters, so after 78 x's the key begins a part of its own, while
    // after 70 only "TAMBEX.C" fits and the key is broken. The text with a leading zero byte needs
    // its explicit length, or it would end at that byte.
    const struct {
        const char* what;
        std::string text;
        Ten want;
    } cases[] = {
        {"keys without regard to case", "tambex.colour.window.0: a\n", with(&Ten::window_colour, 10)},
        {"no blank after the colon: the 5 is skipped", "TAMBEX.Colour.Edit.2:5\n", with_colour(2, 0)},
        {"an index outside 0 to 3", "TAMBEX.Shade.Edit.7: 0003\n", DEFAULTS},
        {"a huge index", "TAMBEX.Shade.Edit.99999999999999999999: 0003\n", DEFAULTS},
        {"blanks before the index", "TAMBEX.Colour.Edit.  3: 0001\n", with_colour(3, 1)},
        {"later lines win", "TAMBEX.Shade.Window.0: 0001\nTAMBEX.Shade.Window.0: 0002\n", with(&Ten::window_shade, 2)},
        {"no colon reads 0", "TAMBEX.Shade.Window.0 0003\n", with(&Ten::window_shade, 0)},
        {"a colon that ends the file", "TAMBEX.Shade.Edit.1:", with_shade(1, 0)},
        {"hex up to the first other character", "TAMBEX.Colour.Edit.0: 0Ffz9\n", with_colour(0, 255)},
        {"no 0x prefix", "TAMBEX.Colour.Edit.0: 0x1f\n", with_colour(0, 0)},
        {"a sign", "TAMBEX.Colour.Edit.1: -1f\n", with_colour(1, -31)},
        {"a 16-bit word", "TAMBEX.Colour.Edit.1: 123456\n", with_colour(1, 0x3456)},
        {"out of range as it is", "TAMBEX.Colour.Window.0: 0010\n", with(&Ten::window_colour, 16)},
        {"no line ending at the end", "TAMBEX.Shade.Edit.0: 0001", with_shade(0, 1)},
        {"a line longer than 78 characters is read in parts", std::string(78, 'x') + "TAMBEX.Colour.Window.0: 0003\n",
         with(&Ten::window_colour, 3)},
        {"a key cut by the part boundary is no key", std::string(70, 'x') + "TAMBEX.Colour.Window.0: 0003\n", DEFAULTS},
        {"bytes that are not text", std::string("\0TAMBEX.Shade.Window.0: 1\n\xff\xfe\x01:\x80\n", 31), DEFAULTS},
        {"unknown lines", "# TAMBEX\n\nTAMBEX.Colour.Door.0: 0001\n", DEFAULTS},
    };
    for (const auto& c : cases) {
        // A new home for each case, so no file is left over from the one before.
        ConfigHome home;
        home.write(c.text);
        set(Ten{{1, 1, 1, 1}, {1, 1, 1, 1}, 1, 1});  // the defaults come first
        config_read();
        // Compared as text, so a failure prints both sets of values.
        EXPECT_EQ(show(now()), show(c.want)) << c.what;
    }
}

TEST(ConfigFile, MissingFileLeavesTheDefaultsAndMakesNothing) {
    ConfigHome home;
    set(Ten{{1, 1, 1, 1}, {1, 1, 1, 1}, 1, 1});
    // The settings were all 1, so finding the defaults afterwards shows that reading sets them
    // even without a file.
    config_read();
    EXPECT_TRUE(now() == DEFAULTS) << show(now());
    EXPECT_FALSE(fs::exists(home.folder())) << "reading makes no folder";
}

TEST(ConfigFile, WritesTheTenLinesIntoANewFolder) {
    ConfigHome home;
    // Reading comes first: config_path is expected to be set after it, and the write then goes
    // there.
    config_read();
    EXPECT_EQ(std::string(config_path), home.file().string());
    ASSERT_EQ(config_write(), 0);
    EXPECT_EQ(home.read(), DEFAULT_CONFIG_FILE);
    // Nothing else is left beside it: the temporary file became the file.
    int entries = 0;
    for (const auto& e : fs::directory_iterator(home.folder())) ++entries, (void)e;
    EXPECT_EQ(entries, 1);
}

TEST(ConfigFile, WhatWasWrittenReadsBackTheSame) {
    ConfigHome home;
    // Takes in both ends of the 16-bit range and values beyond the defaults, which must come
    // through unchanged: -1 is written as ffff and must read back as -1.
    const Ten odd{{15, 0, -1, 0x7FFF}, {0, 7, 8, -32768}, 16, 3};
    home.write("TAMBEX.Colour.Door.0: 0001\nsomething else\n");
    config_read();
    set(odd);
    ASSERT_EQ(config_write(), 0);
    const std::string text = home.read();
    // Each of these lines has 27 characters with its line ending, so 54 covers the first two.
    EXPECT_EQ(text.substr(0, 54), "TAMBEX.Colour.Edit.0: 000f\nTAMBEX.Colour.Edit.1: 0000\n");
    EXPECT_NE(text.find("TAMBEX.Colour.Edit.2: ffff\nTAMBEX.Colour.Edit.3: 7fff\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Door"), std::string::npos) << "nothing else survives a write";
    // Clears the odd values from memory, so what is compared below can only come from the file.
    config_defaults();
    config_read();
    EXPECT_EQ(show(now()), show(odd));
}

TEST(ConfigFile, AFolderThatCannotBeMadeLeavesTheSettings) {
    ConfigHome home;
    // The temporary stream leaves a plain file under the folder's name, so no folder can be made
    // there.
    std::ofstream(home.folder()) << "a file where the folder should be";
    config_read();
    // Differs from the default 6, so the check below would notice a failed write that reset the
    // settings.
    window_colour = 2;
    EXPECT_EQ(config_write(), -1);
    EXPECT_EQ(window_colour, 2);
    EXPECT_EQ(home.read(), "(none)");
}

// Only a small plain file is read: a pipe or a device named as the file
// (which could keep the start waiting) and a file of more than a few KiB
// (not one this program wrote) leave the defaults.
TEST(ConfigFile, OnlyASmallPlainFileIsRead) {
    // 29 characters with the line ending. Padded to 4096 bytes the file is still read and gives 3;
    // one byte more and the default 6 stays.
    const std::string setting = "TAMBEX.Colour.Window.0: 0003\n";
    const struct {
        const char* what;
        std::string padding;  // empty lines after the setting in a plain file
        int kind;             // 0 a plain file, 1 a pipe, 2 a device
        int16_t window_colour;
    } cases[] = {
        {"4096 bytes", std::string(4096 - setting.size(), '\n'), 0, 3},
        {"4097 bytes", std::string(4097 - setting.size(), '\n'), 0, 6},
        {"a pipe", "", 1, 6},
        {"a device", "", 2, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigHome home;
        fs::create_directories(home.folder());
        if (c.kind == 0) home.write(setting + c.padding);
        if (c.kind == 1) {
            // Nobody writes to this pipe, so an ordinary open for reading would wait without end.
            ASSERT_EQ(::mkfifo(home.file().c_str(), 0600), 0);
        }
        // /dev/zero has no end, so config_read() must give up on it without reading to the end of
        // the file.
        if (c.kind == 2) fs::create_symlink("/dev/zero", home.file());
        config_read();
        EXPECT_EQ(now().window_colour, c.window_colour);
    }
}
