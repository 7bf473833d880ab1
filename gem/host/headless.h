// A host without a window: the screen stays in memory and input comes from a
// test, which drives the program as a person would and then reads the screen.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "gem/host/host.h"

namespace gemhost {

class HeadlessHost : public Host {
public:
    explicit HeadlessHost(bool has_display = true);

    // Host side, called by our GEM on the program's thread.
    bool open_display() override;
    void close_display() override;
    void present(const uint8_t* pixels, int x, int y, int w, int h) override;
    void present_changes(const uint8_t* pixels, const ScreenRect* rects, int count) override;
    bool next_event(Event& ev, int32_t timeout_ms) override;
    uint32_t now_ms() override;
    void set_pointer(int16_t shape, const MFORM* form) override;
    void show_pointer(bool visible) override;

    // Test side. Gestures are queued and handed over together by run_until_idle,
    // each a little later than the one before on the host's clock.
    // shift: the shift state held while the pointer moves or the button goes
    // down or up (K_LSHIFT, K_CTRL...); each gesture tells its own, as a real
    // keyboard's state comes with every event.
    void move(int x, int y, uint16_t shift = 0);
    void press(int button = 1, uint16_t shift = 0);
    void release(int button = 1, uint16_t shift = 0);
    // shift: the shift state held through the click (K_LSHIFT, K_CTRL...).
    void click(int x, int y, int button = 1, uint16_t shift = 0);
    void double_click(int x, int y);
    void drag(int x0, int y0, int x1, int y1);  // press, move in steps, release
    void key(uint16_t code, uint16_t shift = 0);
    void wheel(int x, int y, int notches);  // positive: towards the user
    void pause(uint32_t ms);                // time between the gestures around it
    void quit();                            // the host window's close button
    // Hands the queued input over and waits until the program waits for input
    // with nothing left, or has ended. False if neither happened in real time.
    bool run_until_idle(int real_timeout_ms = 20000);
    void program_ended();  // called when the program's thread ends
    bool ended() const;

    // The screen as last presented.
    uint8_t pixel(int x, int y) const;
    std::vector<uint8_t> screen() const;
    bool save_png(const std::string& path) const;
    // Pixels of all the changed parts the screen handed over so far, each
    // part counted whole (the screen itself is then copied by their box).
    long changed_area() const;
    int16_t pointer_shape() const;
    bool pointer_visible() const;
    int16_t pointer_x() const { return px_; }
    int16_t pointer_y() const { return py_; }

private:
    struct Pending {
        Event ev;
        uint32_t delay;  // after the previous queued event
    };
    void queue(EventType type, int button = 0, uint16_t key = 0, uint16_t shift = 0, uint32_t delay = 20);

    bool has_display_;
    bool open_ = false;
    std::vector<uint8_t> screen_;
    std::vector<Pending> pending_;  // test side, not yet handed over
    std::deque<Event> queue_;       // handed over, not yet taken
    long changed_area_ = 0;
    uint32_t clock_ = 1000;
    int16_t px_ = 320, py_ = 240;  // pointer as the test moved it
    int16_t shape_ = 0;
    bool visible_ = true;
    bool idle_ = false;
    bool ended_ = false;
    mutable std::mutex mu_;
    std::condition_variable cv_;
};

}  // namespace gemhost
