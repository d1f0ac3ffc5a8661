#pragma once

#include <cstddef>

namespace kx {

struct TagRowBlock;

// Rows read from table files lie side by side in a few large blocks instead of one allocation each. A
// block is freed when the last row in it is deleted and no reader fills it any more, so a row moved out
// of its category (a stage taken from its map) stays valid. Rows, like the whole table layer, belong to
// the main thread.
class TagRowBlocks {
public:
    TagRowBlocks() = default;
    TagRowBlocks(const TagRowBlocks&) = delete;
    TagRowBlocks& operator=(const TagRowBlocks&) = delete;
    ~TagRowBlocks();

    // Room for a row of `size` bytes, aligned as operator new aligns.
    void* Allocate(size_t size);
    // Room for a row outside any block.
    static void* AllocateAlone(size_t size);
    // Frees a row's room, and its block with the block's last row.
    static void Free(void* row) noexcept;

private:
    static constexpr size_t kFirstBlockSize = 4096;
    static constexpr size_t kLargestBlockSize = 64 * 1024;

    void Close() noexcept;

    TagRowBlock* m_Current = nullptr;
    size_t m_NextBlockSize = kFirstBlockSize;
};

}  // namespace kx
