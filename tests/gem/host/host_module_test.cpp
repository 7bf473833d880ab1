// Where the window host module is looked for: never the working folder.
#include "gem/host/host_module.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A working folder holding something by the module's name, left on return.
class PlantedModule : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tambex_host_module_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "bin");
        for (const fs::path& p : {dir_ / "tambex_sdl.so", dir_ / "bin" / "tambex_sdl.so"}) {
            std::FILE* f = std::fopen(p.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fputs("not a module", f);
            std::fclose(f);
        }
        old_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    fs::path dir_, old_;
};

TEST_F(PlantedModule, NoFullProgramFolderLooksNowhere) {
    for (const std::string program_dir : {"", "bin", "."}) {
        std::string why;
        EXPECT_EQ(gemhost::load_sdl_host(program_dir, why), nullptr) << program_dir;
        // Had the planted file been opened, the loader's complaint would name it.
        EXPECT_EQ(why.find("tambex_sdl.so:"), std::string::npos) << program_dir << ": " << why;
        EXPECT_FALSE(why.empty());
    }
}

TEST_F(PlantedModule, FullProgramFolderIsTheOneTried) {
    std::string why;
    EXPECT_EQ(gemhost::load_sdl_host(dir_.string(), why), nullptr);
    EXPECT_NE(why.find((dir_ / "tambex_sdl.so").string()), std::string::npos) << why;
}

}  // namespace
