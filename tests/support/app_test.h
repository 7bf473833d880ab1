// A test fixture that runs the whole program and, when a test fails, keeps a
// picture of the screen it failed on.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/app_runner.h"

class AppTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (HasFailure() && app_ != nullptr)
            ADD_FAILURE() << "screen: "
                          << app_->screenshot(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    AppRunner& start(std::vector<std::string> files = {}) {
        app_ = std::make_unique<AppRunner>(std::move(files));
        EXPECT_TRUE(app_->start());
        return *app_;
    }
    void stop() { app_.reset(); }
    std::unique_ptr<AppRunner> app_;
};
