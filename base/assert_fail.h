// The stop for an internal inconsistency: one line appended to the trace log
// "d:\gemapp.log", the normal teardown, then a failure's exit status.
#pragma once

// The exit status of that stop: a failure, and one no other way out gives.
constexpr int ASSERT_EXIT_STATUS = 3;

[[noreturn]] void assert_fail(const char* operation, const char* description);

// The stop that ends the program: the GEM program installs its teardown, the
// batch commands their report. It is called with the record and must not return.
using AssertStop = void (*)(const char* record);
void set_assert_stop(AssertStop stop);
