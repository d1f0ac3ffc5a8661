#pragma once

#include <cstdint>
#include <functional>

#include "ingame/setup/StageKind.h"
#include "tables/records/TableEnums.h"

namespace kx {

// The input state's requests to the game server and the in-app shop.
class StageServerRequests {
public:
    // A gold payment for a gold box; the answer is not used.
    static void PayGoldBox(std::int32_t amount);
    // Consumes one stored item; the answer tells its success.
    static void UseConsumeItem(std::uint32_t itemUID, std::int32_t fieldLevel, StageKind kind,
                               StageDifficulty difficulty, std::function<void(bool success)> answer);
    static void OpenInAppShop();
};

}  // namespace kx
