// Writing the current document: Save and Save as.
#pragma once
#include <cstdint>

// Writes document doc to the file name in the given format (-1: its own) so that
// a failure never destroys an existing file, with the changes of the editors
// on its icons stored back first (they stay open). 0, or negative when
// nothing was written.
int16_t save_document(int16_t doc, const char* name, int16_t format);

// File > Save: the collection's own file in its own format, or Save as for a
// collection that has no file yet. 0 when the collection was written.
int16_t save_command(int16_t doc);
// File > Save as: the format, the name, and the questions about the file
// the name gives. 0 when the collection was written.
int16_t save_as_command(int16_t doc);
// The collection Save and Save as act on: the current one, or the one the
// current editor's icon belongs to; -1 when there is none (an editor whose
// collection has closed can save nothing).
int16_t saved_collection();
