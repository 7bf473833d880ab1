// What the AES modules share among themselves; not for the program.
#pragma once
#include <cstdint>
#include <vector>

#include "gem/host/host.h"
#include "gem/records.h"

namespace aes {

// Character and box cells of the system font at 640 x 480.
constexpr int16_t WCHAR = 8;
constexpr int16_t HCHAR = 16;
constexpr int16_t WBOX = 19;
constexpr int16_t HBOX = 19;

// The AES's own workstation handle for its drawing (what graf_handle reports).
int16_t vdi();

// --- Input (events.cpp) ---
// Waits for the next host event (timeout_ms -1: forever), after handing the changed
// screen to the host. Keeps the pointer and button state, puts a key into the
// type-ahead buffer; a host Quit becomes AP_TERM.
bool next_input(gemhost::Event& ev, int32_t timeout_ms);
void mouse_state(int16_t* x, int16_t* y, int16_t* buttons, int16_t* kstate);
uint32_t now_ms();
void wait_buttons_up();
// Takes back the key next_input put last into the type-ahead: a key that a
// menu or the screen manager acted on at once. False when none was there.
bool drop_typed_key();
// The mouse wheel (wheel.cpp). While a dialog of the AES that scrolls by the
// wheel runs, it takes the notches: evnt_multi then returns 0 and the dialog
// asks take_wheel for them. Otherwise the window under the pointer is sent
// WM_ARROWED, a line for each notch.
class WheelTaker {
public:
    WheelTaker();
    ~WheelTaker();
    WheelTaker(const WheelTaker&) = delete;
    WheelTaker& operator=(const WheelTaker&) = delete;
};
bool wheel_taken(int16_t notches);
int16_t take_wheel();
void wm_wheel(int16_t x, int16_t y, int16_t notches);

// --- Messages (appl.cpp) ---
// Queues a message for the application (WM_REDRAW for one window merged by union).
void post_message(const int16_t msg[8]);
int16_t app_id();

// --- Locks (update.cpp) ---
bool screen_locked();  // BEG_UPDATE held
bool mouse_owned();    // BEG_MCTRL held
// BEG_UPDATE or BEG_MCTRL held for a scope and let go on every way out of it,
// also when memory runs out inside and the program's operation catches that.
class HeldLock {
public:
    explicit HeldLock(int16_t begin);
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    int16_t end_;
};

// --- Window manager (windows*.cpp) ---
// Screen manager for a press at (x, y) outside any lock: window parts, topping.
// Returns true when the press was taken by the AES.
bool wm_press(int16_t x, int16_t y);
// Repaints the desktop and window frames inside area and sends WM_REDRAW to
// every window whose work area it touches (form_dial FMD_FINISH).
void wm_redraw_area(const GRECT& area);

// --- Menu bar (menus.cpp) ---
// Height of the bar when shown, 0 without one.
int16_t menu_bar_height();
// Pointer at (x, y) with no lock held: runs the drop-down interaction if the
// pointer is on a title. Returns true when it ran.
bool menu_track(int16_t x, int16_t y);
// The keyboard's way into the menus (menu_keys.cpp): F10, or Alt with the
// scan code of a title's first letter. menu_keys runs the drop-down from the
// keyboard; its keys act at once or are dropped.
bool menu_key_opens(uint16_t key, int16_t kstate);
void menu_keys(uint16_t key, int16_t kstate);
// Redraws the bar inside area (after the desktop was repainted there).
void menu_redraw(const GRECT& area);

// --- Saving the screen under menus and dialogs (screen_save.cpp) ---
struct SavedArea {
    GRECT r{0, 0, 0, 0};
    std::vector<uint16_t> planes;  // device form, four planes
};
void save_area(const GRECT& r, SavedArea& out);
// Needs no memory, so that it can put the screen back on any way out.
void restore_area(const SavedArea& saved);
class RestoredArea {
public:
    explicit RestoredArea(const SavedArea& saved) : saved_(saved) {}
    ~RestoredArea() { restore_area(saved_); }
    RestoredArea(const RestoredArea&) = delete;
    RestoredArea& operator=(const RestoredArea&) = delete;

private:
    const SavedArea& saved_;
};

// --- A fresh start: appl_init calls these so that a second run in the same
// process (tests) begins with no windows, no menu bar and no queued input. ---
void events_reset();
void wm_reset();
void menu_reset();

}  // namespace aes
