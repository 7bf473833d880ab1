// Replacing a file only once its new contents are completely on disk.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "gem/dos/dos.h"

namespace fs = std::filesystem;

namespace {
// A name in the target's folder that nothing else uses, made with O_EXCL.
int create_temp(const std::string& target, std::string& temp) {
    const fs::path t(target);
    const fs::path dir = t.has_parent_path() ? t.parent_path() : fs::path(".");
    // Seeded once per run: a program writing many files asks the system once.
    static std::minstd_rand numbers{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate =
            (dir / ("." + t.filename().string() + ".tmp" + std::to_string(numbers() % 1000000u))).string();
        // 0666 less the umask: what a plain fopen would have made.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temp = candidate;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// A file-size limit would end the program in the middle of a write, leaving
// the temporary file behind; ignored, it makes the write fail like a full disk.
void survive_file_size_limit() {
    struct sigaction sa;
    if (::sigaction(SIGXFSZ, nullptr, &sa) == 0 && sa.sa_handler == SIG_DFL) std::signal(SIGXFSZ, SIG_IGN);
}
}  // namespace

FILE* dos_safe_open(const char* name, DosSafeFile& sf) {
    sf = DosSafeFile{};
    survive_file_size_limit();
    std::string target = dos_host_path(name);
    if (target.empty()) return nullptr;
    std::error_code ec;
    const fs::file_status st = fs::status(target, ec);
    if (fs::exists(st)) {
        // Writing through a link replaces the file it names, not the link.
        if (!fs::is_regular_file(st)) return nullptr;
        const fs::path real = fs::canonical(target, ec);
        if (ec) return nullptr;
        target = real.string();
        // A file the user may not write stays as it is, as with a plain fopen.
        if (::access(target.c_str(), W_OK) != 0) return nullptr;
    }
    const int fd = create_temp(target, sf.temp);
    if (fd < 0) return nullptr;
    sf.f = ::fdopen(fd, "wb");
    if (sf.f == nullptr) {
        ::close(fd);
        ::unlink(sf.temp.c_str());
        return nullptr;
    }
    sf.target = target;
    return sf.f;
}

namespace {
int commit(DosSafeFile& sf, bool synced) {
    if (sf.f == nullptr) return -1;
    bool ok = std::fflush(sf.f) == 0 && !std::ferror(sf.f);
    if (synced) ok = ok && ::fsync(::fileno(sf.f)) == 0;
    struct stat old_st;
    if (ok && ::stat(sf.target.c_str(), &old_st) == 0)
        ok = ::fchmod(::fileno(sf.f), old_st.st_mode & 07777) == 0;
    ok = (std::fclose(sf.f) == 0) && ok;
    sf.f = nullptr;
    ok = ok && ::rename(sf.temp.c_str(), sf.target.c_str()) == 0;
    if (!ok) ::unlink(sf.temp.c_str());
    sf.temp.clear();
    return ok ? 0 : -1;
}
}  // namespace

int dos_safe_commit(DosSafeFile& sf) { return commit(sf, true); }

int dos_safe_commit_unsynced(DosSafeFile& sf) { return commit(sf, false); }

void dos_safe_discard(DosSafeFile& sf) {
    if (sf.f != nullptr) std::fclose(sf.f);
    sf.f = nullptr;
    if (!sf.temp.empty()) ::unlink(sf.temp.c_str());
    sf.temp.clear();
}
