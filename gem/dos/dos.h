// The DOS layer: drives, directories and file names of the program's world
// mapped onto the host's files. Only this layer touches host paths.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Current drive (0 = A:, 2 = C:) and the current directory of a drive
// (drive 0 = current, 1 = A:, 3 = C:), DOS form without the leading backslash:
// the host directory /home/ann/ICONS is "home\ann\ICONS". Returns 0, or -1.
int16_t dos_gdrv();
int16_t dos_gdir(int16_t drive, char* buf, size_t cap);

// A DOS name ("C:\ICONS\DESK.ICN", "d:\gemapp.log") or a host path ("icons/x.ico")
// turned into a host path; missing components are matched without regard to case.
std::string dos_host_path(const char* name);
// The whole DOS name of a host path, as the program shows and keeps file
// names: "/tmp/a.ico" is "C:\tmp\a.ico", "icons/x.ico" in /home/ann is
// "C:\home\ann\icons\x.ico". A DOS name stays as it is; an empty name gives "".
std::string dos_full_name(const char* name);

// The C library's file calls, on a DOS or host name. dos_fopen opens plain files
// only, as DOS does: a folder fails with EISDIR, a device or pipe (which could
// keep the program waiting) with ENODEV, no memory with ENOMEM; errno says why
// it failed.
FILE* dos_fopen(const char* name, const char* mode);
int dos_remove(const char* name);
int dos_rename(const char* from, const char* to);
// True when the name is an existing directory (links followed).
bool dos_is_dir(const char* name);
// True when the directory a file of this name would be made in exists.
bool dos_parent_is_dir(const char* name);
// True when the host takes the name: no part of it longer than a file
// name may be, the whole no longer than a path may be.
bool dos_name_fits(const char* name);
// True when something of this name exists (links followed).
bool dos_exists(const char* name);
// True when both names lead to one existing file, whatever links, case or
// spelling of the path lead there.
bool dos_same_file(const char* a, const char* b);

// True when standard error goes to a terminal, where a progress line that
// rewrites itself can be read (and would only clutter a file or a pipe).
bool dos_stderr_is_terminal();

// Directory listing of a host directory: false when it cannot be read, with
// the reason (an errno value) in *error when given.
struct DosDirEntry {
    std::string name;
    bool is_dir = false;
};
bool dos_list_dir(const std::string& host_dir, std::vector<DosDirEntry>& out, int* error = nullptr);

// Host names are UTF-8; the screen fonts hold Latin-1. Each character of a name
// keeps its bytes on the host and the one glyph that shows it: its own where
// the font has it, a stand-in ('?') for the rest and for bytes that are no
// character at all.
struct DosNameChar {
    std::string bytes;
    char shown;
};
std::vector<DosNameChar> dos_name_chars(const std::string& host);
// The name as the font shows it, one glyph for each character.
std::string dos_shown_name(const std::string& host);
// The host bytes of a character typed in the font's code; empty for codes that
// are no printable character.
std::string dos_typed_char(uint8_t ch);

// DOS wildcard match ('*', '?'), without regard to case: "*.IC?" matches "desk.icn";
// "*.IC?,*.RSC" is a list of patterns, matched by a name that matches any.
bool dos_match(const char* name, const char* pattern);

// Whole file into memory; .gz files are inflated. False when no plain file
// (a pipe or a device is not read), when unreadable, when
// a .gz file is no whole, sound gzip stream, or when the file (or what it
// inflates to) holds more than limit bytes.
bool dos_read_file(const std::string& host_path, std::vector<uint8_t>& out, size_t limit = SIZE_MAX);
// Inflates gzip data held in memory (one member or several in a row) into out,
// at most limit bytes; false, with out empty, for anything else.
bool dos_gunzip(const uint8_t* data, size_t size, size_t limit, std::vector<uint8_t>& out);

// Where things live on this host.
std::string dos_app_dir();                     // the program's own directory
void dos_set_app_dir(const std::string& dir);  // set by the entry (and by tests)
std::string dos_config_dir();                  // $XDG_CONFIG_HOME/tambex, not made by asking
std::string dos_state_dir();                   // drive D: = $XDG_STATE_HOME/tambex, made on first use
// Makes the missing folders on the way to the file name (DOS or host form):
// 0 when its folder is there afterwards, -1 when it could not be made.
int dos_make_folder_of(const char* name);

// Writing a file so that a failure never destroys the one already there: the new
// contents go to a temporary file in the target's folder, which replaces the
// target only once it is complete. A name that is a symbolic link is written
// where the link points, also when no file is there yet. The temporary name is
// short, whatever the length of the target's name.
struct DosSafeFile {
    FILE* f = nullptr;
    std::string target;  // host path of the file to replace (links followed)
    std::string temp;    // host path of the temporary file
};
// Opens a new temporary file beside name; null when the folder cannot take it or
// the target exists and may not be written.
FILE* dos_safe_open(const char* name, DosSafeFile& sf);
// Flushes, syncs and closes the temporary file, gives it the permissions of the
// file it replaces and renames it over that. 0, or -1 with the temporary file removed.
int dos_safe_commit(DosSafeFile& sf);
// The same without waiting for the disk: the new file still replaces the old
// one only whole, but a power failure soon after may lose it. For files that
// are made again at will, where a wait for the disk per file would be most of
// the work (pictures exported by the hundred).
int dos_safe_commit_unsynced(DosSafeFile& sf);
// Closes and removes the temporary file; the target stays as it was.
void dos_safe_discard(DosSafeFile& sf);
