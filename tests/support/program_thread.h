// Runs a piece of "program" on a thread of its own against a fresh AES on the
// headless host, so that the test can move the pointer, click and look at the
// screen while the program waits inside the AES.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "gem/gem.h"
#include "gem/host/headless.h"

class ProgramThread {
public:
    ProgramThread() { gemhost::install(&host); }
    ~ProgramThread() {
        if (thread_.joinable()) {
            // A program still waiting is asked to end as the host would ask it.
            for (int i = 0; i < 5 && !host.ended(); ++i) {
                host.key(0x011B);
                host.quit();
                host.run_until_idle(5000);
            }
            if (host.ended()) thread_.join();
            else thread_.detach();
        }
        gemhost::install(nullptr);
    }

    // Starts body between appl_init and appl_exit; waits until it waits for input.
    bool start(std::function<void()> body) {
        thread_ = std::thread([this, body] {
            if (appl_init() >= 0) {
                body();
                appl_exit();
            }
            host.program_ended();
        });
        return host.run_until_idle();
    }

    // Hands the queued input over and waits until the program waits again.
    bool idle() { return host.run_until_idle(); }
    // Waits for the program to finish.
    bool finish() {
        host.run_until_idle();
        if (!host.ended()) return false;
        thread_.join();
        return true;
    }

    int count(int x, int y, int w, int h, int colour) const {
        const std::vector<uint8_t> px = host.screen();
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) n += px[size_t(j) * SCREEN_W + size_t(i)] == colour;
        return n;
    }

    gemhost::HeadlessHost host;

private:
    std::thread thread_;
};
