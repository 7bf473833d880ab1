// Loading an icon file into a new document with its window.
#pragma once
#include <cstdint>
#include <cstdio>

// Takes over the open stream; makes a document and opens its window, or
// tells the user why not (the alert of the file's fault). A file that fails
// to load never opens a window.
int16_t load_icon_file(const char* name, FILE* f);
