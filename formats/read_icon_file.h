// Filling a document from an icon file, its kind told by its content. Used by
// the Open command, which then shows the document in a window, and by the
// batch commands, which have none.
#pragma once
#include <cstdint>
#include <cstdio>

#include "formats/file_fault.h"
#include "formats/skipped_images.h"

enum class IconFileKind { DESKTOP, RCS, ICO, RSC, PNG };

// Reads the stream (at its start) into document doc with the reader of its
// kind, which goes to *kind when kind is not null. FILE_OK, or the fault (the
// caller releases the document). The stream stays open; the grid is not laid out.
// The images the reader left out (of an ICO file) are counted in *skipped,
// when that is not null, whether the file was read or not.
FileFault read_icon_file(int16_t doc, FILE* f, IconFileKind* kind = nullptr, SkippedImages* skipped = nullptr);

// The same into a document of its own, claimed here: its index goes to *doc.
// On any fault (FILE_NO_SLOT when every slot is taken) no document stays and
// *doc is -1. Nothing is shown: the document has no window yet.
FileFault read_new_doc(FILE* f, int16_t* doc, IconFileKind* kind, SkippedImages* skipped = nullptr);

// What the consistency log says was being done when a document read from a
// file of this kind fails its check.
const char* read_icon_label(IconFileKind kind);
