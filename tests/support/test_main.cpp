// Every test program runs in a folder of its own: ctest starts many at once,
// and they must not share temporary files, the state drive or the settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

int main(int argc, char** argv) {
    char pattern[] = "/tmp/tambex-test-XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    if (dir == nullptr) return 2;
    const std::string root = dir;
    ::setenv("TEST_TMPDIR", root.c_str(), 1);
    ::setenv("XDG_STATE_HOME", (root + "/state").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return status;
}
