// The browser host. The page's script (browser_host.js, an emscripten
// library) owns the canvas and the listeners; this side turns what they
// queue into GEM's events and the screen into the canvas's pixels.
#include "gem/host/browser_host.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "gem/host/browser_keys.h"
#include "gem/host/screen_format.h"
#include "gem/records.h"

// The page's side, in browser_host.js.
extern "C" {
int tb_host_open();
void tb_host_present(const uint32_t* rgba, int x, int y, int w, int h);
// Waits until an event is queued or timeout_ms (-1: no limit) has passed,
// giving the page back to the browser meanwhile; 1 when one is queued.
int tb_host_wait(int timeout_ms);
// Takes the oldest queued event: fields are type, x, y, button, modifiers,
// time; text (a key's DOM code and key, a tab apart, or a file name) goes
// into text, cut to cap bytes. 0 when none is queued.
int tb_host_take(int32_t* fields, char* text, int cap);
// fg and bg as the canvas's colour words (R in the low byte).
void tb_host_pointer(int shape, const uint16_t* mask, const uint16_t* data, int fg, int bg, int hx, int hy);
void tb_host_show_pointer(int visible);
void tb_host_beep();
}

namespace gemhost {
namespace {

// The kinds of events the page queues.
enum PageEvent { PAGE_MOTION = 0, PAGE_PRESS = 1, PAGE_RELEASE = 2, PAGE_KEY = 3, PAGE_OPEN = 4 };

constexpr int kTextCap = 4096;  // a key's names, or a path in the page's file system

class BrowserHost : public Host {
public:
    explicit BrowserHost(OpenRequest on_open) : on_open_(on_open), rgba_(size_t(gemscreen::W) * gemscreen::H) {
        // The canvas takes bytes R, G, B, A in memory order: on this
        // little-endian machine, a word with R lowest.
        for (int i = 0; i < 16; ++i)
            colour_[size_t(i)] = uint32_t(gemscreen::palette[i][0]) | uint32_t(gemscreen::palette[i][1]) << 8 |
                                 uint32_t(gemscreen::palette[i][2]) << 16 | 0xFF000000u;
        std::fill(rgba_.begin(), rgba_.end(), colour_[0]);
    }

    bool open_display() override {
        if (!open_) open_ = tb_host_open() != 0;
        if (open_) tb_host_present(rgba_.data(), 0, 0, gemscreen::W, gemscreen::H);
        return open_;
    }
    void close_display() override { open_ = false; }

    void present(const uint8_t* pixels, int x, int y, int w, int h) override {
        const ScreenRect r{x, y, w, h};
        present_changes(pixels, &r, 1);
    }

    void present_changes(const uint8_t* pixels, const ScreenRect* rects, int count) override {
        if (!open_ || pixels == nullptr) return;
        for (int i = 0; i < count; ++i) {
            // Cut to the screen: a caller's rectangle never reaches outside it here.
            const int x0 = std::max(0, rects[i].x), y0 = std::max(0, rects[i].y);
            const int x1 = std::min(gemscreen::W, rects[i].x + rects[i].w);
            const int y1 = std::min(gemscreen::H, rects[i].y + rects[i].h);
            if (x0 >= x1 || y0 >= y1) continue;
            convert(pixels, x0, y0, x1 - x0, y1 - y0);
            tb_host_present(rgba_.data(), x0, y0, x1 - x0, y1 - y0);
        }
    }

    bool next_event(Event& ev, int32_t timeout_ms) override;
    uint32_t now_ms() override { return uint32_t(emscripten_get_now()); }

    void set_pointer(int16_t shape, const MFORM* form) override {
        if (!open_) return;
        if (shape == USER_DEF && form != nullptr) {
            tb_host_pointer(shape, form->mf_mask, form->mf_data, int(colour_[size_t(form->mf_fg & 15)]),
                            int(colour_[size_t(form->mf_bg & 15)]), std::clamp(int(form->mf_xhot), 0, 15),
                            std::clamp(int(form->mf_yhot), 0, 15));
        } else {
            tb_host_pointer(shape, nullptr, nullptr, 0, 0, 0, 0);
        }
    }
    // As on the window host, the pointer is the page's own: hiding it only
    // matters at the next wait, so a hide and show between two waits changes nothing.
    void show_pointer(bool visible) override { want_visible_ = visible; }
    void beep() override { tb_host_beep(); }

private:
    void convert(const uint8_t* pixels, int x, int y, int w, int h) {
        for (int row = y; row < y + h; ++row) {
            const uint8_t* src = pixels + size_t(row) * gemscreen::W + size_t(x);
            uint32_t* dst = rgba_.data() + size_t(row) * gemscreen::W + size_t(x);
            for (int i = 0; i < w; ++i) dst[i] = colour_[src[i] & 15];
        }
    }
    bool translate(const int32_t* f, const char* text, Event& ev);

    OpenRequest on_open_;
    std::vector<uint32_t> rgba_;  // the screen as the canvas takes it
    std::array<uint32_t, 16> colour_{};
    bool open_ = false;
    bool want_visible_ = true, visible_ = true;
    int16_t mx_ = 0, my_ = 0;
};

bool BrowserHost::translate(const int32_t* f, const char* text, Event& ev) {
    ev = Event{};
    ev.time_ms = uint32_t(f[5]);
    const uint16_t mods = uint16_t(f[4]);
    ev.shift = page_shift_state(mods);
    if (f[0] != PAGE_KEY && f[0] != PAGE_OPEN) {
        mx_ = int16_t(std::clamp(int(f[1]), 0, gemscreen::W - 1));
        my_ = int16_t(std::clamp(int(f[2]), 0, gemscreen::H - 1));
    }
    ev.x = mx_;
    ev.y = my_;
    switch (f[0]) {
    case PAGE_MOTION: ev.type = EventType::Motion; return true;
    case PAGE_PRESS:
    case PAGE_RELEASE:
        if (f[3] != 1 && f[3] != 2) return false;
        ev.type = f[0] == PAGE_PRESS ? EventType::Press : EventType::Release;
        ev.button = int16_t(f[3]);
        return true;
    case PAGE_KEY: {
        const char* tab = std::strchr(text, '\t');
        if (tab == nullptr) return false;
        const std::string code(text, size_t(tab - text));
        ev.key = page_bios_key(code.c_str(), tab + 1, mods);
        ev.type = EventType::Key;
        return ev.key != 0;
    }
    case PAGE_OPEN:
        // Word is left for the program; the wait itself ends with the
        // pointer where it is, so that a waiting evnt_multi looks again.
        if (on_open_ != nullptr && text[0] != '\0') on_open_(text);
        ev.type = EventType::Motion;
        return true;
    default: return false;
    }
}

bool BrowserHost::next_event(Event& ev, int32_t timeout_ms) {
    if (!open_) return false;
    if (want_visible_ != visible_) {
        visible_ = want_visible_;
        tb_host_show_pointer(visible_ ? 1 : 0);
    }
    const uint32_t start = now_ms();
    static char text[kTextCap];
    for (;;) {
        int32_t fields[6] = {};
        while (tb_host_take(fields, text, kTextCap) != 0)
            if (translate(fields, text, ev)) return true;
        int32_t left = -1;
        if (timeout_ms >= 0) {
            const uint32_t spent = now_ms() - start;
            if (spent >= uint32_t(timeout_ms)) return false;
            left = int32_t(uint32_t(timeout_ms) - spent);
        }
        if (tb_host_wait(left) == 0 && timeout_ms >= 0 && now_ms() - start >= uint32_t(timeout_ms)) return false;
    }
}

}  // namespace

std::unique_ptr<Host> make_browser_host(OpenRequest on_open) { return std::make_unique<BrowserHost>(on_open); }

}  // namespace gemhost
