// Writing a document to a named file so that a failure never destroys the file
// already there: Save, Save as and the batch commands all write through this.
#pragma once
#include <cstdint>

#include "formats/file_fault.h"

enum class SaveOutcome {
    WRITTEN,        // the new file replaced the old one (or was made)
    NOT_OPENED,     // no temporary file could be made beside the target
    REFUSED,        // the writer refused the document (the fault says why)
    WRITE_FAILED,   // the stream failed while writing
    NOT_COMMITTED,  // written, but could not replace the target
    NO_MEMORY,      // memory ran out on the way: nothing was written
};

struct SaveResult {
    SaveOutcome outcome;
    FileFault fault;  // the writer's, for REFUSED; FILE_OK otherwise
};

// Writes document doc in the format given (-1: its own) to a temporary file
// beside name, which replaces name only once it is whole. On success the
// document takes the name and the format; otherwise it keeps its own. Only
// the record changes: its window is for the caller to tell. A document of
// several icons goes into an RCS source only with several_into_rcs; without
// it the save is REFUSED with FILE_RCS_SEVERAL and nothing is written.
SaveResult save_to_file(int16_t doc, const char* name, int16_t format, bool several_into_rcs = false);
