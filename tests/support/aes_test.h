// A fresh AES on the headless host, driven from the test's own thread: input
// is queued first, then handed over, and the AES call under test takes it.
#pragma once
#include <gtest/gtest.h>

#include "gem/gem.h"
#include "gem/host/headless.h"

class AesTest : public ::testing::Test {
protected:
    void SetUp() override {
        gemhost::install(&host);
        ASSERT_EQ(appl_init(), 0);
    }
    void TearDown() override {
        appl_exit();
        gemhost::install(nullptr);
    }

    // Hands the queued input to the AES without waiting for it to be used.
    void hand_over() { host.run_until_idle(0); }

    gemhost::HeadlessHost host;
};
