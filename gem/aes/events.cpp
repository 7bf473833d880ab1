// Input from the host and evnt_multi: keys, buttons with double clicks, the
// two mouse rectangles, messages and the timer. While the application waits
// here and holds no lock, the screen manager runs the menu bar and window parts.
#include <cstdlib>
#include <deque>

#include "gem/aes/aes_internal.h"
#include "gem/aes/wm_core.h"
#include "gem/host/host.h"
#include "gem/records.h"
#include "gem/vdi/mouse_state.h"
#include "gem/vdi/screen.h"

namespace aes {
namespace {

// The pointer itself is the VDI's; the shift state comes with the keys and
// with the presses (a Shift-click is told by the state at its press).
int16_t g_kstate = 0;
std::deque<uint16_t> g_keys;
constexpr size_t KEY_LIMIT = 64;  // type-ahead, as a BIOS buffer would hold
int16_t g_dclick_rate = 3;
// The previous evnt_multi returned only conditions that already held, with no
// input in between: the program is polling and nothing can change until input comes.
bool g_polling = false;

constexpr uint32_t DCLICK_MS[5] = {450, 330, 275, 220, 165};

int16_t button_bit(int16_t button) { return button == 2 ? 2 : button == 1 ? 1 : 0; }

struct Request {
    int16_t flags, bclicks, bmask, bstate;
    int16_t m1flag;
    GRECT m1;
    int16_t m2flag;
    GRECT m2;
};

bool mouse_rect_holds(int16_t flag, const GRECT& r) {
    const bool inside = rect_contains(r, vdi::mouse().x, vdi::mouse().y);
    return flag == 0 ? inside : !inside;
}

bool button_holds(const Request& q) {
    const bool match = ((vdi::mouse().buttons ^ q.bstate) & q.bmask) == 0;
    return (q.bclicks & 0x100) ? !match : match;
}

bool screen_manager_active() { return !screen_locked() && !mouse_owned(); }

// After a press in the wanted state: counts further presses within the
// double-click time, until that time is over or the pointer moves away.
int16_t count_clicks(const Request& q) {
    int16_t count = 1;
    const int16_t x0 = vdi::mouse().x, y0 = vdi::mouse().y;
    uint32_t deadline = now_ms() + DCLICK_MS[g_dclick_rate];
    bool held = true;
    // The wait runs its full time even once the count is reached, so that the
    // last release belongs to this event and does not start another.
    for (;;) {
        const uint32_t now = now_ms();
        if (now >= deadline) break;
        gemhost::Event ev;
        if (!next_input(ev, int32_t(deadline - now))) break;
        if (ev.type == gemhost::EventType::Press || ev.type == gemhost::EventType::Release) {
            const bool now_held = button_holds(q);
            if (now_held && !held && count < (q.bclicks & 0xFF)) {
                ++count;
                deadline += 50;
            }
            held = now_held;
        }
        if (std::abs(vdi::mouse().x - x0) > 2 || std::abs(vdi::mouse().y - y0) > 2) break;
    }
    return count;
}

}  // namespace

bool next_input(gemhost::Event& ev, int32_t timeout_ms) {
    gemscreen::flush();
    if (!gemhost::installed()) return false;
    if (!gemhost::current().next_event(ev, timeout_ms)) return false;
    g_polling = false;
    vdi::set_mouse_position(ev.x, ev.y);
    const int16_t buttons = vdi::mouse().buttons;
    // Every event brings the shift keys' state as it is then: Shift pressed
    // in the middle of a drag counts from the next move on.
    if (ev.type != gemhost::EventType::Quit) g_kstate = int16_t(ev.shift);
    switch (ev.type) {
    case gemhost::EventType::Press: vdi::set_mouse_buttons(int16_t(buttons | button_bit(ev.button))); break;
    case gemhost::EventType::Release: vdi::set_mouse_buttons(int16_t(buttons & ~button_bit(ev.button))); break;
    case gemhost::EventType::Key:
        // Type-ahead, whoever waits: a key typed during a menu or a drag is not lost.
        // When it is full the oldest key goes: the latest typing is what counts.
        if (g_keys.size() >= KEY_LIMIT) g_keys.pop_front();
        g_keys.push_back(ev.key);
        break;
    case gemhost::EventType::Quit: {
        // The host window is going: no button stays held, so no drag waits for a release.
        vdi::set_mouse_buttons(0);
        const int16_t msg[8] = {AP_TERM, 0, 0, 0, 0, 0, 0, 0};
        post_message(msg);
        break;
    }
    case gemhost::EventType::Motion:
    case gemhost::EventType::Wheel: break;
    }
    return true;
}

bool drop_typed_key() {
    if (g_keys.empty()) return false;
    g_keys.pop_back();
    return true;
}

void mouse_state(int16_t* x, int16_t* y, int16_t* buttons, int16_t* kstate) {
    if (x) *x = vdi::mouse().x;
    if (y) *y = vdi::mouse().y;
    if (buttons) *buttons = vdi::mouse().buttons;
    if (kstate) *kstate = g_kstate;
}

uint32_t now_ms() { return gemhost::installed() ? gemhost::current().now_ms() : 0; }

void wait_buttons_up() {
    gemhost::Event ev;
    while (vdi::mouse().buttons != 0) {
        if (!next_input(ev, -1)) break;
    }
}

void poll_input() {
    gemhost::Event ev;
    // A millisecond lets a clock that only moves while the program waits move on.
    next_input(ev, 1);
}

void events_reset() {
    g_keys.clear();
    vdi::set_mouse_buttons(0);
    g_kstate = 0;
    g_polling = false;
    g_dclick_rate = 3;
    pointer_reset();
    if (gemhost::installed()) {
        gemhost::current().set_pointer(ARROW, nullptr);
        gemhost::current().show_pointer(true);
    }
}

}  // namespace aes

int16_t evnt_dclick(int16_t rate, int16_t setit) {
    if (setit && rate >= 0 && rate <= 4) aes::g_dclick_rate = rate;
    return aes::g_dclick_rate;
}

int16_t evnt_multi(int16_t flags, int16_t bclicks, int16_t bmask, int16_t bstate, int16_t m1flag, int16_t m1x,
                   int16_t m1y, int16_t m1w, int16_t m1h, int16_t m2flag, int16_t m2x, int16_t m2y, int16_t m2w,
                   int16_t m2h, int16_t* msgbuf, uint16_t tlow, uint16_t thigh, int16_t* mx, int16_t* my,
                   int16_t* mbutton, int16_t* kstate, int16_t* kreturn, int16_t* bclicks_out) {
    using namespace aes;
    const Request q{flags, bclicks, bmask, bstate, m1flag, {m1x, m1y, m1w, m1h}, m2flag, {m2x, m2y, m2w, m2h}};
    const uint32_t timer = (uint32_t(uint16_t(thigh)) << 16) | tlow;
    const uint32_t start = now_ms();
    bool had_input = false;
    bool button_changed = false;  // a press or release arrived during this call
    int16_t key = 0, clicks = 0;
    int16_t bx = 0, by = 0, bbuttons = 0, bkstate = 0;

    for (;;) {
        int16_t which = 0;
        if ((flags & MU_MESAG) && msgbuf && messages_waiting()) {
            take_message(msgbuf);
            which |= MU_MESAG;
        }
        if ((flags & MU_KEYBD) && !g_keys.empty()) {
            key = int16_t(g_keys.front());
            g_keys.pop_front();
            which |= MU_KEYBD;
        }
        if ((flags & MU_BUTTON) && button_holds(q)) {
            bx = vdi::mouse().x;
            by = vdi::mouse().y;
            bbuttons = vdi::mouse().buttons;
            bkstate = g_kstate;  // as at the press, whatever comes while the clicks are counted
            // Clicks are counted only after a fresh change into the wanted state.
            clicks = (button_changed && (bclicks & 0xFF) > 1) ? count_clicks(q) : 1;
            which |= MU_BUTTON;
        }
        if ((flags & MU_M1) && mouse_rect_holds(m1flag, q.m1)) which |= MU_M1;
        if ((flags & MU_M2) && mouse_rect_holds(m2flag, q.m2)) which |= MU_M2;
        const uint32_t elapsed = now_ms() - start;
        if ((flags & MU_TIMER) && elapsed >= timer) which |= MU_TIMER;

        // A program that polls a condition that already holds is given it once;
        // asked again with nothing new, it waits for input instead of spinning.
        const bool only_held = !had_input && !(which & (MU_MESAG | MU_KEYBD | MU_TIMER));
        if (which && !(only_held && g_polling)) {
            g_polling = only_held;
            if (mx) *mx = (which & MU_BUTTON) ? bx : vdi::mouse().x;
            if (my) *my = (which & MU_BUTTON) ? by : vdi::mouse().y;
            if (mbutton) *mbutton = (which & MU_BUTTON) ? bbuttons : vdi::mouse().buttons;
            if (kstate) *kstate = (which & MU_BUTTON) ? bkstate : g_kstate;
            if (kreturn) *kreturn = (which & MU_KEYBD) ? key : 0;
            if (bclicks_out) *bclicks_out = (which & MU_BUTTON) ? clicks : 0;
            return which;
        }

        const int32_t wait = (flags & MU_TIMER) ? int32_t(timer - elapsed) : -1;
        gemhost::Event ev;
        if (!next_input(ev, wait)) continue;
        had_input = true;
        switch (ev.type) {
        case gemhost::EventType::Key:
            // Taken into the type-ahead already, unless it opens a menu from the keyboard.
            if (screen_manager_active() && menu_key_opens(ev.key, int16_t(ev.shift))) {
                drop_typed_key();
                menu_keys(ev.key, int16_t(ev.shift));
            }
            break;
        case gemhost::EventType::Wheel:
            if (wheel_taken(ev.wheel)) return 0;
            if (screen_manager_active()) wm_wheel(ev.x, ev.y, ev.wheel);
            break;
        case gemhost::EventType::Motion:
            // A button held from a press elsewhere (a drag under way in a
            // window) keeps the menus shut: letting it go over an item would
            // choose it.
            if (screen_manager_active() && ev.y < menu_bar_height() && vdi::mouse().buttons == 0)
                menu_track(ev.x, ev.y);
            break;
        case gemhost::EventType::Press:
            if (ev.button == 1 && screen_manager_active() && wm_press(ev.x, ev.y)) break;
            button_changed = true;
            break;
        case gemhost::EventType::Release: button_changed = true; break;
        case gemhost::EventType::Quit: break;
        }
    }
}
