#include "tests/support/AllocationCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
std::atomic<long> g_liveBytes{0};

void* Counted(void* p) {
    if (p != nullptr) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
        g_liveBytes.fetch_add(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
    }
    return p;
}

void Release(void* p) {
    if (p != nullptr) {
        g_liveBytes.fetch_sub(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
        std::free(p);
    }
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Counted(std::malloc(size == 0 ? 1 : size))) {
        return p;
    }
    throw std::bad_alloc();
}

// The no-throw form must come from malloc too (the standard library takes it for temporary buffers), since
// the replaced delete below releases every allocation with free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(std::malloc(size == 0 ? 1 : size));
}

// The replaced operator new allocates with malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
#pragma GCC diagnostic pop

namespace kx::testsupport {

long AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

long LiveBytes() {
    return g_liveBytes.load(std::memory_order_relaxed);
}

}  // namespace kx::testsupport
