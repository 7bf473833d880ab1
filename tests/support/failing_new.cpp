// The global operator new and delete on the C heap, with a countdown to one
// failure. The sanitizers still see every block: they watch malloc and free.
#include "tests/support/failing_new.h"

#include <cstdlib>
#include <new>

namespace {
thread_local long countdown = 0;

void* allocate(std::size_t bytes) {
    if (countdown > 0 && --countdown == 0) throw std::bad_alloc();
    void* p = std::malloc(bytes != 0 ? bytes : 1);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}
}  // namespace

namespace failing_new {
void fail_after(long n) { countdown = n > 0 ? n : 0; }
long pending() { return countdown; }
}  // namespace failing_new

void* operator new(std::size_t bytes) { return allocate(bytes); }
void* operator new[](std::size_t bytes) { return allocate(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
