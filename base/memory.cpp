// Memory blocks of at most 65535 bytes on the C heap.
#include "base/memory.h"
#include <cstdlib>

namespace {
constexpr size_t MEM_BLOCK_MAX = 65535;
int fail_countdown = 0;  // 0: off; n: the nth allocation from now fails
long blocks_held = 0;

// True when this allocation is the one a test asked to fail.
bool fail_now() {
    if (fail_countdown <= 0) return false;
    return --fail_countdown == 0;
}
}  // namespace

void mem_fail_after(int n) { fail_countdown = n > 0 ? n : 0; }

int mem_fail_pending() { return fail_countdown; }

long mem_blocks_held() { return blocks_held; }

void* mem_alloc(size_t bytes) {
    if (bytes > MEM_BLOCK_MAX || fail_now()) return nullptr;
    void* block = std::malloc(bytes ? bytes : 1);
    if (block != nullptr) ++blocks_held;
    return block;
}

void* mem_realloc(void* block, size_t bytes) {
    if (bytes > MEM_BLOCK_MAX || fail_now()) return nullptr;
    void* moved = std::realloc(block, bytes ? bytes : 1);
    if (moved != nullptr && block == nullptr) ++blocks_held;
    return moved;
}

void mem_free(void* block) {
    if (block != nullptr) --blocks_held;
    std::free(block);
}
