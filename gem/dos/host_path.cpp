// DOS names to host paths. A name is in DOS form when it starts with a drive
// letter or holds a backslash; anything else is a host path and stays as it is.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gem/dos/dos.h"

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

bool same_ignoring_case(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The entry of dir spelled like name but for case; the first in byte order
// when several are, so the choice does not depend on the directory's order.
std::string find_ignoring_case(const std::string& dir, const std::string& name) {
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return {};
    std::vector<std::string> hits;
    while (const dirent* e = readdir(d))
        if (same_ignoring_case(e->d_name, name)) hits.emplace_back(e->d_name);
    closedir(d);
    if (hits.empty()) return {};
    return *std::min_element(hits.begin(), hits.end());
}

std::string join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// Appends the components of a backslash path to base, each one spelled as it
// exists on the host; once one is missing the rest are taken as written.
std::string resolve(std::string base, const std::string& rest) {
    bool found = true;
    size_t i = 0;
    while (i <= rest.size()) {
        size_t j = rest.find_first_of("\\/", i);
        if (j == std::string::npos) j = rest.size();
        std::string part = rest.substr(i, j - i);
        i = j + 1;
        if (part.empty()) continue;
        std::string path = join(base, part);
        if (found && part != "." && part != ".." && !exists(path)) {
            const std::string other = find_ignoring_case(base, part);
            if (other.empty()) found = false;
            else path = join(base, other);
        }
        base = path;
    }
    return base;
}

std::string working_dir() {
    std::vector<char> buf(4096);
    while (!getcwd(buf.data(), buf.size())) {
        if (errno != ERANGE || buf.size() > (1u << 20)) return ".";
        buf.resize(buf.size() * 2);
    }
    return buf.data();
}

}  // namespace

std::string dos_host_path(const char* name) {
    if (!name) return {};
    const std::string s = name;
    const bool has_drive = s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':';
    if (!has_drive) {
        if (s.find('\\') == std::string::npos) return s;  // a host path
        if (s[0] == '\\') return resolve("/", s.substr(1));
        return resolve("", s);
    }
    const char drive = char(std::toupper(static_cast<unsigned char>(s[0])));
    const std::string rest = s.substr(2);
    const bool absolute = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
    if (drive == 'C') return resolve(absolute ? "/" : working_dir(), rest);
    if (drive == 'D') return resolve(dos_state_dir(), rest);
    return {};  // no such drive on this host: nothing opens
}

std::string dos_full_name(const char* name) {
    if (name == nullptr || *name == '\0') return {};
    const std::string s = name;
    // DOS names are the program's own: they stay as they were given.
    if (s.find('\\') != std::string::npos || (s.size() >= 2 && s[1] == ':')) return s;
    // A host path: its folder as the host resolves it (from the working
    // directory, through links and ".."), the file's own name as given.
    const size_t slash = s.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : s.substr(0, slash);
    const std::string file = slash == std::string::npos ? s : s.substr(slash + 1);
    if (file.empty() || file == "." || file == "..") return s;  // a folder, not a file: nothing opens
    char* real = realpath(folder.c_str(), nullptr);
    if (real == nullptr) return s;  // no such folder: nothing opens there, the name stays
    std::string out = std::string("C:") + real;
    std::free(real);
    if (out.find('\\') != std::string::npos) return s;  // a folder's name holds what DOS takes for a separator
    std::replace(out.begin(), out.end(), '/', '\\');
    if (out.back() != '\\') out += '\\';
    return out + file;
}
