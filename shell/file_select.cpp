// The file selector sequence: default path, selection, full name, open.
#include "shell/file_select.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "gem/dos/dos.h"
#include "gem/gem.h"
#include "base/resource_strings.h"
#include "tambex_rsc.h"

namespace {
// Why the chosen file did not open, before the selector comes back.
void alert_not_opened(int error) {
    int16_t alert = AL_OPEN_FAILED;
    switch (error) {
    case EACCES:
    case EPERM: alert = AL_OPEN_DENIED; break;
    case ENOENT:
    case ENOTDIR: alert = AL_OPEN_MISSING; break;
    case EISDIR: alert = AL_OPEN_FOLDER; break;
    default: break;
    }
    alert_rsrc(alert, 1);
}

// Appends s to path if it fits in cap (with its NUL); false otherwise.
bool append(char* path, size_t cap, const char* s) {
    const size_t used = std::strlen(path);
    const size_t add = std::strlen(s);
    if (used + add + 1 > cap) return false;
    std::memcpy(path + used, s, add + 1);
    return true;
}
}  // namespace

void default_path(char* path, size_t cap, const char* pattern) {
    const char drive[4] = {char('A' + dos_gdrv()), ':', '\\', '\0'};
    path[0] = '\0';
    append(path, cap, drive);
    if (cap > 3 && dos_gdir(0, path + 3, cap - 3) != 0) path[3] = '\0';
    // The root gives "C:" followed by the pattern, a folder "C:\ICONS\".
    if (std::strlen(path) > 3) {
        if (!append(path, cap, "\\")) path[2] = '\0';
    } else {
        path[2] = '\0';
    }
    if (!append(path, cap, pattern)) {
        // A directory too deep for the buffer: start at the root instead.
        path[2] = '\0';
        append(path, cap, pattern);
    }
}

bool join_path(char* path, size_t cap, const char* name) {
    size_t cut = 0;
    for (size_t i = 0; path[i] != '\0'; ++i)
        if (path[i] == '\\' || path[i] == ':') cut = i + 1;
    if (cut + std::strlen(name) + 1 > cap) return false;
    std::strcpy(path + cut, name);
    return true;
}

namespace {
// The selector's folder line when it was last left with OK: the next one,
// for Open or Save as alike, starts there.
char last_folder[GEM_PATH_MAX];

// A folder that has gone since is not gone back to: the selector starts
// in the working folder instead.
void start_path(char* path, const char* pattern, const char* folder) {
    if (folder != nullptr && folder[0] != '\0' && std::strlen(folder) + 2 < GEM_PATH_MAX) {
        std::strcpy(path, folder);
        if (path_names_file(path)) std::strcat(path, "\\");
        if ((std::strlen(path) <= 3 || dos_is_dir(path)) && join_path(path, GEM_PATH_MAX, pattern)) return;
    }
    if (last_folder[0] != '\0') {
        std::strcpy(path, last_folder);
        if (join_path(path, GEM_PATH_MAX, "") && (std::strlen(path) <= 3 || dos_is_dir(path)) &&
            join_path(path, GEM_PATH_MAX, pattern))
            return;
    }
    default_path(path, GEM_PATH_MAX, pattern);
}
}  // namespace

void file_select_forget_folder() { last_folder[0] = '\0'; }

namespace {
// The selector until a name is taken whole (a name cut to fit would name
// another file: it is refused, with an alert, and the selector comes back).
// With more, the list takes several files; the full names of those after
// the first go there, each that does not fit refused with the same alert.
// A name typed whole in the selection line, with its drive or from the
// root, rather than a name in the folder shown.
bool whole_name(const char* name) { return name[0] == '\\' || name[0] == '/' || (name[0] != '\0' && name[1] == ':'); }

bool choose(char* path, const char* pattern, const char* label, const char* offered, std::vector<std::string>* more,
            const char* folder = nullptr) {
    // Out of memory before the selector opens (the selector itself ends as
    // cancelled when memory runs out inside it): no file is chosen.
    for (;;) {
        try {
            start_path(path, pattern, folder);
        } catch (const std::bad_alloc&) {
            return false;
        }
        char name[GEM_NAME_MAX] = {};
        if (offered != nullptr && std::strlen(offered) < sizeof name) std::strcpy(name, offered);
        int16_t button = 0;
        if (more != nullptr) fsel_multi(path, name, &button, label);
        else fsel_exinput(path, name, &button, label);
        if (button == 0) return false;
        std::strcpy(last_folder, path);
        for (int16_t i = 0; more != nullptr && i < fsel_extra_count(); ++i) {
            char full[GEM_PATH_MAX];
            std::strcpy(full, path);
            if (join_path(full, sizeof full, fsel_extra_name(i)) && dos_name_fits(full)) more->emplace_back(full);
            else alert_rsrc(AL_NAME_TOO_LONG, 1);
        }
        bool named = false;
        if (whole_name(name)) {
            const std::string whole = dos_full_name(name);
            named = whole.size() < GEM_PATH_MAX;
            if (named) std::strcpy(path, whole.c_str());
        } else {
            named = join_path(path, GEM_PATH_MAX, name);
        }
        if (!fsel_name_too_long() && named && (!path_names_file(path) || dos_name_fits(path))) return true;
        alert_rsrc(AL_NAME_TOO_LONG, 1);
        if (more != nullptr) more->clear();
    }
}
}  // namespace

bool file_choose(char* path, const char* pattern, const char* label, const char* offered, const char* folder) {
    return choose(path, pattern, label, offered, nullptr, folder);
}

bool path_names_file(const char* path) {
    const size_t len = std::strlen(path);
    return len > 0 && path[len - 1] != '\\' && path[len - 1] != ':';
}

void open_files(char* path, const char* pattern, const char* label, void (*take)(const char* name, FILE* f)) {
    for (;;) {
        std::vector<std::string> more;
        if (!choose(path, pattern, label, nullptr, &more)) return;
        // OK without a name opens nothing and asks again.
        if (!path_names_file(path)) continue;
        FILE* f = dos_fopen(path, "rb");
        if (f == nullptr) alert_not_opened(errno);
        if (f == nullptr && more.empty()) continue;
        if (f != nullptr) take(path, f);
        for (const std::string& name : more) {
            FILE* g = dos_fopen(name.c_str(), "rb");
            if (g == nullptr) alert_not_opened(errno);
            else take(name.c_str(), g);
        }
        return;
    }
}
