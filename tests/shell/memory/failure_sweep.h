// The whole program started on the test's own thread, with every allocation
// of one operation failed in turn: first the program's blocks (mem_alloc),
// then the plain allocations of the library and the window system (operator
// new). After each failure the test looks at what the operation left.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "editor/clipboard.h"
#include "editor/edit_open.h"
#include "editor/edit_window.h"
#include "gem/aes/aes_internal.h"
#include "gem/aes/wm_core.h"
#include "gem/dos/dos.h"
#include "gem/gem.h"
#include "gem/host/headless.h"
#include "shell/app.h"
#include "base/current_windows.h"
#include "base/event_outputs.h"
#include "base/memory.h"
#include "base/resource_strings.h"
#include "shell/routing.h"
#include "tests/support/config_home.h"
#include "tests/support/failing_new.h"

namespace oom {

constexpr uint16_t RETURN = 0x1C0D;
constexpr int MAX_ALERTS = 8;

// Alerts asked for while an operation ran, noted without memory (a vector
// could fail on its own) and then shown as the program would show them.
struct AlertLog {
    int16_t shown[MAX_ALERTS] = {};
    int count = 0;

    bool has(int16_t n) const {
        for (int i = 0; i < count; ++i)
            if (shown[i] == n) return true;
        return false;
    }
    // Every alert of this run is one `allowed` showed or is `extra`.
    bool within(const AlertLog& allowed, int16_t extra = -1) const {
        for (int i = 0; i < count; ++i)
            if (shown[i] != extra && !allowed.has(shown[i])) return false;
        return true;
    }
};

inline AlertLog g_alerts;

inline int16_t note_alert(int16_t n, int16_t default_button) {
    if (g_alerts.count < MAX_ALERTS) g_alerts.shown[g_alerts.count++] = n;
    const char* text = get_rsrc_string(n);
    return text != nullptr ? form_alert(default_button, text) : 0;
}

enum class Kind { BLOCK, PLAIN };
inline const char* kind_name(Kind k) { return k == Kind::BLOCK ? "mem_alloc" : "operator new"; }

inline int docs_in_use() {
    int n = 0;
    for (const DOCWIN& d : doc_win) n += d.in_use ? 1 : 0;
    return n;
}

inline int editors_in_use() {
    int n = 0;
    for (const EDITWIN& e : edit_win) n += e.in_use ? 1 : 0;
    return n;
}

// Windows the AES holds, open or not.
inline int windows_made() {
    int n = 0;
    for (int16_t h = 1; h < aes::MAX_WINDOWS; ++h) n += aes::window(h) != nullptr ? 1 : 0;
    return n;
}

// A document's icons, byte for byte: their fields, planes (as stored) and captions.
inline std::string icons_image(const DOCWIN& d) {
    std::string s = std::to_string(d.icon_count);
    for (uint16_t k = 0; k < d.icon_count; ++k) {
        ICONBLK ib = d.icons[k];
        const size_t plane = size_t(ib.ib_wicon / 16) * 2 * size_t(ib.ib_hicon);
        s += "|" + std::string(ib.ib_ptext) + "|";
        s.append(reinterpret_cast<const char*>(ib.ib_pmask), plane);
        s.append(reinterpret_cast<const char*>(ib.ib_pdata), plane);
        ib.ib_pmask = ib.ib_pdata = nullptr;
        ib.ib_ptext = nullptr;
        s.append(reinterpret_cast<const char*>(&ib), sizeof ib);
    }
    return s;
}

// And its name and format.
inline std::string store_image(const DOCWIN& d) {
    return std::string(d.title) + "|" + std::to_string(d.format) + "|" + icons_image(d);
}

class FailureSweep : public ::testing::Test {
protected:
    void SetUp() override {
        gemhost::install(&host);
        dos_set_app_dir(TAMBEX_BIN_DIR);
        char program[] = TAMBEX_BIN_DIR "/tambex";
        char* argv[] = {program, nullptr};
        ASSERT_EQ(app_init(1, argv), 0);
        set_alert_listener(note_alert);
        // Every operation runs inside the screen lock, as the event loop holds it.
        wind_update(BEG_UPDATE);
        settle();
    }
    void TearDown() override {
        set_alert_listener(nullptr);
        clip_clear();
        // The teardown takes the lock the loop leaves held when it quits.
        app_shutdown(0);
        gemhost::install(nullptr);
    }

    // Handles what the last operation sent the program (redraws above all),
    // as the event loop would, and drops keys no alert took. The wait of a
    // millisecond hands the screen to the host, where the test looks at it.
    void settle() {
        host.run_until_idle(0);
        for (int i = 0; i < 64; ++i) {
            int16_t none = 0;
            const int16_t which = evnt_multi(MU_MESAG | MU_KEYBD | MU_TIMER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                             msg_buf, 1, 0, &none, &none, &none, &none, &none, &none);
            if (!(which & (MU_MESAG | MU_KEYBD))) return;
            if (which & MU_MESAG) handle_message();
        }
    }

    // Runs op with allocation n of the kind failing; the log of its alerts in
    // *alerts. False when op made fewer than n allocations of that kind.
    template <typename Op>
    bool run_failing(Kind kind, long n, Op op, bool* reported, AlertLog* alerts) {
        // Return answers the alerts an operation may show, on their default button.
        for (int i = 0; i < 3; ++i) host.key(RETURN);
        host.run_until_idle(0);
        g_alerts = AlertLog{};
        if (kind == Kind::BLOCK) mem_fail_after(int(n));
        else failing_new::fail_after(n);
        *reported = op();
        const bool reached = kind == Kind::BLOCK ? mem_fail_pending() == 0 : failing_new::pending() == 0;
        mem_fail_after(0);
        failing_new::fail_after(0);
        *alerts = g_alerts;
        return n == 0 || reached;
    }

    // The window system's own state is as a finished operation leaves it: the
    // screen lock held once (the loop's), the mouse not taken, the pointer shown.
    void expect_window_system_sound(const std::string& where) {
        EXPECT_TRUE(aes::screen_locked()) << where;
        EXPECT_EQ(wind_update(END_UPDATE), 1) << where;
        EXPECT_FALSE(aes::screen_locked()) << where << ": the screen lock is held more than once";
        wind_update(BEG_UPDATE);
        EXPECT_FALSE(aes::mouse_owned()) << where;
        EXPECT_TRUE(host.pointer_visible()) << where;
    }

    // Fails allocation 1, 2, ... of each kind until op reaches no more, calling
    // before() ahead of every run and check(where, reported, alerts) after it
    // (and after the program has handled what op sent it). Returns the number
    // of failures made.
    template <typename Before, typename Op, typename Check>
    int sweep(const std::string& what, Before before, Op op, Check check) {
        int failures = 0;
        for (const Kind kind : {Kind::BLOCK, Kind::PLAIN}) {
            for (long n = 1;; ++n) {
                before();
                bool reported = false;
                AlertLog alerts;
                const bool reached = run_failing(kind, n, op, &reported, &alerts);
                settle();
                const std::string where = what + ", " + kind_name(kind) + " " + std::to_string(n) + " failing";
                expect_window_system_sound(where);
                check(where, reported, alerts);
                if (!reached || ::testing::Test::HasFailure()) break;
                ++failures;
            }
            if (::testing::Test::HasFailure()) break;
        }
        return failures;
    }

    ConfigHome config;
    gemhost::HeadlessHost host;
};

}  // namespace oom
