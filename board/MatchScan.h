/*
 * Raises a merge level by an increment and caps the sum at kMaxMergeLevel.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "board/kinds/BlockKinds.h"

namespace kx {

struct MatchScan {
    static constexpr std::int32_t AddMergeLevel(std::int32_t level, std::int32_t increment) {
        return std::min(level + increment, kMaxMergeLevel);
    }
};

}  // namespace kx
