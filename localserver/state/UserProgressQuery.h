#pragma once

#include <cstdint>

namespace kx {

// Questions over the in-memory player state.
class UserProgressQuery {
public:
    static int32_t GetBestClearLevel();
    static int64_t GetGold();
    static int64_t GetMaterial();
    // 1 + the highest building grade on the player's lands; 1 when no land holds a building.
    static int32_t GetBestBuildingLevel();
};

}  // namespace kx
