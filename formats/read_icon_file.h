// Filling a document from an icon file, its format told by its content. Used
// by the loader of windows and by the batch commands, which have none.
#pragma once
#include <cstdint>
#include <cstdio>

// Reads the stream (at its start) into document doc with the reader of its
// format. 0, or -1 on failure (the caller releases the document). The stream
// stays open; the grid is not laid out.
int16_t read_icon_file(int16_t doc, FILE* f);

// What the consistency log says was being done when a document read in this
// format fails its check.
const char* read_icon_label(int16_t format);
