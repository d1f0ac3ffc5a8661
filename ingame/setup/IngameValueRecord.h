#pragma once

#include <cstdint>

namespace kx {

// Consumable items bought in the shop during a stage, handed from the scene to the state machine.
struct IngameValueRecord {
    std::uint32_t ItemUID = 0;
    std::int32_t Count = 0;
};

}  // namespace kx
