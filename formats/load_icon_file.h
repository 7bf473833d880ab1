// Loading an icon file into a new document with its window.
#pragma once
#include <cstdint>
#include <cstdio>

// Takes over the open stream; makes a document or reports the failure itself.
int16_t load_icon_file(const char* name, FILE* f);
