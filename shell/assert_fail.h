// The stop for an internal inconsistency: one line appended to the trace log
// "d:\gemapp.log", the normal teardown, exit status 0.
#pragma once

[[noreturn]] void assert_fail(const char* operation, const char* description);

// Work done without GEM (the batch commands) has no teardown to run: a stop
// installed here is called with the record instead, and must not return.
using AssertStop = void (*)(const char* record);
void set_assert_stop(AssertStop stop);
