#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "localserver/packets/PacketTypes.h"
#include "localserver/rules/RewardDropResult.h"
#include "localserver/state/UserAccountData.h"
#include "popups/core/data/ItemGetDisplayEntry.h"

namespace kx {

class KXRewardDropAssignItem;
class KXRewardDropAssignItemGroup;

// Helpers shared by the server rules and the screens: reward-drop rolls, the free-building and gold
// timers, and when ads and the app-rating request may be offered. Random draws use the engine's global
// generator.
class GameUtil {
public:
    // Empty for an unknown drop or one that is not of the Assign kind.
    static RewardDropResult ResolveRewardDrop(uint32_t dropId);
    // None for an empty group.
    static std::unique_ptr<std::vector<const KXRewardDropAssignItem*>> CollectAssignItems(
        const KXRewardDropAssignItemGroup& group);
    // By weight; uniform when the weights sum to 0 or less; none for none or an empty list.
    static const KXRewardDropAssignItem* PickWeightedItem(
        const std::vector<const KXRewardDropAssignItem*>* items);
    // Scales the six amounts; the free copies stay as they are.
    static void MultiplyRewardDrop(RewardDropResult& result, int32_t factor);
    // Adds the reward's gold, material and runes to the in-memory account.
    static void ApplyGrantedReward(const GrantedRewardInfo* reward);
    static void ApplyGrantedReward(UserAccountData& account, const GrantedRewardInfo& reward);

    static int32_t GetFreeBuildingCountAt(int64_t start, int32_t maxCount, int32_t intervalSec);
    static int32_t GetFreeBuildingCount();
    static bool IsFreeBuildingFull();
    static float GetFreeBuildingElapsedSec(int32_t count);
    // Negative once full.
    static int64_t GetFreeBuildingFullRemainSec();
    // Until every building's storage is full; never below 0.
    static int64_t GetAllGoldFullRemainSec();

    // What a granted reward shows in the result popups: gold, material, the three runes, then the free
    // building copies, each only when above 0. Empty without a reward or player state.
    static std::vector<ItemGetDisplayEntry> BuildItemGetEntries(const GrantedRewardInfo* reward);
    // Whole hours since the stored ads time have reached the cooldown; never after the once-only
    // purchase.
    static bool IsAdsCooldownOver();
    static bool ShouldShowAppEvaluate();
    static bool IsAppEvaluateFirstShowReady();

    // A new account: the device's records of the old player go (app-state values, the stage record,
    // the one-time flags) and the app-rating request starts over.
    static void ResetDeviceRecords();
    // The system browser, through the app; nothing while no app is published.
    static void OpenUrl(const std::string& url);
};

}  // namespace kx
