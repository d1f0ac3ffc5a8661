#include "tables/TagTextArena.h"

#include <algorithm>
#include <cstring>

namespace kx {

std::string_view TagTextArena::Keep(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    if (text.size() > m_FreeSize) {
        // Each block is larger than the last, so a big table needs few; a text larger than the block
        // size gets a block of its own size.
        const size_t size = std::max(text.size(), m_NextBlockSize);
        m_Blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
        m_Free = m_Blocks.back().get();
        m_FreeSize = size;
        m_NextBlockSize = std::min(m_NextBlockSize * 2, kLargestBlockSize);
    }
    std::memcpy(m_Free, text.data(), text.size());
    const std::string_view kept(m_Free, text.size());
    m_Free += text.size();
    m_FreeSize -= text.size();
    return kept;
}

void TagTextArena::Clear() {
    m_Blocks.clear();
    m_Free = nullptr;
    m_FreeSize = 0;
    m_NextBlockSize = kFirstBlockSize;
}

}  // namespace kx
