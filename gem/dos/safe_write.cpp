// Replacing a file only once its new contents are completely on disk.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "gem/dos/dos.h"

namespace {

constexpr int LINK_HOPS = 40;  // as many as the kernel follows before ELOOP

// The folder part of a host path, with its slash; empty for the working folder.
std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool read_link(const std::string& path, std::string& to) {
    std::vector<char> buf(256);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
        if (n < 0) return false;
        if (size_t(n) < buf.size()) {
            to.assign(buf.data(), size_t(n));
            return !to.empty();
        }
        if (buf.size() > (1u << 16)) return false;
        buf.resize(buf.size() * 2);
    }
}

// Follows the links of path one by one, each relative to the folder it lies
// in, to the name the data belongs under. That name need not exist yet (a
// link to a file still to be made); false when the way there is broken.
bool follow_links(std::string& path) {
    for (int hop = 0; hop < LINK_HOPS; ++hop) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
        if (!S_ISLNK(st.st_mode)) return true;
        std::string to;
        if (!read_link(path, to)) return false;
        path = to[0] == '/' ? to : folder_of(path) + to;
    }
    errno = ELOOP;
    return false;
}

// A short name in the target's folder that nothing else uses, made with
// O_EXCL. It does not grow with the target's name, so every name the file
// system takes can be saved, and the rename over the target stays in one folder.
int create_temp(const std::string& target, std::string& temp) {
    static const char DIGITS[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const std::string dir = folder_of(target);
    // Seeded once per run: a program writing many files asks the system once.
    static std::minstd_rand numbers{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = dir + ".tambex-";
        uint32_t r = uint32_t(numbers());
        for (int i = 0; i < 6; ++i, r /= 36) candidate += DIGITS[r % 36];
        candidate += ".tmp";
        // 0666 less the umask: what a plain fopen would have made.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temp = std::move(candidate);  // taken over: no memory needed once the file exists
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
    // Writing through a link replaces the file it names, not the link.
    if (target.empty() || !follow_links(target)) return nullptr;
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return nullptr;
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
    sf.target = std::move(target);
    return sf.f;
}

namespace {
int commit(DosSafeFile& sf, bool synced) {
    if (sf.f == nullptr) return -1;
    bool ok = std::fflush(sf.f) == 0 && !std::ferror(sf.f);
    if (synced) ok = ok && ::fsync(::fileno(sf.f)) == 0;
    struct stat old_st;
    if (ok && ::stat(sf.target.c_str(), &old_st) == 0) ok = ::fchmod(::fileno(sf.f), old_st.st_mode & 07777) == 0;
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
