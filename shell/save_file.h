// Writing a document to a named file so that a failure never destroys the file
// already there: Save, Save as and the batch commands all write through this.
#pragma once
#include <cstdint>

enum class SaveOutcome {
    WRITTEN,        // the new file replaced the old one (or was made)
    NOT_OPENED,     // no temporary file could be made beside the target
    REFUSED,        // the writer refused the document (it says why through its alert)
    WRITE_FAILED,   // the stream failed while writing
    NOT_COMMITTED,  // written, but could not replace the target
    NO_MEMORY,      // memory ran out on the way: nothing was written
};

// Writes document doc in the format given (-1: its own) to a temporary file
// beside name, which replaces name only once it is whole. On success the
// document takes the name and the format; otherwise it keeps its own.
SaveOutcome save_to_file(int16_t doc, const char* name, int16_t format);
