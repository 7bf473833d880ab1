// DOS wildcards: '*' any run of characters, '?' any one, letters without
// regard to case; a comma separates patterns of which any may match.
#include <cctype>
#include <cstring>

#include "gem/dos/dos.h"

namespace {
bool same(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// The pattern [pattern, end) against the whole name.
bool match_one(const char* name, const char* pattern, const char* end) {
    // "*.*" is every name, with or without an extension, as on DOS.
    if (end - pattern == 3 && std::strncmp(pattern, "*.*", 3) == 0) return true;
    const char* star = nullptr;  // last '*' seen, and where the name stood then
    const char* resume = nullptr;
    while (*name) {
        if (pattern < end && *pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (pattern < end && (*pattern == '?' || same(*pattern, *name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (pattern < end && *pattern == '*') ++pattern;
    return pattern == end;
}
}  // namespace

bool dos_match(const char* name, const char* pattern) {
    if (!name || !pattern) return false;
    // No DOS name holds a comma, so a list of patterns cannot be mistaken for one.
    for (;;) {
        const char* comma = std::strchr(pattern, ',');
        const char* end = comma ? comma : pattern + std::strlen(pattern);
        if (match_one(name, pattern, end)) return true;
        if (!comma) return false;
        pattern = comma + 1;
    }
}
