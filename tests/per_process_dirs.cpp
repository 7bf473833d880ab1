// Every test program gets configuration and state directories of its own,
// made fresh when it starts, so that tests running side by side never share
// a configuration file or a trace log, and a test run never touches the
// user's own ~/.config/tambex or ~/.local/state/tambex.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PerProcessDirs {
public:
    PerProcessDirs() : owner_(getpid()) {
        std::string tmpl = std::string(TAMBEX_BIN_DIR) + "/../test-dirs/run.XXXXXX";
        std::error_code err;
        std::filesystem::create_directories(std::string(TAMBEX_BIN_DIR) + "/../test-dirs", err);
        if (!mkdtemp(tmpl.data())) return;
        dir_ = tmpl;
        setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
        setenv("XDG_STATE_HOME", (dir_ + "/state").c_str(), 1);
    }
    ~PerProcessDirs() {
        // A death test's child ends through exit() as well: only the process
        // that made the directories takes them away.
        if (dir_.empty() || getpid() != owner_) return;
        std::error_code err;
        std::filesystem::remove_all(dir_, err);
    }

private:
    pid_t owner_;
    std::string dir_;
};

const PerProcessDirs g_dirs;

}  // namespace
