// The stop after a failed consistency check of a loaded document.
#include "base/assert_fail.h"

#include <cstdio>
#include <cstdlib>

#include "gem/dos/dos.h"

namespace {
constexpr size_t RECORD_BYTES = 300;
AssertStop g_stop = nullptr;
}  // namespace

void set_assert_stop(AssertStop stop) { g_stop = stop; }

void assert_fail(const char* operation, const char* description) {
    char record[RECORD_BYTES];
    std::snprintf(record, sizeof record, "[0][Assertion failed!|%s|%s|[ Stop ]", operation, description);
    // Best effort: without drive D the record is lost and the stop goes on.
    if (FILE* log = dos_fopen("d:\\gemapp.log", "a+")) {
        std::fprintf(log, "%s\n", record);
        std::fclose(log);
    }
    // The program installs its teardown here; with none, there is nothing to take down.
    if (g_stop != nullptr) g_stop(record);
    std::exit(ASSERT_EXIT_STATUS);
}
