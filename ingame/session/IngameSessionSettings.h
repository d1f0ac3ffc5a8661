#pragma once

#include <cstdint>
#include <vector>

namespace kx {

// The game settings and common contents values the session reads, with the game's defaults.
struct IngameSessionSettings {
    std::vector<std::int32_t> BlockPointList;  // by merge level
    std::int32_t SkillSelectShowCount = 2;
    std::int32_t NotShowPrevUseSkillCount = 2;
    std::vector<std::int32_t> UseSkillBuyPriceList;
    std::vector<std::int32_t> ClearBuildingRewardList;  // by building grade + 1
    std::int32_t FailedRewardMaterial = 0;
    float ClearRewardMaterialHardModeFactor = 1.0f;

    // From the published game settings and common contents table; defaults for what is not published.
    static IngameSessionSettings FromTables();
    // The same into settings kept between stages, whose lists keep their memory.
    static void ReadTables(IngameSessionSettings& settings);
};

}  // namespace kx
