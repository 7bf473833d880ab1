// Writing the current document: Save and Save as.
#pragma once
#include <cstdint>

// Writes document doc to the file name in the given format (-1: its own) so that
// a failure never destroys an existing file. 0, or negative when nothing was written.
int16_t save_document(int16_t doc, const char* name, int16_t format);
