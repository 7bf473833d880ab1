// The current drive and directory: C: is the host root and its current
// directory the process's working directory; D: (the state directory) is
// always at its root.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "gem/dos/dos.h"

namespace {
constexpr int16_t kDriveC = 2;
constexpr int16_t kDriveD = 3;

// Copies s into buf when it fits with its terminator.
int16_t put(const std::string& s, char* buf, size_t cap) {
    if (!buf || s.size() + 1 > cap) return -1;
    std::memcpy(buf, s.c_str(), s.size() + 1);
    return 0;
}
}  // namespace

int16_t dos_gdrv() { return kDriveC; }

int16_t dos_gdir(int16_t drive, char* buf, size_t cap) {
    const int16_t d = drive == 0 ? dos_gdrv() : int16_t(drive - 1);
    if (d == kDriveD) return put("", buf, cap);
    if (d != kDriveC) return -1;
    std::string cwd(4096, '\0');
    while (!getcwd(cwd.data(), cwd.size())) {
        if (errno != ERANGE || cwd.size() > (1u << 20)) return -1;
        cwd.resize(cwd.size() * 2);
    }
    cwd.resize(std::strlen(cwd.c_str()));
    std::string dos;
    for (size_t i = 1; i < cwd.size(); ++i) dos += cwd[i] == '/' ? '\\' : cwd[i];
    return put(dos, buf, cap);
}
