// Popups run by a small program on the headless host, as the program runs
// them: it opens its workstation and one window whose work area it paints
// light blue, waits for a key (so that the test can place the pointer first),
// runs one popup inside the screen lock, then answers the redraws its end
// brings. The test looks at the screen while the popup waits and afterwards.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gem/gem.h"
#include "gem/vdi/screen.h"
#include "base/desktop.h"
#include "base/gem_handles.h"
#include "base/rects.h"
#include "tests/support/program_thread.h"

// The program's window and the colour of its work area.
constexpr GRECT WINDOW_AREA{96, 80, 320, 220};
constexpr int16_t WORK_COLOUR = LBLUE;
constexpr uint16_t KEY_GO = 0x3920;  // space
constexpr uint16_t KEY_UP = 0x4800, KEY_DOWN = 0x5000, KEY_RETURN = 0x1C0D, KEY_ENTER_LF = 0x1C0A, KEY_ESCAPE = 0x011B;

// One run of the program; a failing test keeps the screen it failed on.
class PopupProgram {
public:
    PopupProgram() = default;
    ~PopupProgram() {
        if (::testing::Test::HasFailure()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const std::string path =
                std::string(TAMBEX_BIN_DIR) + "/../popup_" + info->test_suite_name() + "_" + info->name() + ".png";
            if (program.host.save_png(path)) ADD_FAILURE() << "screen: " << path;
        }
    }
    PopupProgram(const PopupProgram&) = delete;
    PopupProgram& operator=(const PopupProgram&) = delete;

    // Starts the program, puts the pointer at (px, py) and has it run popup;
    // true once the popup waits for input (or the program has ended).
    bool open(int px, int py, std::function<int16_t()> popup) {
        if (!program.start([this, popup] { body(popup); })) return false;
        program.host.move(px, py);
        program.host.key(KEY_GO);
        return program.idle();
    }
    bool waiting() const { return !program.host.ended(); }
    // Hands the queued input over; true once the popup has answered and the
    // program has drawn what the AES asked it to.
    bool finish() { return program.finish(); }

    // Hands the queued input over; true once the program waits again.
    bool idle() { return program.idle(); }
    // The screen while the popup waits.
    uint8_t px(int x, int y) const { return program.host.pixel(x, y); }
    int count(const GRECT& r, int colour) const { return program.count(r.g_x, r.g_y, r.g_w, r.g_h, colour); }

    ProgramThread program;
    int16_t result = 99;
    std::vector<uint8_t> before, after;  // the whole screen just before and after the popup

private:
    static std::vector<uint8_t> screen() {
        return std::vector<uint8_t>(gemscreen::pixels(), gemscreen::pixels() + gemscreen::W * gemscreen::H);
    }

    static void paint_work(int16_t handle, const GRECT& area) {
        int16_t x, y, w, h;
        wind_get(handle, WF_FIRSTXYWH, &x, &y, &w, &h);
        graf_mouse(M_OFF, nullptr);
        for (; w > 0 && h > 0; wind_get(handle, WF_NEXTXYWH, &x, &y, &w, &h)) {
            GRECT r{x, y, w, h};
            if (!rc_intersect(area, r)) continue;
            int16_t pxy[4];
            grect_to_pxy(r, pxy);
            vs_clip(vdi_handle, 1, pxy);
            vswr_mode(vdi_handle, MD_REPLACE);
            vsf_interior(vdi_handle, FIS_SOLID);
            vsf_color(vdi_handle, WORK_COLOUR);
            v_bar(vdi_handle, pxy);
        }
        vs_clip(vdi_handle, 0, nullptr);
        graf_mouse(M_ON, nullptr);
    }

    // Draws what the AES asks for until nothing more is waiting.
    static void answer_redraws() {
        int16_t msg[8], d = 0;
        for (;;) {
            const int16_t which = evnt_multi(MU_MESAG | MU_TIMER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, msg, 0, 0, &d,
                                             &d, &d, &d, &d, &d);
            if (!(which & MU_MESAG)) return;
            if (msg[0] == WM_REDRAW) paint_work(msg[3], GRECT{msg[4], msg[5], msg[6], msg[7]});
        }
    }

    void body(const std::function<int16_t()>& popup) {
        int16_t wchar, hchar, wbox, hbox, d = 0;
        vdi_handle = graf_handle(&wchar, &hchar, &wbox, &hbox);
        int16_t work_in[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, work_out[57];
        v_opnvwk(work_in, &vdi_handle, work_out);
        wind_get(0, WF_WORKXYWH, &desk_work.g_x, &desk_work.g_y, &desk_work.g_w, &desk_work.g_h);
        desk_area = desk_work;
        const int16_t win = wind_create(NAME, desk_work.g_x, desk_work.g_y, desk_work.g_w, desk_work.g_h);
        wind_set(win, WF_NAME, " Popups ");
        wind_open(win, WINDOW_AREA.g_x, WINDOW_AREA.g_y, WINDOW_AREA.g_w, WINDOW_AREA.g_h);
        answer_redraws();
        evnt_multi(MU_KEYBD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, &d, &d, &d, &d, &d, &d);
        before = screen();
        wind_update(BEG_UPDATE);
        result = popup();
        wind_update(END_UPDATE);
        answer_redraws();
        after = screen();
        wind_close(win);
        wind_delete(win);
        v_clsvwk(vdi_handle);
    }
};

// Which pixels of two screens differ, as the rectangle around them (empty when none).
inline GRECT changed_area(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int x1 = gemscreen::W, y1 = gemscreen::H, x2 = -1, y2 = -1;
    for (int y = 0; y < gemscreen::H; ++y)
        for (int x = 0; x < gemscreen::W; ++x) {
            const size_t i = size_t(y) * gemscreen::W + size_t(x);
            if (a[i] == b[i]) continue;
            x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
        }
    if (x2 < 0) return GRECT{0, 0, 0, 0};
    return GRECT{int16_t(x1), int16_t(y1), int16_t(x2 - x1 + 1), int16_t(y2 - y1 + 1)};
}
