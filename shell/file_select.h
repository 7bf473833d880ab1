// The GEM file selector sequence used by Open and Save as.
#pragma once
#include <cstddef>
#include <cstdio>

// The selector's starting path: current drive and directory, then the pattern.
void default_path(char* path, size_t cap, const char* pattern);
// Replaces what follows the last "\" or ":" of path by name; false (path unchanged)
// when the result would not fit in cap.
bool join_path(char* path, size_t cap, const char* name);
// Asks for a file name, the selector's title saying what for (label) and
// its selection line holding `offered` (null: empty); it starts in `folder`
// (a DOS name of a folder, null: none) when that is one, else in the folder
// it was last left in with OK, else in the working folder. On OK path
// (capacity GEM_PATH_MAX) holds the full name, or only the folder when the
// name was left empty. A whole name typed in the selection line ("C:\A\B.ICO",
// "/tmp/b.ico") is taken as it is. False on Cancel.
bool file_choose(char* path, const char* pattern, const char* label, const char* offered, const char* folder = nullptr);
// The next selector starts in the working folder again (each run of the program starts so).
void file_select_forget_folder();
// False when path ends in "\" or ":" (a folder, no file) or is empty.
bool path_names_file(const char* path);
// Open's sequence: asks for files, the list taking several (Shift-click a
// range, Ctrl-click one more or less), and hands each that opens for reading
// to take, in list order. One file that does not open brings the selector
// back after its alert; of several, each that does not open has its alert
// and the rest go on. path (capacity GEM_PATH_MAX) is the selector's buffer.
void open_files(char* path, const char* pattern, const char* label, void (*take)(const char* name, FILE* f));
