// DOS wildcards: '*' any run of characters, '?' any one, letters without regard to case.
#include <cctype>

#include "gem/dos/dos.h"

namespace {
bool same(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}
}  // namespace

bool dos_match(const char* name, const char* pattern) {
    if (!name || !pattern) return false;
    // "*.*" is every name, with or without an extension, as on DOS.
    if (pattern[0] == '*' && pattern[1] == '.' && pattern[2] == '*' && pattern[3] == '\0') return true;
    const char* star = nullptr;  // last '*' seen, and where the name stood then
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern && (*pattern == '?' || same(*pattern, *name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}
