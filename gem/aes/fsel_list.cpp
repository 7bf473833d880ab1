// Reading a folder for the file selector, through the DOS layer.
#include "gem/aes/fsel_list.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "gem/dos/dos.h"

namespace aes::fsel {

namespace {

bool is_sep(char c) { return c == '\\' || c == '/'; }

std::string current_folder() {
    const int16_t drive = dos_gdrv();
    std::string folder(1, char('A' + (drive >= 0 && drive < 26 ? drive : 2)));
    folder += ":\\";
    char dir[4096] = "";
    if (dos_gdir(0, dir, sizeof dir) == 0 && dir[0]) {
        folder += dir;
        folder += '\\';
    }
    return folder;
}

bool is_root(const std::string& folder) { return folder == "\\" || (folder.size() == 3 && folder[1] == ':'); }

// Case-insensitive order; names equal but for case keep a fixed order.
bool name_less(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

ReadFault fault_of(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return ReadFault::denied;
    case ENOENT: return ReadFault::missing;
    case ENOTDIR: return ReadFault::not_folder;
    default: return ReadFault::other;
    }
}

}  // namespace

DirSpec split_spec(const std::string& dir_line) {
    DirSpec out;
    size_t cut = std::string::npos;
    for (size_t i = dir_line.size(); i-- > 0;) {
        if (is_sep(dir_line[i]) || dir_line[i] == ':') {
            cut = i;
            break;
        }
    }
    if (cut == std::string::npos) {
        out.folder = current_folder();
        out.pattern = dir_line;
    } else {
        out.folder = dir_line.substr(0, cut + 1);
        out.pattern = dir_line.substr(cut + 1);
    }
    for (char& c : out.folder)
        if (c == '/') c = '\\';
    // "C:" alone is the drive's root here: the folder always ends in a backslash.
    if (out.folder.back() == ':') out.folder += '\\';
    if (out.pattern.empty()) out.pattern = "*.*";
    return out;
}

std::vector<Entry> list_folder(const DirSpec& dir_line, ReadFault* fault) {
    std::vector<DosDirEntry> raw;
    std::vector<Entry> dirs, files;
    // A drive this host does not have names no folder at all: nothing to list.
    const std::string host = dos_host_path(dir_line.folder.c_str());
    int error = 0;
    const bool read = !host.empty() && dos_list_dir(host, raw, &error);
    if (fault) *fault = read ? ReadFault::none : host.empty() ? ReadFault::no_drive : fault_of(error);
    if (read) {
        for (DosDirEntry& e : raw) {
            // Hidden host entries (and "." and "..") are left out, as DOS leaves out hidden files.
            if (e.name.empty() || e.name[0] == '.') continue;
            if (e.is_dir) dirs.push_back({std::move(e.name), true});
            else if (dos_match(e.name.c_str(), dir_line.pattern.c_str())) files.push_back({std::move(e.name), false});
        }
    }
    auto by_name = [](const Entry& a, const Entry& b) { return name_less(a.name, b.name); };
    std::sort(dirs.begin(), dirs.end(), by_name);
    std::sort(files.begin(), files.end(), by_name);
    std::vector<Entry> out;
    out.reserve(dirs.size() + files.size() + 1);
    if (!is_root(dir_line.folder)) out.push_back({"..", true});
    for (Entry& e : dirs) out.push_back(std::move(e));
    for (Entry& e : files) out.push_back(std::move(e));
    return out;
}

DirSpec enter(const DirSpec& dir_line, const std::string& name) {
    DirSpec out = dir_line;
    if (name == "..") {
        if (is_root(out.folder)) return out;
        // Drop the last folder: cut after the backslash before the final one.
        const size_t last = out.folder.find_last_of('\\', out.folder.size() - 2);
        out.folder.resize(last == std::string::npos ? out.folder.size() : last + 1);
        return out;
    }
    out.folder += name;
    out.folder += '\\';
    return out;
}

}  // namespace aes::fsel
