// Input files of batch work: icon collections read into documents without
// windows, and any input opened for reading with its failure told.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "formats/read_icon_file.h"

// The named file opened "rb", or null after telling why (missing, a
// directory, not readable).
FILE* batch_open_input(const std::string& name);

// Reads the named icon file into a new document through the same readers as
// the editor, and checks it as the editor does; the grid is never laid out,
// as nothing shows it. The document's index, or -1 after telling why; the
// kind of file it was goes to *kind when kind is not null.
int16_t batch_load(const std::string& name, IconFileKind* kind = nullptr);
