// The names of the pictures exported, and the captions of icons imported.
#pragma once
#include <string>

// The caption an imported icon can have: as many characters as the caption box under an icon shows.
constexpr size_t IMPORTED_CAPTION_CHARS = 12;

// A file name without its folder (either separator) and its last extension.
std::string name_stem(const std::string& file);

// "desk-07-Trash.png": the stem of the icon file, the icon's index in two
// digits and its caption, in which every character that does not belong in a
// portable file name becomes '_' (spaces stay, so that the caption reads
// back whole). Without a caption: "desk-07.png".
std::string png_name_for(const std::string& file, int index, const char* caption);

// The caption of an icon made from a PNG: the stem of its name, or, for a
// name made by png_name_for, the caption part of it; cut to
// IMPORTED_CAPTION_CHARS characters.
std::string caption_from_png_name(const std::string& png);

// The folder and the name in it, with the folder's own kind of separator.
std::string path_in(const std::string& folder, const std::string& name);
