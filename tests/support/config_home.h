// A configuration folder of the test's own: XDG_CONFIG_HOME points at a fresh
// temporary folder while it lives, so that no test reads or writes the
// settings of the user running it, nor those of another test.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "shell/config.h"

// The file as written with the settings at their defaults: one line a
// setting, its value as four hex digits.
inline const std::string DEFAULT_CONFIG_FILE =
    "TAMBEX.Colour.Edit.0: 000c\n"
    "TAMBEX.Colour.Edit.1: 0000\n"
    "TAMBEX.Colour.Edit.2: 0005\n"
    "TAMBEX.Colour.Edit.3: 000d\n"
    "TAMBEX.Shade.Edit.0: 0007\n"
    "TAMBEX.Shade.Edit.1: 0007\n"
    "TAMBEX.Shade.Edit.2: 0002\n"
    "TAMBEX.Shade.Edit.3: 0005\n"
    "TAMBEX.Colour.Window.0: 0006\n"
    "TAMBEX.Shade.Window.0: 0004\n";

class ConfigHome {
public:
    ConfigHome() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = std::filesystem::path(::testing::TempDir()) /
                ("config-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_);
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old, had_old_ = true;
        ::setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
        config_path[0] = '\0';  // found again, in this folder
    }
    ~ConfigHome() {
        if (had_old_) ::setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        config_path[0] = '\0';
        config_defaults();
        std::error_code ec;
        std::filesystem::remove_all(home_, ec);
    }
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;

    const std::filesystem::path& home() const { return home_; }
    std::filesystem::path folder() const { return home_ / "tambex"; }
    std::filesystem::path file() const { return folder() / "TAMBEX.CFG"; }

    void write(const std::string& bytes) const {
        std::filesystem::create_directories(folder());
        std::ofstream(file(), std::ios::binary) << bytes;
    }
    // The file's contents; "(none)" when there is no file.
    std::string read() const {
        std::ifstream in(file(), std::ios::binary);
        if (!in) return "(none)";
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path home_;
    std::string old_;
    bool had_old_ = false;
};
