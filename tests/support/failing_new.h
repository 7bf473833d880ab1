// Plain allocations (operator new: the library's strings and containers, the
// window system's lists) failing on request, as mem_fail_after makes the
// program's own blocks fail. Linked into the out-of-memory tests only: it
// replaces the global operator new of the program it is linked into.
#pragma once

namespace failing_new {

// The nth plain allocation from now on this thread throws std::bad_alloc
// (1 = the next); 0 turns it off. Only that one fails.
void fail_after(long n);
// Allocations still to come before the one asked to fail; 0 once it has
// failed, or when no failure is asked for.
long pending();

}  // namespace failing_new
