#include "tables/TagRowBlocks.h"

#include <algorithm>
#include <new>

namespace kx {

// The block a row lies in, or none for a row allocated alone; it stands just before the row.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) TagRowPrefix {
    TagRowBlock* block;
};

struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) TagRowBlock {
    size_t live = 0;
    size_t used = 0;
    size_t capacity = 0;
    bool filling = true;

    char* Data() { return reinterpret_cast<char*>(this + 1); }
};

namespace {
constexpr size_t kAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

constexpr size_t RoundUp(size_t size) {
    return (size + kAlign - 1) / kAlign * kAlign;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRowsAlone = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRowsAlone = true;
#else
constexpr bool kRowsAlone = false;
#endif
#else
constexpr bool kRowsAlone = false;
#endif
}  // namespace

TagRowBlocks::~TagRowBlocks() {
    Close();
}

void TagRowBlocks::Close() noexcept {
    if (m_Current == nullptr) {
        return;
    }
    m_Current->filling = false;
    if (m_Current->live == 0) {
        m_Current->~TagRowBlock();
        ::operator delete(m_Current);
    }
    m_Current = nullptr;
}

void* TagRowBlocks::Allocate(size_t size) {
    // Under AddressSanitizer every row is allocated alone, so that the sanitizer sees each row's bounds
    // and lifetime.
    if constexpr (kRowsAlone) {
        return AllocateAlone(size);
    }
    const size_t room = sizeof(TagRowPrefix) + RoundUp(size);
    if (m_Current == nullptr || m_Current->capacity - m_Current->used < room) {
        Close();
        // Each block is larger than the last, so a large set needs few and a single stage pins little.
        const size_t capacity = std::max(room, m_NextBlockSize);
        m_NextBlockSize = std::min(m_NextBlockSize * 2, kLargestBlockSize);
        m_Current = new (::operator new(sizeof(TagRowBlock) + capacity)) TagRowBlock();
        m_Current->capacity = capacity;
    }
    auto* prefix = new (m_Current->Data() + m_Current->used) TagRowPrefix{m_Current};
    m_Current->used += room;
    ++m_Current->live;
    return prefix + 1;
}

void* TagRowBlocks::AllocateAlone(size_t size) {
    auto* prefix = new (::operator new(sizeof(TagRowPrefix) + size)) TagRowPrefix{nullptr};
    return prefix + 1;
}

void TagRowBlocks::Free(void* row) noexcept {
    if (row == nullptr) {
        return;
    }
    TagRowPrefix* prefix = static_cast<TagRowPrefix*>(row) - 1;
    TagRowBlock* block = prefix->block;
    if (block == nullptr) {
        ::operator delete(prefix);
        return;
    }
    if (--block->live == 0 && !block->filling) {
        block->~TagRowBlock();
        ::operator delete(block);
    }
}

}  // namespace kx
