// What batch work tells the user on stderr, and the exit status it makes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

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

// Alerts of the readers, the store and the writers: while batch work runs
// they are heard here instead of shown, and the writer's question (several
// icons into one RCS source) is answered with its default, Write.
void batch_hear_alerts();
// The number of the alert heard since the last call, or -1; then forgotten.
int16_t batch_take_alert();
// What an alert says, for a message.
std::string batch_alert_text(int16_t n);
// What the alert heard since the last call says (then forgotten), or "no
// memory" when none was heard: why an icon did not go into a collection.
std::string batch_taken_alert_text();
