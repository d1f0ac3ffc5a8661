#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace kx {

// Texts kept side by side in a few large blocks that never move, so a view of a kept text stays valid
// until Clear: a table of a thousand texts costs a handful of allocations, not one per text.
class TagTextArena {
public:
    std::string_view Keep(std::string_view text);
    void Clear();

private:
    static constexpr size_t kFirstBlockSize = 4096;
    static constexpr size_t kLargestBlockSize = 64 * 1024;

    std::vector<std::unique_ptr<char[]>> m_Blocks;
    char* m_Free = nullptr;
    size_t m_FreeSize = 0;
    size_t m_NextBlockSize = kFirstBlockSize;
};

}  // namespace kx
