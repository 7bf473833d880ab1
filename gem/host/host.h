// The one narrow interface between our GEM and the machine it runs on:
// a framebuffer to show, input events, a clock and the pointer.
#pragma once
#include <algorithm>
#include <cstdint>

struct MFORM;

namespace gemhost {

enum class EventType : uint8_t { Motion, Press, Release, Key, Quit, Wheel };

struct Event {
    EventType type = EventType::Motion;
    int16_t x = 0, y = 0;  // pointer position in screen pixels (all types)
    int16_t button = 0;    // Press/Release: 1 left, 2 right
    uint16_t key = 0;      // Key: BIOS code, scan code high byte, character low byte
    uint16_t shift = 0;    // shift state bits (K_RSHIFT, K_LSHIFT, K_CTRL, K_ALT)
    int16_t wheel = 0;     // Wheel: notches turned, positive towards the user (down the page)
    uint32_t time_ms = 0;  // host clock when it happened
};

// A rectangle of the screen in pixels.
struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class Host {
public:
    virtual ~Host() = default;
    // Opens the screen; false when there is no display (GEM "not resident").
    virtual bool open_display() = 0;
    virtual void close_display() = 0;
    // The 640 x 480 colour-index screen changed inside (x, y, w, h).
    virtual void present(const uint8_t* pixels, int x, int y, int w, int h) = 0;
    // The screen changed inside the `count` rectangles (at least one, none
    // empty or reaching off the screen; they may overlap). A host that can
    // show a part at a time converts only these; by default it is handed the
    // box that holds them all. (Defined here: the window host is a module
    // built without the rest of our GEM.)
    virtual void present_changes(const uint8_t* pixels, const ScreenRect* rects, int count) {
        if (count <= 0) return;
        int x1 = rects[0].x, y1 = rects[0].y, x2 = x1 + rects[0].w, y2 = y1 + rects[0].h;
        for (int i = 1; i < count; ++i) {
            x1 = std::min(x1, rects[i].x);
            y1 = std::min(y1, rects[i].y);
            x2 = std::max(x2, rects[i].x + rects[i].w);
            y2 = std::max(y2, rects[i].y + rects[i].h);
        }
        present(pixels, x1, y1, x2 - x1, y2 - y1);
    }
    // Next input event; waits at most timeout_ms (-1: until one comes). False on time-out.
    virtual bool next_event(Event& ev, int32_t timeout_ms) = 0;
    virtual uint32_t now_ms() = 0;
    // Pointer: shape is a graf_mouse number (form given for USER_DEF), visible or hidden.
    virtual void set_pointer(int16_t shape, const MFORM* form) = 0;
    virtual void show_pointer(bool visible) = 0;
    virtual void beep() {}
};

// The host our GEM uses; the program's entry installs one before appl_init.
void install(Host* host);
Host& current();
bool installed();

}  // namespace gemhost
