// Memory blocks of at most 65535 bytes, as the documents' buffers were sized.
#pragma once
#include <cstddef>
#include <memory>

void* mem_alloc(size_t bytes);
void* mem_realloc(void* block, size_t bytes);
void mem_free(void* block);

// A block from mem_alloc given back when its owner goes, also when an
// out-of-memory exception passes through on its way to the operation's end.
struct MemFree {
    void operator()(void* block) const { mem_free(block); }
};
template <typename T>
using MemBlock = std::unique_ptr<T, MemFree>;

// Tests: make the nth allocation from now fail (1 = the next); 0 turns it off.
void mem_fail_after(int n);
// Tests: allocations still to come before the one asked to fail; 0 once it
// has failed, or when no failure is asked for.
int mem_fail_pending();
// Tests: blocks handed out and not yet given back.
long mem_blocks_held();
