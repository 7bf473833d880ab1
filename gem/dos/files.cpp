// The C library's file calls on DOS or host names.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "gem/dos/dos.h"

FILE* dos_fopen(const char* name, const char* mode) {
    const std::string path = dos_host_path(name);
    if (path.empty() || !mode) {
        errno = ENOENT;
        return nullptr;
    }
    return std::fopen(path.c_str(), mode);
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
