// Saving a document into an open stream, in one of the three formats.
#pragma once
#include <cstdint>
#include <cstdio>

// format -1: the document's own. Result 0, or negative when nothing usable was written.
int16_t save_icon_file(int16_t doc, FILE* f, int16_t format, const char* name);
