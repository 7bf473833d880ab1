// Memory blocks of at most 65535 bytes, as the documents' buffers were sized.
#pragma once
#include <cstddef>

void* mem_alloc(size_t bytes);
void* mem_realloc(void* block, size_t bytes);
void mem_free(void* block);
// Tests: make the nth allocation from now fail (1 = the next); 0 turns it off.
void mem_fail_after(int n);
