// What batch work tells the user on stderr, and the exit status it makes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/file_fault.h"
#include "formats/skipped_images.h"

constexpr int BATCH_OK = 0;
constexpr int BATCH_FAILED = 1;  // some input or output failed; the rest was done
constexpr int BATCH_USAGE = 2;   // the command line itself is wrong

// "tambex: NAME: what" on stderr; the run then ends with BATCH_FAILED.
void batch_fail(const std::string& name, const std::string& what);
// The same form for something the user should know that is no failure.
void batch_note(const std::string& name, const std::string& what);
int batch_status();

// Why the named file could not be opened for reading, after a failed open
// (errno still as the open left it).
std::string open_failure(const std::string& name);
// Why a file could not be made under the name (folder missing, a folder in
// the way, no permission).
std::string create_failure(const std::string& name);

// A line on stderr that rewrites itself, "tambex: [3/12] name", while more than
// a few files are worked through and stderr is a terminal.
class BatchProgress {
public:
    explicit BatchProgress(size_t total);
    ~BatchProgress();
    BatchProgress(const BatchProgress&) = delete;
    BatchProgress& operator=(const BatchProgress&) = delete;

    void step(size_t index, const std::string& name);  // index from 0

private:
    size_t total_;
    bool shown_;
};
// Takes the progress line away before other output (done by the two above).
void batch_progress_clear();

// What a fault of an icon file says, for a message; empty for FILE_OK and
// FILE_FAILED, which say nothing of their own.
std::string batch_fault_text(FileFault fault);
// Why the store did not take an icon (doc_add_icon's result): full, or no memory.
std::string batch_store_text(int16_t added);
// The images a reader left out, by reason: "1 damaged or cut short, 2 of a ...".
std::string batch_skipped_text(const SkippedImages& skipped);
