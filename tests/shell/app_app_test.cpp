// The whole program on the headless host: start, the menus, the about box, quitting.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/in_directory.h"
#include "documents/doc_store.h"
#include "gem/gem.h"
#include "base/gem_handles.h"
#include "base/desktop.h"
#include "base/current_windows.h"
#include "tambex_rsc.h"
#include "base/assert_fail.h"
#include "gem/dos/dos.h"
#include "gem/host/headless.h"
#include "shell/app.h"
#include "tests/support/app_runner.h"
#include "tests/support/rsc_files.h"
#include "tests/support/screen_text.h"
#include "tests/support/ui.h"

namespace fs = std::filesystem;

namespace {

// Key words as GEM delivers them: the scan code in the high byte, the character in the low one.
// 0x1011 is scan code 0x10 with control character 0x11.
constexpr uint16_t CTRL_Q = 0x1011;
constexpr uint16_t CTRL_O = 0x180F;
constexpr uint16_t RETURN = 0x1C0D;

struct Point {
    int x, y;
};

// The middle of an object of the menu bar, where a person would point.
Point menu_point(int16_t obj) {
    // An object's ob_x and ob_y count from its parent, so objc_offset has to add up the chain to
    // get the place on the screen.
    int16_t x = 0, y = 0;
    objc_offset(menu_tree, obj, &x, &y);
    return {x + menu_tree[obj].ob_width / 2, y + menu_tree[obj].ob_height / 2};
}

// Drops the menu of title and clicks its item, as a person would.
void choose(AppRunner& app, int16_t title, int16_t item) {
    // Moving onto the title is enough to drop a GEM menu, so there is no click here. The program
    // gets its turn through idle() before the item is clicked. A fatal assertion in this helper
    // leaves only the helper; the calling test goes on.
    const Point t = menu_point(title);
    app.host.move(t.x, t.y);
    ASSERT_TRUE(app.idle());
    const Point i = menu_point(item);
    app.host.click(i.x, i.y);
    ASSERT_TRUE(app.idle());
}

// Masks one bit, so other state bits of the item, such as a check mark, do not matter.
bool disabled(int16_t item) { return (menu_tree[item].ob_state & DISABLED) != 0; }

// The outer rectangle, with title bar and borders; the work area inside it would be WF_WORKXYWH.
GRECT window_rect(int16_t handle) {
    GRECT r{};
    wind_get(handle, WF_CURRXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    return r;
}

// Returns at most n regular files, and fewer or none when the folder does not hold them, so each
// caller checks the size and skips its test.
std::vector<std::string> desktop_samples(size_t n) {
    const fs::path dir = fs::path(TAMBEX_SAMPLES_DIR) / "desktop";
    std::vector<std::string> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& e : fs::directory_iterator(dir))
        if (files.size() < n && e.is_regular_file()) files.push_back(e.path().string());
    // A directory iterator promises no order; sorting fixes which of the chosen files is opened
    // first.
    std::sort(files.begin(), files.end());
    return files;
}

// Call shot_on_failure() after the checks, while the runner is still alive. A fatal assertion in
// the test body returns before reaching it, so the picture comes from failed EXPECT checks and
// from helpers that gave up.
class Screenshot : public ::testing::Test {
protected:
    // A failing screen test leaves the screen behind as a PNG.
    void shot_on_failure(const AppRunner& app) {
        if (HasFailure())
            ADD_FAILURE() << "screen: "
                          << app.screenshot(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
};

using App = Screenshot;

TEST_F(App, StartsWithoutFilesWithDocumentAndEditorItemsDisabled) {
    AppRunner app;
    ASSERT_TRUE(app.start());
    ASSERT_FALSE(app.ended());
    // -1 means that no window of that kind is current. The menu checks below follow from it.
    EXPECT_EQ(cur_doc, -1);
    EXPECT_EQ(cur_edit, -1);
    for (int16_t item : {SAVE, SAVE_AS, COPY, PASTE, CUT}) EXPECT_TRUE(disabled(item)) << item;
    // These are object indexes in menu_tree, used directly like the named items.
    for (int16_t item : {33, 34, 36, 37, 39, 40, 41, 42, 44, 47, 48, 49, 50, 51, 52})
        EXPECT_TRUE(disabled(int16_t(item))) << item;
    // The commands that need no document stay enabled.
    for (int16_t item : {QUIT, OPEN, NEW, PREFS, TILE, CASCADE}) EXPECT_FALSE(disabled(item)) << item;
    EXPECT_EQ(app.host.pointer_shape(), ARROW);
    shot_on_failure(app);
}

TEST_F(App, AboutBoxOpensFromTheDeskMenuAndItsButtonClosesIt) {
    AppRunner app;
    ASSERT_TRUE(app.start());
    const std::vector<uint8_t> before = app.host.screen();

    choose(app, T_DESK, ABOUT_ITEM);
    OBJECT* about = nullptr;
    // The program runs inside the test process, so this is the very tree it draws from, including
    // the position it wrote when centring the box.
    rsrc_gaddr(R_TREE, ABOUT_TREE, &about);
    ASSERT_NE(about, nullptr);
    // The root object has no parent, so its ob_x and ob_y are already screen coordinates.
    const GRECT box = {about[0].ob_x, about[0].ob_y, about[0].ob_width, about[0].ob_height};
    const std::vector<uint8_t> shown = app.host.screen();
    // The screen copy holds one byte for each pixel in rows of 640: pixel (10, 2) is at 2 * 640 +
    // 10 = 1290.
    int changed = 0;
    for (int y = box.g_y; y < box.g_y + box.g_h; ++y)
        for (int x = box.g_x; x < box.g_x + box.g_w; ++x)
            if (shown[size_t(y) * 640 + size_t(x)] != before[size_t(y) * 640 + size_t(x)]) ++changed;
    // Pixels that have the same colour before and after do not count, so a quarter is asked for
    // and not the whole box. A box of 200 by 100 needs more than 5000 changed pixels.
    EXPECT_GT(changed, box.g_w * box.g_h / 4) << "the about box is drawn where it was centred";

    // Object 1 is the button that closes the box. Its offset is again summed up from the root.
    int16_t bx = 0, by = 0;
    objc_offset(about, 1, &bx, &by);
    app.host.click(bx + about[1].ob_width / 2, by + about[1].ob_height / 2);
    ASSERT_TRUE(app.idle());
    EXPECT_FALSE(app.ended());
    EXPECT_TRUE(app.host.screen() == before) << "the desktop is back as it was";
    // The tree stays in memory after the box closes; a SELECTED bit left behind would show the
    // button pressed at the next opening.
    EXPECT_EQ(about[1].ob_state & SELECTED, 0);
    EXPECT_EQ(app.host.pointer_shape(), THIN_CROSS) << "the working pointer after a menu command";
    shot_on_failure(app);
}

TEST_F(App, CtrlQQuitsWithStatusZero) {
    AppRunner app;
    ASSERT_TRUE(app.start());
    app.host.key(CTRL_Q, K_CTRL);
    // idle() has to report success also when the program ends during it, so the end itself is
    // checked apart, through ended().
    ASSERT_TRUE(app.idle());
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(app.exit_status(), 0);
}

TEST_F(App, HostCloseButtonQuitsLikeFileQuit) {
    AppRunner app;
    ASSERT_TRUE(app.start());
    app.host.quit();
    ASSERT_TRUE(app.idle());
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(app.exit_status(), 0);
}

TEST_F(App, OtherControlKeysAreIgnored) {
    AppRunner app;
    ASSERT_TRUE(app.start());
    const std::vector<uint8_t> before = app.host.screen();
    // All three keys are queued before the single idle(), so the program meets them one after
    // another. An unchanged screen then shows that none of them left an alert or a dialog open.
    app.host.key(0x1F13, K_CTRL);  // Ctrl+S without a document
    app.host.key(0x1E01, K_CTRL);  // Ctrl+A without a document
    app.host.key(0x2207, K_CTRL);  // Ctrl+G: no shortcut
    ASSERT_TRUE(app.idle());
    EXPECT_FALSE(app.ended());
    EXPECT_TRUE(app.host.screen() == before);
    shot_on_failure(app);
}

// The program started on this thread, then stopped by a failed consistency
// check inside the lock, as loading holds it.
[[noreturn]] void start_then_fail_the_check() {
    // Installs the host by hand instead of using AppRunner, so that app_init() and the failing
    // check run on the calling thread.
    gemhost::HeadlessHost host;
    gemhost::install(&host);
    dos_set_app_dir(TAMBEX_BIN_DIR);
    // argv takes pointers to writable characters, hence an array and not a pointer to the literal.
    // The list ends with a null pointer, as for main().
    char program[] = TAMBEX_BIN_DIR "/tambex";
    char* argv[] = {program, nullptr};
    // 99 marks a start that failed before the check was reached.
    if (app_init(1, argv) != 0) std::exit(99);
    // There is no matching END_UPDATE: assert_fail() must not return, since this function is
    // declared [[noreturn]].
    wind_update(BEG_UPDATE);
    assert_fail("Load ICN file", "Icon 0 bitmap below range");
}

// It ends the program through its teardown with a failure's status.
TEST(AppStartDeathTest, AConsistencyFailureEndsWithAFailureStatus) {
    // Guards the next check: with a constant of zero it would pass although the shell was told of
    // success.
    EXPECT_NE(ASSERT_EXIT_STATUS, 0);
    // EXPECT_EXIT runs the statement in a child process, so the exit does not end the test run.
    // The suite's DeathTest ending makes gtest run it ahead of the ordinary suites.
    EXPECT_EXIT(start_then_fail_the_check(), testing::ExitedWithCode(ASSERT_EXIT_STATUS), "");
}

TEST(AppStart, WithoutADisplayPrintsTwoLinesAndEndsWithStatusOne) {
    AppRunner app({}, false);
    ::testing::internal::CaptureStdout();
    // The result is not asserted, because here the program is expected to end by itself during the
    // start.
    app.start();
    ASSERT_TRUE(app.idle());
    // Taken only after idle(), when the program has finished printing. This call also ends the
    // capture.
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(app.exit_status(), 1);
    EXPECT_EQ(out, "GEMAES not present in memory.\nExecution terminated.\n");
}

TEST_F(App, WithoutTheResourceFileOneAlertThenStatusOne) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path base = fs::temp_directory_path() / ("tambex-norsc-" + std::to_string(::getpid()));
    fs::create_directories(base / "app");
    fs::create_directories(base / "cwd");
    // The current folder and the program's folder are two different empty ones, so the resource
    // file is found in neither.
    InDirectory at(base / "cwd");
    AppRunner app;
    // Has to be set before start(), which is when the program looks for its files.
    app.app_dir = (base / "app").string();
    ASSERT_TRUE(app.start());
    EXPECT_FALSE(app.ended()) << "the alert waits for its button";
    // Fewer than 640 * 480 = 307200 black pixels means that something has been drawn.
    EXPECT_LT(screen_count(app.host, 0, 0, 640, 480, BLACK), 640 * 480);
    app.host.key(RETURN);
    ASSERT_TRUE(app.idle());
    EXPECT_TRUE(app.ended()) << "one alert only";
    EXPECT_EQ(app.exit_status(), 1);
    shot_on_failure(app);
    fs::remove_all(base);
}

// Takes the tree's last object (a leaf) out of the file's tree, its links
// mended, so that the tree is whole and one object short.
void drop_last_object(std::vector<uint8_t>& b, size_t tree_at, int16_t count) {
    // Byte offsets of 16-bit fields within a 24-byte object of the resource file.
    enum { NEXT = 0, HEAD = 2, TAIL = 4, FLAGS = 8 };
    // The flags of object 3 are at tree_at + 24 * 3 + 8, which is tree_at + 80.
    auto at = [&](int obj, int field) { return tree_at + 24 * size_t(obj) + size_t(field); };
    // The cast back to a signed word turns the stored 0xFFFF into -1, the mark for no object.
    auto get = [&](int obj, int field) { return int16_t(rsctest::rd16(b, at(obj, field))); };
    auto set = [&](int obj, int field, int v) { rsctest::wr16(b, at(obj, field), uint16_t(v)); };
    const int last = count - 1;
    ASSERT_EQ(get(last, HEAD), -1) << "the last object is a leaf";
    // The link leads to the next sibling, or back to the parent when the object is the last child.
    const int next = get(last, NEXT);
    // Stays -1 when the object is its parent's first child. As it is a leaf, only a previous
    // sibling can have it as NEXT.
    int before = -1;
    for (int i = 0; i < last; ++i)
        if (get(i, NEXT) == last) before = i;
    for (int i = 0; i < last; ++i) {
        // HEAD is mended before TAIL because the test for an only child still needs the old TAIL.
        // An only child leaves both at -1, since before is -1 then too.
        if (get(i, HEAD) == last) set(i, HEAD, get(i, TAIL) == last ? -1 : next);
        if (get(i, TAIL) == last) set(i, TAIL, before);
    }
    // The previous sibling takes over the link. With parent 5 and children 6, 7 and 8, dropping 8
    // gives 5 the tail 7 and 7 the next 5. LASTOB then goes to the new highest index, where walks
    // over the array stop.
    if (before >= 0) set(before, NEXT, next);
    set(last - 1, FLAGS, get(last - 1, FLAGS) | LASTOB);
}

// A resource file whose tree holds fewer objects than the program was built
// with (an older or damaged TAMBEX.RSC) is refused at the start as a missing
// one is, for each tree the program uses.
TEST_F(App, AResourceFileShortOfATreesObjectsIsRefusedAtTheStart) {
    const fs::path base = fs::temp_directory_path() / ("tambex-shortrsc-" + std::to_string(::getpid()));
    fs::create_directories(base / "app");
    const std::vector<uint8_t> good = rsctest::file_bytes(rsctest::tambex_rsc());
    // The header of a resource file takes 36 bytes; there must be something behind it to patch.
    ASSERT_GT(good.size(), 36u);
    const struct {
        int16_t tree, count;
    } trees[] = {{MENU_TREE, MENU_TREE_COUNT},     {PREFS_TREE, PREFS_TREE_COUNT}, {CAPTION_TREE, CAPTION_TREE_COUNT},
                 {EDITOR_TREE, EDITOR_TREE_COUNT}, {ABOUT_TREE, ABOUT_TREE_COUNT}, {NEW_TREE, NEW_TREE_COUNT},
                 {SAVEAS_TREE, SAVEAS_TREE_COUNT}};
    for (const auto& t : trees) {
        SCOPED_TRACE("tree " + std::to_string(t.tree));
        // A fresh copy each time, so exactly one tree is short in each round.
        std::vector<uint8_t> b = good;
        // The header word gives the offset of the tree table, which holds one 32-bit file offset
        // per tree. For a table at 0x1000, the entry of tree 2 is at 0x1008.
        const size_t tree_at = rsctest::rd32(b, rsctest::rd16(b, rsctest::H_TRINDEX) + 4 * size_t(t.tree));
        drop_last_object(b, tree_at, t.count);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the program reads it.
        std::ofstream((base / "app" / "TAMBEX.RSC").string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        AppRunner app;
        app.app_dir = (base / "app").string();
        ASSERT_TRUE(app.start());
        EXPECT_FALSE(app.ended()) << "the alert waits for its button";
        app.host.key(RETURN);
        ASSERT_TRUE(app.idle());
        EXPECT_TRUE(app.ended());
        EXPECT_EQ(app.exit_status(), 1);
    }
    fs::remove_all(base);
}

TEST_F(App, TileThreeWindowsOneLeftTwoRight) {
    const std::vector<std::string> files = desktop_samples(3);
    if (files.size() < 3) GTEST_SKIP() << "sample desktop icon files not found under " TAMBEX_SAMPLES_DIR;
    AppRunner app(files);
    ASSERT_TRUE(app.start());
    // Collected in slot order, which is the order in which the checks expect Tile to place the
    // windows.
    std::vector<int16_t> handles;
    for (const DOCWIN& d : doc_win)
        if (d.in_use && d.handle > 0) handles.push_back(d.handle);
    ASSERT_EQ(handles.size(), 3u);

    choose(app, T_WINDOW, TILE);
    const GRECT left = window_rect(handles[0]);
    const GRECT top_right = window_rect(handles[1]);
    const GRECT bottom_right = window_rect(handles[2]);
    EXPECT_LT(left.g_x, 16);
    EXPECT_EQ(left.g_y, desk_area.g_y);
    EXPECT_EQ(left.g_h, desk_area.g_h);
    for (const GRECT& r : {top_right, bottom_right}) {
        // The left edge may fall up to 16 pixels short of the middle: on a desk 640 wide, from 304
        // on.
        EXPECT_GE(r.g_x, desk_area.g_w / 2 - 16);
        EXPECT_EQ(r.g_h, desk_area.g_h / 2);
    }
    EXPECT_EQ(top_right.g_y, desk_area.g_y);
    EXPECT_EQ(bottom_right.g_y, desk_area.g_y + desk_area.g_h / 2);
    shot_on_failure(app);
}

TEST_F(App, CascadeOneWindowToHalfTheDesktopAtTheTopLeft) {
    const std::vector<std::string> files = desktop_samples(1);
    if (files.empty()) GTEST_SKIP() << "sample desktop icon files not found under " TAMBEX_SAMPLES_DIR;
    AppRunner app(files);
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(doc_win[0].in_use);
    const int16_t handle = doc_win[0].handle;

    // One window tiled is fulled; cascading brings it back to half size.
    choose(app, T_WINDOW, TILE);
    GRECT full{};
    wind_get(handle, WF_FULLXYWH, &full.g_x, &full.g_y, &full.g_w, &full.g_h);
    EXPECT_EQ(window_rect(handle).g_w, full.g_w);
    choose(app, T_WINDOW, CASCADE);
    const GRECT r = window_rect(handle);
    EXPECT_LT(r.g_x, 16);
    EXPECT_EQ(r.g_y, desk_area.g_y);
    EXPECT_EQ(r.g_h, desk_area.g_h / 2);
    EXPECT_NEAR(r.g_w, desk_area.g_w / 2, 16);
    shot_on_failure(app);
}

TEST_F(App, CtrlOOpensTheChosenFileByItsFullName) {
    const std::vector<std::string> files = desktop_samples(1);
    if (files.empty()) GTEST_SKIP() << "sample desktop icon files not found under " TAMBEX_SAMPLES_DIR;
    const fs::path file(files[0]);
    // The selector starts in the sample's folder, so the bare name typed below is enough to find
    // it.
    InDirectory at(file.parent_path());
    AppRunner app;
    ASSERT_TRUE(app.start());
    const std::vector<uint8_t> before = app.host.screen();
    app.host.key(CTRL_O, K_CTRL);
    ASSERT_TRUE(app.idle());
    EXPECT_FALSE(app.host.screen() == before) << "the file selector is shown";
    // Only the character byte is set. Without the uint8_t step a byte such as 0xE9 could be
    // sign-extended to 0xFFE9 and carry a false scan code.
    for (char c : file.filename().string()) app.host.key(uint16_t(uint8_t(c)));
    app.host.key(RETURN);
    ASSERT_TRUE(app.idle());

    // The document must keep a full DOS path although only a name was typed: /tmp/a.icn becomes
    // C:\tmp\a.icn.
    std::string dos = "C:" + fs::canonical(file).string();
    for (char& c : dos)
        if (c == '/') c = '\\';
    ASSERT_TRUE(doc_win[0].in_use);
    EXPECT_EQ(std::string(doc_win[0].path), dos);
    EXPECT_EQ(cur_doc, 0);
    EXPECT_FALSE(disabled(SAVE));
    EXPECT_FALSE(disabled(SAVE_AS));
    shot_on_failure(app);
}

TEST_F(App, ANameThatCannotBeOpenedBringsTheSelectorBack) {
    InDirectory at("/");
    AppRunner app;
    ASSERT_TRUE(app.start());
    const std::vector<uint8_t> before = app.host.screen();
    app.host.key(CTRL_O, K_CTRL);
    // The shortcut, the name and Return are all queued before the program runs again.
    for (char c : std::string("no-such-file.icn")) app.host.key(uint16_t(uint8_t(c)));
    app.host.key(RETURN);
    ASSERT_TRUE(app.idle());
    app.host.key(RETURN);  // the alert that says why
    ASSERT_TRUE(app.idle());
    EXPECT_FALSE(app.host.screen() == before) << "the selector is open again";
    EXPECT_FALSE(doc_win[0].in_use);
    // The host window's close button cancels the selector and then quits.
    app.host.quit();
    ASSERT_TRUE(app.idle());
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(app.exit_status(), 0);
    shot_on_failure(app);
}

TEST_F(App, SaveIntoAFolderThatIsGoneSaysSoAndWritesNothing) {
    const std::vector<std::string> files = desktop_samples(1);
    if (files.empty()) GTEST_SKIP() << "sample desktop icon files not found under " TAMBEX_SAMPLES_DIR;
    const fs::path dir = fs::temp_directory_path() / ("tambex-gone-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path copy = dir / fs::path(files[0]).filename();
    fs::copy_file(files[0], copy, fs::copy_options::overwrite_existing);
    AppRunner app({copy.string()});
    ASSERT_TRUE(app.start());
    ASSERT_EQ(cur_doc, 0);
    // Only after the start, so the document is loaded and current while its path leads nowhere.
    fs::remove_all(dir);

    const std::vector<uint8_t> before = app.host.screen();
    app.host.key(0x1F13, K_CTRL);  // Ctrl+S
    ASSERT_TRUE(app.idle());
    EXPECT_FALSE(app.host.screen() == before) << "an alert says the file was not written";
    EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), "No file of that name was made."))
        << "and that no file is left, since there was none";
    // This wording would be false here, as there is no file on disk.
    EXPECT_FALSE(screen_text::shows_anywhere(app.host.screen(), "The file on disk is unchanged."));
    app.host.key(RETURN);
    ASSERT_TRUE(app.idle());
    EXPECT_FALSE(app.ended());
    // Saving must not make the folder anew, and the document keeps its old path for another try.
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_EQ(std::string(doc_win[0].path), ui::dos_name(copy));
    shot_on_failure(app);
}

}  // namespace
