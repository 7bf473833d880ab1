// The C library's file calls on DOS or host names.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include "gem/dos/dos.h"

namespace {

// open() flags for an fopen mode ("rb", "w", "a+", ...); false for a mode fopen
// would not take. The file is truncated only once it is known to be plain.
bool open_flags(const char* mode, int& flags, bool& truncate) {
    const bool plus = std::strchr(mode, '+') != nullptr;
    truncate = false;
    switch (mode[0]) {
    case 'r': flags = plus ? O_RDWR : O_RDONLY; break;
    case 'w': flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT, truncate = true; break;
    case 'a': flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND; break;
    default: return false;
    }
    // Not waiting here: a pipe without a writer would hold the program up.
    flags |= O_NONBLOCK | O_CLOEXEC;
    return true;
}

FILE* fail(int fd, int error) {
    if (fd >= 0) ::close(fd);
    errno = error;
    return nullptr;
}

}  // namespace

FILE* dos_fopen(const char* name, const char* mode) {
    // As fopen itself does, a call without the memory for the name fails with ENOMEM.
    std::string path;
    try {
        path = dos_host_path(name);
    } catch (const std::bad_alloc&) {
        return fail(-1, ENOMEM);
    }
    int flags = 0;
    bool truncate = false;
    if (path.empty() || !mode || !open_flags(mode, flags, truncate)) return fail(-1, ENOENT);
    const int fd = ::open(path.c_str(), flags, 0666);
    // A pipe that nobody reads refuses a writer at once: no plain file either.
    if (fd < 0) return fail(-1, errno == ENXIO ? ENODEV : errno);
    struct stat st;
    if (::fstat(fd, &st) != 0) return fail(fd, errno);
    // A folder opens for reading on this host; DOS would refuse it.
    if (S_ISDIR(st.st_mode)) return fail(fd, EISDIR);
    if (!S_ISREG(st.st_mode)) return fail(fd, ENODEV);
    if (truncate && ::ftruncate(fd, 0) != 0) return fail(fd, errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* f = ::fdopen(fd, mode);
    if (!f) return fail(fd, errno);
    return f;
}

int dos_remove(const char* name) {
    const std::string path = dos_host_path(name);
    if (path.empty()) {
        errno = ENOENT;
        return -1;
    }
    return std::remove(path.c_str());
}

int dos_rename(const char* from, const char* to) {
    const std::string a = dos_host_path(from);
    const std::string b = dos_host_path(to);
    if (a.empty() || b.empty()) {
        errno = ENOENT;
        return -1;
    }
    return std::rename(a.c_str(), b.c_str());
}

bool dos_is_dir(const char* name) {
    const std::string path = dos_host_path(name);
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

bool dos_parent_is_dir(const char* name) {
    const std::string path = dos_host_path(name);
    if (path.empty()) return false;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    return parent.empty() || std::filesystem::is_directory(parent, ec);
}

bool dos_exists(const char* name) {
    const std::string path = dos_host_path(name);
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool dos_same_file(const char* a, const char* b) {
    const std::string pa = dos_host_path(a), pb = dos_host_path(b);
    struct stat sa, sb;
    if (pa.empty() || pb.empty() || ::stat(pa.c_str(), &sa) != 0 || ::stat(pb.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool dos_name_fits(const char* name) {
    const std::string path = dos_host_path(name);
    if (path.empty() || path.size() >= size_t(PATH_MAX)) return false;
    size_t part = 0;
    for (const char c : path) {
        part = c == '/' ? 0 : part + 1;
        if (part > size_t(NAME_MAX)) return false;
    }
    return true;
}
