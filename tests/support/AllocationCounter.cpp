#include "tests/support/AllocationCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {
// Per thread, and so without atomics: every reader compares two counts taken on its own thread around the
// code it measures, and a locked add in every allocation would weigh on the code measured.
thread_local long t_allocations = 0;
thread_local long t_liveBytes = 0;

void* Counted(void* p) {
    if (p != nullptr) {
        ++t_allocations;
        t_liveBytes += static_cast<long>(malloc_usable_size(p));
    }
    return p;
}

void Release(void* p) {
    if (p != nullptr) {
        t_liveBytes -= static_cast<long>(malloc_usable_size(p));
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
    return t_allocations;
}

long LiveBytes() {
    return t_liveBytes;
}

}  // namespace kx::testsupport
