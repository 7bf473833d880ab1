// Memory blocks of at most 65535 bytes on the C heap.
#include "shell/memory.h"
#include <cstdlib>


namespace {
constexpr size_t MEM_BLOCK_MAX = 65535;
int fail_countdown = 0;  // 0: off; n: the nth allocation from now fails

// True when this allocation is the one a test asked to fail.
bool fail_now() {
    if (fail_countdown <= 0) return false;
    return --fail_countdown == 0;
}
}  // namespace

void mem_fail_after(int n) { fail_countdown = n > 0 ? n : 0; }

void* mem_alloc(size_t bytes) {
    if (bytes > MEM_BLOCK_MAX || fail_now()) return nullptr;
    return std::malloc(bytes ? bytes : 1);
}

void* mem_realloc(void* block, size_t bytes) {
    if (bytes > MEM_BLOCK_MAX || fail_now()) return nullptr;
    return std::realloc(block, bytes ? bytes : 1);
}

void mem_free(void* block) { std::free(block); }
