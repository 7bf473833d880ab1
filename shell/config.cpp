// The configuration file beside the program file: read at start-up, rewritten
// when the preferences end with OK.
#include "shell/config.h"

#include <cstdio>
#include <cstring>

#include "gem/dos/dos.h"
#include "shell/config_format.h"
#include "base/display_settings.h"

char config_path[GEM_PATH_MAX];

namespace {

constexpr long CONFIG_FILE_LIMIT = 4096;

// The program file's full name as the AES finds it, its extension made ".CFG".
// When the AES does not find it the plain name stays: the current folder.
void find_config_path() {
    std::strcpy(config_path, "TAMBEX.APP");
    shel_find(config_path);
    char* dot = std::strrchr(config_path, '.');
    if (dot == nullptr) dot = config_path + std::strlen(config_path);
    const size_t room = sizeof config_path - size_t(dot - config_path);
    std::snprintf(dot, room, ".CFG");
}

void need_config_path() {
    if (config_path[0] == '\0') find_config_path();
}

}  // namespace

void config_defaults() {
    static const int16_t colours[4] = {12, 0, 5, 13};
    static const int16_t shades[4] = {7, 7, 2, 5};
    for (int k = 0; k < 4; ++k) {
        edit_colour[k] = colours[k];
        edit_shade[k] = shades[k];
    }
    window_colour = 6;
    window_shade = 4;
}

void config_read() {
    need_config_path();
    config_defaults();
    // dos_fopen opens plain files only: a pipe or a device named so is no file.
    FILE* f = dos_fopen(config_path, "r");
    if (f == nullptr) return;  // no file: the defaults stay
    // Ten short lines: a file of more than a few KiB is not one this program wrote.
    const bool small = std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) >= 0 && std::ftell(f) <= CONFIG_FILE_LIMIT;
    if (small && std::fseek(f, 0, SEEK_SET) == 0) config_read_stream(f);
    std::fclose(f);
}

int16_t config_write() {
    need_config_path();
    if (dos_make_folder_of(config_path) != 0) return -1;
    DosSafeFile sf;
    FILE* f = dos_safe_open(config_path, sf);
    if (f == nullptr) return -1;
    if (config_write_stream(f) != 0) {
        dos_safe_discard(sf);
        return -1;
    }
    return dos_safe_commit(sf) == 0 ? int16_t(0) : int16_t(-1);
}
