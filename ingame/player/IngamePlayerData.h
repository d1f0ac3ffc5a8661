#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kx {

struct StartItemEntry {
    std::uint32_t ItemUID = 0;
    std::int32_t Count = 0;
};

// Who plays the stage and the consumable items brought into it.
struct IngamePlayerData {
    std::string PlayerId;
    std::vector<StartItemEntry> StartItems;
};

}  // namespace kx
