// Names are strings here; only the DOS layer turns them into host paths.
#include "batch/batch_names.h"

#include <cstdio>

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Spaces are kept too: captions have them (leading and trailing ones as
// well), and a name keeps them for the caption read back from it.
bool portable(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || is_digit(char(c)) || c == '.' || c == '_' || c == '-' ||
           c == '+' || c == ' ';
}

}  // namespace

std::string name_stem(const std::string& file) {
    size_t start = file.size();
    while (start > 0 && !is_separator(file[start - 1])) --start;
    std::string base = file.substr(start);
    const size_t dot = base.rfind('.');
    if (dot != std::string::npos && dot > 0) base.erase(dot);
    return base;
}

std::string png_name_for(const std::string& file, int index, const char* caption) {
    char number[16];
    std::snprintf(number, sizeof number, "-%02d", index);
    std::string name = name_stem(file) + number;
    if (caption != nullptr && caption[0] != '\0') {
        name += '-';
        for (const char* p = caption; *p != '\0'; ++p) name += portable(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name + ".png";
}

std::string caption_from_png_name(const std::string& png) {
    std::string caption = name_stem(png);
    // The first "-NN-" (two digits) marks a name this program gave.
    for (size_t i = 0; i + 4 <= caption.size(); ++i) {
        if (caption[i] == '-' && is_digit(caption[i + 1]) && is_digit(caption[i + 2]) && caption[i + 3] == '-') {
            caption.erase(0, i + 4);
            break;
        }
    }
    if (caption.size() > IMPORTED_CAPTION_CHARS) caption.resize(IMPORTED_CAPTION_CHARS);
    return caption;
}

std::string path_in(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (is_separator(folder.back())) return folder + name;
    const bool dos_form = folder.find('\\') != std::string::npos && folder.find('/') == std::string::npos;
    return folder + (dos_form ? "\\" : "/") + name;
}
