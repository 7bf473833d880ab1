// Where the program's own files live on this host.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "gem/dos/dos.h"

namespace {

std::string g_app_dir;

// The folder of the running executable, or "." when the host does not say.
std::string exe_dir() {
    std::string buf(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return ".";
    buf.resize(size_t(n));
    const size_t slash = buf.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : buf.substr(0, slash);
}

std::string home_dir() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* pw = getpwuid(getuid())) return pw->pw_dir;
    return ".";
}

// mkdir -p; failures show later, when a file in it does not open.
void make_dirs(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            const std::string part = path.substr(0, i);
            if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return;
        }
    }
}

// $VAR/tambex when VAR holds an absolute path (relative ones are ignored,
// as the XDG rules say), else ~/fallback/tambex.
std::string xdg_dir(const char* var, const char* fallback) {
    const char* v = std::getenv(var);
    std::string base = v && v[0] == '/' ? std::string(v) : home_dir() + "/" + fallback;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/tambex";
}

}  // namespace

std::string dos_app_dir() { return g_app_dir.empty() ? exe_dir() : g_app_dir; }
void dos_set_app_dir(const std::string& dir) { g_app_dir = dir; }
// Looking for the configuration makes nothing: its folder appears with the first write.
std::string dos_config_dir() { return xdg_dir("XDG_CONFIG_HOME", ".config"); }
std::string dos_state_dir() {
    const std::string dir = xdg_dir("XDG_STATE_HOME", ".local/state");
    make_dirs(dir);
    return dir;
}

int dos_make_folder_of(const char* name) {
    const std::string path = dos_host_path(name);
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return 0;  // the working folder or the root
    const std::string dir = path.substr(0, slash);
    make_dirs(dir);
    struct stat st;
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : -1;
}
