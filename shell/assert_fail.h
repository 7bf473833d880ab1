// The stop for an internal inconsistency: one line appended to the trace log
// "d:\gemapp.log", the normal teardown, exit status 0.
#pragma once

[[noreturn]] void assert_fail(const char* operation, const char* description);
