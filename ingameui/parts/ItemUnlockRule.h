#pragma once

#include <cstdint>
#include <functional>

namespace kx {

// When an in-game item unlocks. The player's progress and the item rules live in later layers, so the
// composition lends them here; until it does, no item is locked.
class ItemUnlockRule {
public:
    struct Sources {
        std::function<std::int32_t()> bestClearLevel;
        std::function<std::int32_t(std::uint32_t itemUID)> itemStartLevel;
    };

    static void Set(Sources sources);
    // Locked while the best cleared level is below the item's start level.
    static bool IsLocked(std::uint32_t itemUID);
    static std::int32_t StartLevel(std::uint32_t itemUID);
};

}  // namespace kx
