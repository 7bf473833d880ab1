// Filling a document from an icon file, its kind told by its content. Used by
// the loader of windows and by the batch commands, which have none.
#pragma once
#include <cstdint>
#include <cstdio>

enum class IconFileKind { DESKTOP, RCS, ICO, RSC };

// Reads the stream (at its start) into document doc with the reader of its
// kind, which goes to *kind when kind is not null. 0, or -1 on failure (the
// caller releases the document). The stream stays open; the grid is not laid out.
int16_t read_icon_file(int16_t doc, FILE* f, IconFileKind* kind = nullptr);

// What the consistency log says was being done when a document read from a
// file of this kind fails its check.
const char* read_icon_label(IconFileKind kind);
