// Loading and saving icon files.
#pragma once
#include <cstdint>
#include <cstdio>

// Takes over the open stream; makes a document or reports the failure itself.
int16_t load_icon_file(const char* name, FILE* f);
// format -1: the document's own. Result 0, or negative when nothing usable was written.
int16_t save_icon_file(int16_t doc, FILE* f, int16_t format, const char* name);
