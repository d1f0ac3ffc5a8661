#pragma once

#include <cstddef>

namespace engine {

// Keeps the memory of ended routines (their coroutine frames and states) for the next ones of about the
// same size, so starting routines allocates nothing once a frame like the last has run. Blocks are kept
// per thread in size classes for the life of the program; large blocks, and every block in sanitizer
// builds (which must see each use after free), go straight to the heap.
class RoutineStore {
public:
    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;
};

// An allocator over the store, for the shared routine states.
template <class T>
struct RoutineStoreAllocator {
    using value_type = T;

    RoutineStoreAllocator() = default;
    template <class U>
    RoutineStoreAllocator(const RoutineStoreAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(RoutineStore::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { RoutineStore::Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const RoutineStoreAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
