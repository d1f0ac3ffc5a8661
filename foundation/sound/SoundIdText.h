#pragma once

#include <cstdint>
#include <string_view>

namespace kx {

// Sound ids as templates store them: unsigned decimal text.
class SoundIdText {
public:
    // 0, logged with the node's name, for text that is no unsigned 32-bit decimal number.
    static uint32_t Parse(std::string_view text, std::string_view nodeName);
};

}  // namespace kx
