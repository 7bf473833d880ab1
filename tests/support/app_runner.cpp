/*
 * Runs tambex_main on a second thread while the test's thread queues input and waits for the host
 * to go idle. start() comes first, then input and idle() in turn. The destructor keeps answering
 * dialogs and asking to quit until the thread can be joined. The pixel helpers count on a copy of
 * the screen.
 */
#include "tests/support/app_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "gem/dos/dos.h"
#include "shell/app.h"
#include "tests/support/app_screen.h"

AppRunner::AppRunner(std::vector<std::string> files, bool has_display) : host(has_display) {
    // The program's argv points into these strings, so args_ must stay unchanged once start() has
    // run.
    args_.push_back(std::string(TAMBEX_BIN_DIR) + "/tambex");
    for (std::string& f : files) args_.push_back(std::move(f));
}

AppRunner::~AppRunner() {
    if (!thread_.joinable()) return;
    // Close the program as a person would, as many times as it takes.
    for (int i = 0; i < 20 && !host.ended(); ++i) {
        host.key(0x011B);  // Escape out of a dialog
        host.key(0x1C0D);  // or Return on its default button
        host.quit();
        host.run_until_idle(5000);
        // Work left unsaved makes Quit ask first; its middle button quits without saving.
        const std::vector<Point> buttons = host.ended() ? std::vector<Point>{} : alert_buttons(host, 3);
        if (buttons.size() == 3) {
            host.click(buttons[1].x, buttons[1].y);
            host.run_until_idle(5000);
        }
    }
    if (host.ended()) {
        thread_.join();
    } else {
        ADD_FAILURE() << "the program did not end";
        // Destroying a std::thread that is still joinable calls std::terminate, which would end
        // the whole test run.
        thread_.detach();
    }
}

bool AppRunner::start() {
    gemhost::install(&host);
    dos_set_app_dir(app_dir);
    thread_ = std::thread([this] {
        std::vector<char*> argv;
        for (std::string& a : args_) argv.push_back(a.data());
        argv.push_back(nullptr);
        status_ = tambex_main(int(args_.size()), argv.data());
        // Comes last, so that status_ is set before the host is told of the end.
        host.program_ended();
    });
    return host.run_until_idle();
}

bool AppRunner::idle() { return host.run_until_idle(); }

std::string AppRunner::screenshot(const std::string& name) const {
    const std::string dir = std::string(TAMBEX_BIN_DIR) + "/../screens";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/" + name + ".png";
    host.save_png(path);
    return path;
}

// Pixels off the screen never match: at x = 636 a width of 8 finds 4 columns at most, giving
// false. An empty rectangle gives true.
bool screen_area_is(const gemhost::HeadlessHost& host, int x, int y, int w, int h, int c) {
    return screen_count(host, x, y, w, h, c) == w * h;
}

int screen_count(const gemhost::HeadlessHost& host, int x, int y, int w, int h, int c) {
    const std::vector<uint8_t> px = host.screen();
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (i >= 0 && j >= 0 && i < 640 && j < 480 && px[size_t(j) * 640 + size_t(i)] == c) ++n;
    return n;
}
