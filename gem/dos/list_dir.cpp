// Directory listings for the file selector.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "gem/dos/dos.h"

bool dos_list_dir(const std::string& host_dir, std::vector<DosDirEntry>& out, int* error) {
    out.clear();
    if (error) *error = 0;
    DIR* d = opendir(host_dir.empty() ? "." : host_dir.c_str());
    if (!d) {
        if (error) *error = errno;
        return false;
    }
    // Closed also when memory for the list runs out on the way.
    struct Closer {
        DIR* d;
        ~Closer() { closedir(d); }
    } closer{d};
    const std::string prefix = host_dir.empty() || host_dir.back() == '/' ? host_dir : host_dir + "/";
    while (const dirent* e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        DosDirEntry entry;
        entry.name = e->d_name;
        struct stat st;
        // stat follows links: a link to a folder is a folder.
        entry.is_dir = stat((prefix + entry.name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        out.push_back(std::move(entry));
    }
    std::sort(out.begin(), out.end(), [](const DosDirEntry& a, const DosDirEntry& b) { return a.name < b.name; });
    return true;
}
