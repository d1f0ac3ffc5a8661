#pragma once

#include <cstdint>

#include "foundation/kinds/BlockKinds.h"

namespace kx {

// Questions over the in-memory player state.
class UserProgressQuery {
public:
    static int32_t GetBestClearLevel();
    // The stage after the best cleared one, at most the highest normal stage.
    static int32_t GetNextStageLevel();
    // Whether the saved account may buy lands.
    static bool CanBuyLand();
    static int64_t GetGold();
    static int64_t GetMaterial();
    // 1 + the highest building grade on the player's lands; 1 when no land holds a building.
    static int32_t GetBestBuildingLevel();
    // The building grade of the last completed step of the best-building achievement; 0 when no step
    // is complete.
    static BuildingGradeType GetAchievedBestBuildingGrade();
    static bool IsAllStagesCleared();
};

}  // namespace kx
