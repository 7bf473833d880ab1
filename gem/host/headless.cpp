/*
 * Plays a test's gestures to the program's thread on a simulated clock and keeps the presented
 * pixels in memory for the test to read. Gestures gather in pending_ with relative delays;
 * run_until_idle stamps them with times, moves them into queue_ and sleeps until the program has
 * used them up or ended. next_event takes them out and is what moves the clock on. mu_ and cv_
 * join the two threads, but gestures touch pending_, px_ and py_ without the lock, so they must
 * all come from one thread.
 */
#include "gem/host/headless.h"

#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "gem/host/screen_format.h"

namespace gemhost {

HeadlessHost::HeadlessHost(bool has_display)
    : has_display_(has_display), screen_(size_t(gemscreen::W) * gemscreen::H, 0) {}

bool HeadlessHost::open_display() {
    open_ = has_display_;
    return open_;
}

void HeadlessHost::close_display() { open_ = false; }

// `pixels` is the whole frame, so one offset serves both buffers: x 10, y 2 gives 2 * 640 + 10 =
// 1290. The rectangle is not clipped and must lie inside the screen.
void HeadlessHost::present(const uint8_t* pixels, int x, int y, int w, int h) {
    std::lock_guard<std::mutex> lock(mu_);
    for (int row = y; row < y + h; ++row) {
        const size_t off = size_t(row) * gemscreen::W + size_t(x);
        std::copy(pixels + off, pixels + off + size_t(w), screen_.begin() + long(off));
    }
}

void HeadlessHost::present_changes(const uint8_t* pixels, const ScreenRect* rects, int count) {
    {
        // This scope ends before the base class calls present, which locks mu_ again; a std::mutex
        // held twice by one thread would hang.
        std::lock_guard<std::mutex> lock(mu_);
        for (int i = 0; i < count; ++i) changed_area_ += long(rects[i].w) * long(rects[i].h);
    }
    Host::present_changes(pixels, rects, count);
}

long HeadlessHost::changed_area() const {
    std::lock_guard<std::mutex> lock(mu_);
    return changed_area_;
}

bool HeadlessHost::next_event(Event& ev, int32_t timeout_ms) {
    std::unique_lock<std::mutex> lock(mu_);
    if (queue_.empty()) {
        if (timeout_ms >= 0) {
            // Nobody is going to press anything meanwhile: time simply passes.
            clock_ += uint32_t(timeout_ms);
            return false;
        }
        // Only an endless wait counts as idle. A program that keeps polling with time-outs never
        // sets this, and run_until_idle then runs out its real time.
        idle_ = true;
        cv_.notify_all();
        cv_.wait(lock, [this] { return !queue_.empty(); });
        idle_ = false;
    }
    const Event& front = queue_.front();
    // With the clock at 1000, an event at 1030 and a time-out of 20, the first call returns false
    // at 1020 and the second delivers the event at 1030.
    if (timeout_ms >= 0 && front.time_ms > clock_ + uint32_t(timeout_ms)) {
        clock_ += uint32_t(timeout_ms);
        return false;
    }
    ev = front;
    queue_.pop_front();
    // A batch handed over while older events are still queued is stamped from the present clock,
    // so its times can lie behind theirs; the clock must not run back.
    clock_ = std::max(clock_, ev.time_ms);
    return true;
}

uint32_t HeadlessHost::now_ms() {
    std::lock_guard<std::mutex> lock(mu_);
    return clock_;
}

void HeadlessHost::set_pointer(int16_t shape, const MFORM*) {
    std::lock_guard<std::mutex> lock(mu_);
    shape_ = shape;
}

void HeadlessHost::show_pointer(bool visible) {
    std::lock_guard<std::mutex> lock(mu_);
    visible_ = visible;
}

void HeadlessHost::queue(EventType type, int button, uint16_t key, uint16_t shift, uint32_t delay) {
    Event ev;
    ev.type = type;
    ev.x = px_;
    ev.y = py_;
    ev.button = int16_t(button);
    ev.key = key;
    ev.shift = shift;
    pending_.push_back({ev, delay});
}

void HeadlessHost::move(int x, int y, uint16_t shift) {
    px_ = int16_t(x);
    py_ = int16_t(y);
    queue(EventType::Motion, 0, 0, shift, 10);
}

void HeadlessHost::press(int button, uint16_t shift) { queue(EventType::Press, button, 0, shift); }
void HeadlessHost::release(int button, uint16_t shift) { queue(EventType::Release, button, 0, shift, 40); }

// From clock 1000 the events fall at 2000 (pause), 2010 (move), 2030 (press) and 2070 (release).
void HeadlessHost::click(int x, int y, int button, uint16_t shift) {
    pause(1000);  // far from any earlier click: never half of a double click
    move(x, y, shift);
    queue(EventType::Press, button, 0, shift);
    queue(EventType::Release, button, 0, shift, 40);
}

void HeadlessHost::double_click(int x, int y) {
    pause(1000);
    move(x, y);
    press();
    release();
    // Queued directly for a gap of 40 where press() gives 20; the second press comes 80 ms after
    // the first.
    queue(EventType::Press, 1, 0, 0, 40);
    release();
}

void HeadlessHost::drag(int x0, int y0, int x1, int y1) {
    pause(1000);
    move(x0, y0);
    press();
    const int steps = 8;
    // Multiplying before dividing makes the last step land exactly on the end point: 100 to 110
    // goes 101, 102, 103, 105, 106, 107, 108, 110.
    for (int i = 1; i <= steps; ++i) move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    release();
}

void HeadlessHost::key(uint16_t code, uint16_t shift) { queue(EventType::Key, 0, code, shift, 30); }

void HeadlessHost::wheel(int x, int y, int notches) {
    move(x, y);
    queue(EventType::Wheel);
    // queue() takes no notches, so they are written into the event it has just appended.
    pending_.back().ev.wheel = int16_t(notches);
}

void HeadlessHost::pause(uint32_t ms) {
    // A pointer report carrying the pause as its delay.
    Event ev;
    ev.type = EventType::Motion;
    ev.x = px_;
    ev.y = py_;
    pending_.push_back({ev, ms});
}

void HeadlessHost::quit() { queue(EventType::Quit); }

bool HeadlessHost::run_until_idle(int real_timeout_ms) {
    std::unique_lock<std::mutex> lock(mu_);
    uint32_t t = clock_;
    for (Pending& p : pending_) {
        t += p.delay;
        p.ev.time_ms = t;
        queue_.push_back(p.ev);
    }
    pending_.clear();
    if (!queue_.empty()) idle_ = false;
    cv_.notify_all();
    // This limit is real time, unlike the simulated delays above.
    return cv_.wait_for(lock, std::chrono::milliseconds(real_timeout_ms),
                        [this] { return ended_ || (idle_ && queue_.empty()); });
}

void HeadlessHost::program_ended() {
    std::lock_guard<std::mutex> lock(mu_);
    ended_ = true;
    cv_.notify_all();
}

bool HeadlessHost::ended() const {
    std::lock_guard<std::mutex> lock(mu_);
    return ended_;
}

uint8_t HeadlessHost::pixel(int x, int y) const {
    std::lock_guard<std::mutex> lock(mu_);
    if (x < 0 || y < 0 || x >= gemscreen::W || y >= gemscreen::H) return 0;
    return screen_[size_t(y) * gemscreen::W + size_t(x)];
}

std::vector<uint8_t> HeadlessHost::screen() const {
    std::lock_guard<std::mutex> lock(mu_);
    return screen_;
}

int16_t HeadlessHost::pointer_shape() const {
    std::lock_guard<std::mutex> lock(mu_);
    return shape_;
}

bool HeadlessHost::pointer_visible() const {
    std::lock_guard<std::mutex> lock(mu_);
    return visible_;
}

bool HeadlessHost::save_png(const std::string& path) const {
    // Works on a copy, so the program's thread is not held up while the file is written.
    const std::vector<uint8_t> px = screen();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, gemscreen::W, gemscreen::H, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row(size_t(gemscreen::W) * 3);
    for (int y = 0; y < gemscreen::H; ++y) {
        for (int x = 0; x < gemscreen::W; ++x) {
            const uint8_t* c = gemscreen::palette[px[size_t(y) * gemscreen::W + size_t(x)] & 15];
            std::copy(c, c + 3, row.begin() + long(x) * 3);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

}  // namespace gemhost
