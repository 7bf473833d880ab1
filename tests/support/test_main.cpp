// Every test program runs in a folder of its own: ctest starts many at once,
// and they must not share temporary files, the state drive or the settings.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {
pid_t main_pid = 0;
bool tests_done = false;

// The program ends itself after a failed load check; inside a test program
// that would end every test at once, whatever its status said.
void refuse_early_exit() {
    if (tests_done || ::getpid() != main_pid) return;  // a death test's own child may end as it likes
    std::fputs("the test program was ended before its tests were done\n", stderr);
    std::fflush(stderr);
    ::_exit(3);
}
}  // namespace

int main(int argc, char** argv) {
    main_pid = ::getpid();
    std::atexit(refuse_early_exit);
    char pattern[] = "/tmp/tambex-test-XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    if (dir == nullptr) return 2;
    const std::string root = dir;
    ::setenv("TEST_TMPDIR", root.c_str(), 1);
    ::setenv("XDG_STATE_HOME", (root + "/state").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    tests_done = true;
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return status;
}
