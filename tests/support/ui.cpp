/*
 * Plays a user's steps as mouse and key input on the app's host. Places come from the live object
 * trees, the alert on the screen or, for the file selector, a fixed layout. Input is queued first,
 * then app.idle() lets the program take it, so the next step finds the screen it needs. A failed
 * ASSERT leaves only the helper it stands in, so a caller goes on unless it checks for the
 * failure. ScratchDir moves the whole process into its folder, so two must not overlap.
 */
#include "tests/support/ui.h"

#include "tests/support/app_screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "base/gem_handles.h"
#include "tambex_rsc.h"

namespace fs = std::filesystem;

namespace ui {

Point centre(OBJECT* tree, int16_t obj) {
    int16_t x = 0, y = 0;
    objc_offset(tree, obj, &x, &y);
    return {x + tree[obj].ob_width / 2, y + tree[obj].ob_height / 2};
}

OBJECT* resource_tree(int16_t n) {
    OBJECT* t = nullptr;
    rsrc_gaddr(R_TREE, n, &t);
    return t;
}

// The title gets a move without a click, and the program must settle before the item of the
// dropped menu is clicked.
void choose(AppRunner& app, int16_t title, int16_t item) {
    const Point t = centre(menu_tree, title);
    app.host.move(t.x, t.y);
    ASSERT_TRUE(app.idle());
    const Point i = centre(menu_tree, item);
    app.host.click(i.x, i.y);
    ASSERT_TRUE(app.idle());
}

void click(AppRunner& app, OBJECT* tree, int16_t obj) {
    const Point p = centre(tree, obj);
    app.host.click(p.x, p.y);
    ASSERT_TRUE(app.idle());
}

void type(AppRunner& app, const std::string& text) {
    // Going through uint8_t stops sign extension: 0xE4 is sent as 0x00E4, not 0xFFE4.
    for (char c : text) app.host.key(uint16_t(uint8_t(c)));
    ASSERT_TRUE(app.idle());
}

void new_collection(AppRunner& app, int16_t kind) {
    choose(app, T_FILE, NEW);
    OBJECT* t = resource_tree(NEW_TREE);
    ASSERT_NE(t, nullptr);
    // Kinds 1 to 5 are objects 4 to 8 of the dialog; object 10 is OK.
    click(app, t, int16_t(3 + kind));
    click(app, t, 10);
}

void save_as(AppRunner& app, int16_t format, const std::string& name) {
    choose(app, T_FILE, SAVE_AS);
    answer_save_as(app, format, name);
}

void answer_save_as(AppRunner& app, int16_t format, const std::string& name) {
    OBJECT* t = resource_tree(SAVEAS_TREE);
    ASSERT_NE(t, nullptr);
    // Works only while the radio buttons are numbered in the order of the FMT_ values.
    click(app, t, int16_t(SAVEAS_DESKTOP + format - FMT_DESKTOP));
    click(app, t, SAVEAS_OK);
    type(app, name);
    app.host.key(RETURN);
    ASSERT_TRUE(app.idle());
}

bool answer(AppRunner& app, size_t n, size_t which) {
    const std::vector<Point> b = alert_buttons(app, n);
    if (b.size() != n || which >= n) return false;
    app.host.click(b[which].x, b[which].y);
    return app.idle();
}

Point selector_row(int n) {
    // On a 640 by 480 screen x is 72 and y is 100, so row 0 gives (128, 210) and row 1 (128, 226).
    const int x = (SCREEN_W - 62 * 8) / 2, y = (SCREEN_H - 280) / 2;
    return {x + 16 + 40, y + 100 + 2 + n * 16 + 8};
}

std::vector<Point> alert_buttons(const AppRunner& app, size_t n) {
    std::vector<Point> out;
    for (const ::Point& p : ::alert_buttons(app.host, n)) out.push_back({p.x, p.y});
    return out;
}

ScratchDir::ScratchDir(const std::string& tag) : old_cwd_(fs::current_path()) {
    dir_ = fs::temp_directory_path() / ("tambex-" + tag + "-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // canonical needs an existing folder, so it follows the creation.
    dir_ = fs::canonical(dir_);
    fs::current_path(dir_);
}

ScratchDir::~ScratchDir() {
    fs::current_path(old_cwd_);
    std::error_code ec;
    // A test may have taken rights away from the folder, which would stop the removal.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
}

std::vector<std::string> ScratchDir::names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<uint8_t> read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::string dos_name(const fs::path& p) {
    // The folder as the host resolves it ("..", links), the file's own name as it is.
    std::string s = "C:" + (fs::weakly_canonical(fs::absolute(p).parent_path()) / p.filename()).string();
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

}  // namespace ui
