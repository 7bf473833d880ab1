// Starts the whole program on the headless host, in-process, on a thread of
// its own, so that a test can click and type at it and look at the screen.
#pragma once
#include <string>
#include <thread>
#include <vector>

#include "gem/host/headless.h"

class AppRunner {
public:
    explicit AppRunner(std::vector<std::string> files = {}, bool has_display = true);
    ~AppRunner();

    // Starts the program and waits until it waits for input (or has ended).
    bool start();
    // Hands the queued input over and waits until the program is idle again.
    bool idle();
    bool ended() const { return host.ended(); }
    int exit_status() const { return status_; }
    // Saves the screen as a PNG under the build tree; returns its path.
    std::string screenshot(const std::string& name) const;

    gemhost::HeadlessHost host;
    // Where the program finds TAMBEX.RSC; set before start() to run it from elsewhere.
    std::string app_dir = TAMBEX_BIN_DIR;

private:
    std::vector<std::string> args_;
    std::thread thread_;
    int status_ = -1;
};

// Every pixel of the screen rectangle has colour c.
bool screen_area_is(const gemhost::HeadlessHost& host, int x, int y, int w, int h, int c);
// Counts pixels of colour c in the rectangle.
int screen_count(const gemhost::HeadlessHost& host, int x, int y, int w, int h, int c);
