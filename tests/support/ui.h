// Driving the whole program as a person would: menus, dialogs, the file
// selector and alerts at the places they are drawn; a scratch folder to save in.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "gem/gem.h"
#include "tests/support/app_runner.h"

namespace ui {

constexpr uint16_t RETURN = 0x1C0D;
constexpr uint16_t CTRL_S = 0x1F13;
constexpr uint16_t CTRL_N = 0x310E;
constexpr uint16_t CTRL_O = 0x180F;
constexpr uint16_t CTRL_A = 0x1E01;
constexpr uint16_t ESCAPE = 0x011B;

struct Point {
    int x, y;
};

// The middle of object obj of tree, where a person would point.
Point centre(OBJECT* tree, int16_t obj);
OBJECT* resource_tree(int16_t n);

// Drops the menu of title and clicks its item.
void choose(AppRunner& app, int16_t title, int16_t item);
void click(AppRunner& app, OBJECT* tree, int16_t obj);
void type(AppRunner& app, const std::string& text);

// File > New, the kind's radio button (1 to 5), OK.
void new_collection(AppRunner& app, int16_t kind);
// File > Save as, the format's radio button (1 to 3), OK, then the name typed
// into the file selector and Return.
void save_as(AppRunner& app, int16_t format, const std::string& name);
// The same once the Save-as dialog is open (Save of a collection without a
// file, Control-A): the format's radio button, OK, the name and Return.
void answer_save_as(AppRunner& app, int16_t format, const std::string& name);

// The middle of row n (from 0) of the file selector's list: the selector
// stands in the middle of the screen.
Point selector_row(int n);

// The buttons of the alert on the screen, top to bottom (points inside them);
// empty when there is no alert with n buttons.
std::vector<Point> alert_buttons(const AppRunner& app, size_t n);
// Clicks button `which` (from 0) of the alert of n buttons on the screen;
// false when there is none.
bool answer(AppRunner& app, size_t n, size_t which);

// An empty folder of its own that is the working folder while it lives, so
// that the file selector starts in it.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& tag);
    ~ScratchDir();
    std::filesystem::path path(const std::string& name) const { return dir_ / name; }
    const std::filesystem::path& dir() const { return dir_; }
    // The names in the folder, sorted.
    std::vector<std::string> names() const;

private:
    std::filesystem::path dir_;
    std::filesystem::path old_cwd_;
};

std::vector<uint8_t> read_bytes(const std::filesystem::path& p);
void write_bytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes);
// The DOS name the program gives a host path: "C:" and backslashes.
std::string dos_name(const std::filesystem::path& p);

}  // namespace ui
