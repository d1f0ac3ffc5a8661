#pragma once

#include <cstdint>
#include <string>

#include "localserver/rules/AchievementState.h"
#include "localserver/save/KXLocalData_Account.h"

namespace kx {

// Reads and adjusts the saved account for the rules of the local server. Rules that change the save
// mark it dirty.
class LocalUserDataRules {
public:
    static KXLocalData_Account& Account();

    // Adds the missing building-shop and achievement records; true when anything was added or set.
    static bool SyncWithTables();
    // "n" and the last 10 digits of the Unix time in milliseconds.
    static std::string MakeGuestUserId(int64_t unixMilliseconds);
    static void CreateNewAccount(const std::string& userId);
    static void CreateInitialLands();
    // Makes n free buildings ready (n > 0) or uses |n| of them (n < 0).
    static void AdjustFreeBuildingTimer(int32_t n);
    static int32_t GetFreeBuildingCountAt(int64_t start, int32_t maxCount, int32_t intervalSec);
    static int32_t GetFreeBuildingCount();
    static bool HasFreeBuildingReady();
    // The upgrade row's count (level L reads row L, clamped to the list) plus the saved bonus.
    static int32_t GetFreeBuildingMaxCountAt(int32_t upgradeLevel);
    static int32_t GetFreeBuildingMaxCount();
    static int32_t GetPrevFreeBuildingMaxCount();
    static int32_t GetNextFreeBuildingMaxCount();
    static int32_t GetFreeBuildingUpgradePriceAt(int32_t upgradeLevel);
    // The price of the next level's row.
    static int32_t GetFreeBuildingUpgradePrice();
    static bool IsFreeBuildingUpgradeMaxed();

    // The list index of a land for a new building b: an owned empty land, else an owned land holding b,
    // each chosen at random; -1 when there is none.
    static int32_t PickLandForBuilding(uint32_t buildingId);
    static bool IsNoLandForBuilding(uint32_t buildingId);

    static bool HasAnyBuilding();
    static int32_t CountBuildings();
    static int32_t CountOwnedLands();
    // 1 + the largest grid column among lands that are open or owned; 0 when there is none.
    static int32_t GetUsedColumnCount();
    // The highest building level on an owned land; 0 when none holds a building.
    static int32_t GetHighestOwnedBuildingLevel();

    static bool IsOncePurchaseDone();
    static bool IsAppEvaluated();
    // The base price plus one rise per building bought so far; 0 for an unknown item.
    static int32_t GetBuildingShopPrice(uint32_t shopItemUid);
    static int32_t GetBuildingShopFreeCount(uint32_t shopItemUid);

    static void StartBuildingBoostCooldown();
    static bool IsBuildingBoostReady();
    // Negative once the cooldown has run out.
    static int64_t GetBuildingBoostRemainSec();
    static void StartGoldBoostCooldown();
    static int64_t GetGoldBoostRemainSec();
    static bool IsGoldBoostReady();
    static void ResetAdsBuildingShop();
    static int64_t GetAdsBuildingShopRemainSec();
    static bool IsAdsBuildingShopReady();
    static uint32_t GetAdsBuildingShopRewardBuildingId();

    static int64_t GetAchievementProgress(uint32_t achievementId);
    static AchievementState GetAchievementState(uint32_t achievementId);
    static bool HasAchievementGoal();

    static int32_t GetTodayDailyRewardIndex();
    static int32_t GetDailyRewardGradeType();
    static bool IsDailyRewardAccepted();
    static bool CanGetDailyReward();

    // "Error Text : " and the message.
    static std::string FormatErrorText(const std::string& message);
};

}  // namespace kx
