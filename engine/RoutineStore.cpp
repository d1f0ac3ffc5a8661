#include "engine/RoutineStore.h"

#include <array>
#include <new>

namespace engine {
namespace {

constexpr std::size_t kClassSize = 64;
constexpr std::size_t kClassCount = 32;  // blocks up to 2 KiB are kept

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif
#else
constexpr bool kKeepBlocks = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

// The kept blocks of this thread, by size class. Plain pointers with nothing to destroy, so a routine
// that ends during the program's exit can still give its block back; what is kept then stays kept.
thread_local std::array<FreeBlock*, kClassCount> t_heads{};

// The class of a size, or kClassCount when blocks of that size are not kept.
std::size_t ClassOf(std::size_t size) {
    if (!kKeepBlocks || size == 0) {
        return kClassCount;
    }
    const std::size_t index = (size - 1) / kClassSize;
    return index < kClassCount ? index : kClassCount;
}

}  // namespace

void* RoutineStore::Take(std::size_t size) {
    const std::size_t index = ClassOf(size);
    if (index == kClassCount) {
        return ::operator new(size);
    }
    FreeBlock*& head = t_heads[index];
    if (head != nullptr) {
        FreeBlock* block = head;
        head = block->next;
        return block;
    }
    return ::operator new((index + 1) * kClassSize);
}

void RoutineStore::Give(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    const std::size_t index = ClassOf(size);
    if (index == kClassCount) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = t_heads[index];
    head = new (block) FreeBlock{head};
}

}  // namespace engine
