// Saving under the names a user's folders hold: names as long as the file
// system takes, symbolic links (to a file that is there and to one still to
// be made), and UTF-8 names, which the title bar shows in the font's characters.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "gem/gem.h"
#include "tests/support/app_test.h"
#include "tests/support/screen_text.h"
#include "tests/support/ui.h"

namespace fs = std::filesystem;

namespace {

// Bytes no writer makes, standing for a user's file.
const std::vector<uint8_t> OLD = {'o', 'l', 'd', ' ', 'i', 'c', 'o', 'n', 's'};

bool is_ico(const std::vector<uint8_t>& b) { return b.size() > 6 && b[0] == 0 && b[1] == 0 && b[2] == 1 && b[3] == 0; }

class SaveNames : public AppTest {};

TEST_F(SaveNames, NamesUpToTheLongestTheFileSystemTakesAreSavedAndSavedAgain) {
    for (const size_t length : {size_t(245), size_t(255)}) {
        SCOPED_TRACE(length);
        ui::ScratchDir dir("longname");
        const std::string name = std::string(length - 4, 'n') + ".ICO";
        AppRunner& app = start();
        ui::new_collection(app, 3);
        ui::save_as(app, FMT_ICO, name);
        EXPECT_EQ(dir.names(), std::vector<std::string>{name}) << "the file and nothing else";
        EXPECT_TRUE(is_ico(ui::read_bytes(dir.path(name))));
        EXPECT_EQ(std::string(doc_win[0].path), ui::dos_name(dir.path(name)));

        ui::write_bytes(dir.path(name), OLD);
        app.host.key(ui::CTRL_S, K_CTRL);
        ASSERT_TRUE(app.idle());
        EXPECT_TRUE(is_ico(ui::read_bytes(dir.path(name)))) << "Save writes it again";
        EXPECT_EQ(dir.names(), std::vector<std::string>{name});
        stop();
    }
}

// The link stays a link; the file it names gets the icons, whether it was
// there or not, in this folder or in another.
TEST_F(SaveNames, SavingThroughALinkWritesWhereItPoints) {
    struct Case {
        const char* what;
        const char* points_to;  // relative to the link's folder
        const char* target;     // the file it reaches, from the scratch folder
        bool exists;
        std::vector<std::string> here, in_store;  // the folders' names afterwards
    };
    const Case cases[] = {
        {"to a file", "REAL.ICO", "REAL.ICO", true, {"HOP.ICO", "LINK.ICO", "REAL.ICO", "store"}, {}},
        {"dangling", "NEW.ICO", "NEW.ICO", false, {"HOP.ICO", "LINK.ICO", "NEW.ICO", "store"}, {}},
        {"dangling, into a folder",
         "store/NEW.ICO",
         "store/NEW.ICO",
         false,
         {"HOP.ICO", "LINK.ICO", "store"},
         {"NEW.ICO"}},
        {"to a link to a file", "HOP.ICO", "store/END.ICO", true, {"HOP.ICO", "LINK.ICO", "store"}, {"END.ICO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::ScratchDir dir("link");
        fs::create_directories(dir.path("store"));
        fs::create_symlink("store/END.ICO", dir.path("HOP.ICO"));
        if (c.exists) ui::write_bytes(dir.path(c.target), OLD);
        fs::create_symlink(c.points_to, dir.path("LINK.ICO"));

        AppRunner& app = start();
        ui::new_collection(app, 3);
        ui::save_as(app, FMT_ICO, "LINK.ICO");
        if (c.exists) {
            EXPECT_TRUE(ui::answer(app, 2, 0)) << "Replace";
        }
        EXPECT_TRUE(fs::is_symlink(dir.path("LINK.ICO"))) << "the link is kept";
        EXPECT_EQ(fs::read_symlink(dir.path("LINK.ICO")), fs::path(c.points_to));
        EXPECT_TRUE(is_ico(ui::read_bytes(dir.path(c.target)))) << "the icons are where the link points";
        EXPECT_EQ(dir.names(), c.here) << "nothing else is left here";
        std::vector<std::string> in_store;
        for (const auto& e : fs::directory_iterator(dir.path("store")))
            in_store.push_back(e.path().filename().string());
        EXPECT_EQ(in_store, c.in_store) << "nor in the other folder";
        stop();
    }
}

// "café ☃.ico": é is Latin-1, the snowman is not. Opened with a click in the
// selector, it is shown as "caf\xE9 ?.ico", and saved under its own bytes.
TEST_F(SaveNames, AUtf8NameIsShownInLatin1AndSavedUnderItsOwnName) {
    const std::string name = "caf\xC3\xA9 \xE2\x98\x83.ico";
    // A short folder, so that the whole path fits the title bar.
    const fs::path dir = fs::temp_directory_path() / ("t" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path old_cwd = fs::current_path();
    fs::current_path(dir);
    {
        AppRunner& app = start();
        ui::new_collection(app, 3);
        ui::save_as(app, FMT_ICO, "plain.ico");
        stop();
    }
    fs::rename(dir / "plain.ico", dir / name);

    AppRunner& app = start();
    app.host.key(ui::CTRL_O, K_CTRL);
    ASSERT_TRUE(app.idle());
    EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), "  caf\xE9 ?.ico"));
    const ui::Point row = ui::selector_row(0);  // the only entry below the folder's ".."
    const ui::Point file = {row.x, row.y + 16};
    app.host.double_click(file.x, file.y);
    ASSERT_TRUE(app.idle());
    ASSERT_TRUE(doc_win[0].in_use) << "the file opens";
    const std::string dos = ui::dos_name(dir / name);
    EXPECT_EQ(std::string(doc_win[0].path), dos) << "the document keeps the true name";
    // The title bar: the name first, in the font's characters, then its (short) folder.
    const std::string folder = dos.substr(0, dos.size() - name.size() - 1);
    EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), " caf\xE9 ?.ico - " + folder + " ")) << "the title bar";

    ui::write_bytes(dir / name, OLD);
    app.host.key(ui::CTRL_S, K_CTRL);
    ASSERT_TRUE(app.idle());
    EXPECT_TRUE(is_ico(ui::read_bytes(dir / name)));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{name});
    stop();
    fs::current_path(old_cwd);
    fs::remove_all(dir);
}

// A name typed into the file selector that no file here can have is refused
// whole with an alert, and the selector asks again; it is never cut to a
// shorter name (and another extension). The longest the host takes is saved.
TEST_F(SaveNames, ANameTooLongIsRefusedWithAnAlertNotCut) {
    struct Case {
        size_t stem;  // letters before ".ICO"
        bool saved;
    };
    for (const Case& c : {Case{251, true}, Case{252, false}, Case{400, false}}) {
        SCOPED_TRACE(c.stem);
        ui::ScratchDir dir("toolong");
        const std::string name = std::string(c.stem, 'A') + ".ICO";
        AppRunner& app = start();
        ui::new_collection(app, 3);
        ui::save_as(app, FMT_ICO, name);
        if (c.saved) {
            EXPECT_EQ(dir.names(), std::vector<std::string>{name});
            stop();
            continue;
        }
        ASSERT_EQ(ui::alert_buttons(app, 1).size(), 1u) << "the alert says why";
        ASSERT_TRUE(ui::answer(app, 1, 0));
        EXPECT_TRUE(dir.names().empty()) << "nothing is written";
        // The selector is back: Escape clears the line, the second leaves it.
        app.host.key(ui::ESCAPE);
        app.host.key(ui::ESCAPE);
        ASSERT_TRUE(app.idle());
        EXPECT_TRUE(dir.names().empty());
        EXPECT_EQ(std::string(doc_win[0].path), "");
        stop();
    }
}

}  // namespace
