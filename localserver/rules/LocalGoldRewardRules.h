#pragma once

#include <cstdint>

#include "localserver/packets/PacketTypes.h"
#include "localserver/rules/RewardDropResult.h"

namespace kx {

class KXItemData_Building;

// Gold that buildings make on the saved lands, and the granting of rolled rewards into the save.
class LocalGoldRewardRules {
public:
    // 0 before the collect interval has passed; production stops once the storage time is full.
    static int32_t ComputeLandGold(int32_t landId);
    static bool CanCollectLandGold(int32_t landId);
    // Adds the land's gold to the save and restarts its timer; nothing below 1 gold.
    static int32_t CollectLandGold(int32_t landId);
    // What every building makes in that many seconds.
    static int32_t ComputeGoldForSeconds(int64_t seconds);
    // The gold one building makes in that many seconds of production.
    static int32_t ComputeBuildingGold(const KXItemData_Building& building, float seconds);

    // Adds each non-zero amount to the save; answers what was added.
    static GrantedRewardInfo GrantReward(const RewardDropResult* result, bool countAccumGold);
    static GrantedRewardInfo GrantRewardDrop(uint32_t rewardDropId, bool countAccumGold);

    // A uniformly chosen random-mode level; -1 when there is none.
    static int32_t PickRandomModeLevel();

    static const KXItemData_Building* FindBuilding(uint32_t itemId);
};

}  // namespace kx
