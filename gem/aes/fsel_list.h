// What the file selector lists: a directory line split into its
// folder and its pattern, and the folder's entries that match.
#pragma once
#include <string>
#include <vector>

namespace aes::fsel {

// "C:\home\ann\ICONS\*.IC?" is the folder "C:\home\ann\ICONS\" and the pattern "*.IC?".
struct DirSpec {
    std::string folder;   // DOS form, always ending in a backslash
    std::string pattern;  // "*.*" when none was given
    std::string text() const { return folder + pattern; }
};

// Splits a directory line; an empty one means the current directory and "*.*".
DirSpec split_spec(const std::string& dir_line);

struct Entry {
    std::string name;
    bool is_dir = false;
};

// Why a folder could not be listed.
enum class ReadFault { none, denied, missing, not_folder, no_drive, other };

// Folders (the parent ".." first, below a drive's root) then the files that
// match, each group sorted by name without regard to case. A folder that
// cannot be read gives only the way back up, and the reason in *fault.
std::vector<Entry> list_folder(const DirSpec& dir_line, ReadFault* fault = nullptr);

// The directory line one folder down (name) or up (".."), pattern kept.
DirSpec enter(const DirSpec& dir_line, const std::string& name);

}  // namespace aes::fsel
