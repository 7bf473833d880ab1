// The stop after a failed consistency check of a loaded document.
#include "shell/assert_fail.h"

#include <cstdio>
#include <cstdlib>

#include "gem/dos/dos.h"
#include "shell/app.h"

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
    if (g_stop != nullptr) g_stop(record);
    app_shutdown(0);
    std::exit(0);
}
