#pragma once

#include <cstdint>
#include <vector>

namespace kx {

// The game settings and table values the board rules read, with the game's defaults. The in-game set-up
// fills them from the game-settings record and the common contents table.
struct BoardRulesSettings {
    std::int32_t MaxShuffleLoopCount = 200;
    std::int32_t MaxShuffleLoopCountForSettingBoard = 500;
    std::int32_t MaxRefulldownCheckCount = 50;
    float MakeSpecialBlockStartDelayTime = 0.2f;
    float MakeSpecialBlockMoveTime = 0.2f;
    float MakeSpecialBlockNextMakeTime = 0.5f;
    float GimmickChangeBlockTypeDuration = 1.0f;
    float FinishTimeDirectTimeIntervalPerBlock = 0.2f;
    // Reward material of a building left at the stage's end, by merge level.
    std::vector<std::int32_t> EndBuildingRewardList;

    std::int32_t GetStageEndBuildingReward(std::int32_t level) const {
        return level >= 0 && level < static_cast<std::int32_t>(EndBuildingRewardList.size())
                   ? EndBuildingRewardList[static_cast<std::size_t>(level)]
                   : 0;
    }
};

}  // namespace kx
