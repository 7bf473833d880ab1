// Saving a document into an open stream, in one of the three formats.
#pragma once
#include <cstdint>
#include <cstdio>

#include "formats/file_fault.h"

// format -1: the document's own. FILE_OK once the whole file was handed to
// the stream, and the document then has the name and the format; otherwise
// the fault, and the document is as it was. A document of several icons
// goes into an RCS source only with several_into_rcs (else FILE_RCS_SEVERAL,
// nothing written). The document's window is not told.
FileFault save_icon_file(int16_t doc, FILE* f, int16_t format, const char* name, bool several_into_rcs = false);

// What the writer of format (-1: the document's own) would refuse the
// document for before writing anything, FILE_OK when nothing: so that a
// question about what the file would lose is not asked for a file that
// cannot be written at all.
FileFault save_refusal(int16_t doc, int16_t format);
