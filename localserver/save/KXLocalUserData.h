#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "localserver/save/KXLocalAchievementData.h"
#include "localserver/save/KXLocalBuildingShopData.h"
#include "localserver/save/KXLocalLandData.h"
#include "localserver/save/KXLocalPurchaseData.h"
#include "localserver/save/KXLocalSaveData.h"
#include "localserver/save/StoredNumberBounds.h"

namespace kx {

// Economy, progress, lands, shop and achievement state of the saved account.
// Times ending in TimeSec are local seconds since 0001-01-01.
class KXLocalUserData : public KXLocalSaveData {
public:
    static constexpr int32_t kLandColumns = 5;

    KXLocalUserData() = default;

    std::string UserID;
    std::string CreateVersion = "0.0.0";
    int64_t Gold = 0;
    int64_t AccumGold = 0;
    int64_t Material = 0;
    int64_t AccumMaterial = 0;
    int32_t RuneCount01 = 0;
    int32_t RuneCount02 = 0;
    int32_t RuneCount03 = 0;
    int32_t TotalPurchaseCount = 0;
    int32_t AppEvaluation = 0;
    int32_t OnlyonePurchase01 = 0;
    int32_t IsCanBuyLand = 0;
    int32_t BestNormalClearLevel = 0;
    int32_t DuringNormalRandomLevel = 0;
    int32_t NormalLevelClearCount = 0;
    int64_t MakeFreeDefaultBuildingModifyTimeSec = 0;
    int32_t FreeBuildingMakeMaxCountUpgradeLevel = 0;
    int32_t FreeMakeBuildingMaxBonusCount = 0;
    int64_t NextOpenBuildingBoostTimeSec = 0;
    int64_t NextOpenGoldBoostTimeSec = 0;
    int64_t NextOpenAdsBuildingShopTimeSec = 0;
    uint32_t AdsBuildingShopRewardBuildingID = 0;
    std::vector<KXLocalBuildingShopData> BuildingShopDataList;
    std::vector<KXLocalLandData> LandDataList;
    std::vector<KXLocalAchievementData> AchievementDataList;
    std::vector<KXLocalPurchaseData> GrantedPurchaseList;
    // Stage ends paid so far, saved with each grant: a stage play that began before the last of them has
    // been paid, so its resume record must not play its end again. Absent from older saves (none paid).
    int32_t PaidStageEndCount = 0;

    // The values of an account that was reset (differs from a new record in the upgrade level).
    void Reset();

    void AddGold(int64_t amount, bool countAccum);
    void SubtractGold(int32_t amount);
    void AddMaterial(int32_t amount);
    void SubtractMaterial(int64_t amount);
    void AddRune1(int32_t n) { RuneCount01 = AddCount(RuneCount01, n); }
    void AddRune2(int32_t n) { RuneCount02 = AddCount(RuneCount02, n); }
    void AddRune3(int32_t n) { RuneCount03 = AddCount(RuneCount03, n); }
    void SubtractRune1(int32_t n) { RuneCount01 = ClampedDifference(RuneCount01, n); }
    void SubtractRune2(int32_t n) { RuneCount02 = ClampedDifference(RuneCount02, n); }
    void SubtractRune3(int32_t n) { RuneCount03 = ClampedDifference(RuneCount03, n); }
    void AddNormalClear() { NormalLevelClearCount = AddCount(NormalLevelClearCount, 1); }
    void AddPaidStageEnd() { PaidStageEndCount = AddCount(PaidStageEndCount, 1); }
    void AddPurchase() { TotalPurchaseCount = AddCount(TotalPurchaseCount, 1); }
    void AddFreeBuildingBonus(int32_t n) {
        FreeMakeBuildingMaxBonusCount = AddCount(FreeMakeBuildingMaxBonusCount, n);
    }
    // A count held within 0 .. StoredNumberBounds::kMaxCount.
    static int32_t AddCount(int32_t count, int64_t n) {
        return StoredNumberBounds::AddClamped(count, n, StoredNumberBounds::kMaxCount);
    }

    KXLocalLandData* FindLand(int32_t landId);
    int32_t IndexOfLand(int32_t landId) const;
    KXLocalLandData* GetLandAt(int32_t index);
    int32_t IndexOfFirstOpenLand() const;
    bool AreAllLandsOwned() const;
    int32_t CountOwnedLands() const;
    KXLocalBuildingShopData* FindBuildingShop(uint32_t shopItemUid);
    KXLocalAchievementData* FindAchievement(uint32_t achievementId);

    // (column, row) of a land index on the grid.
    static std::pair<int32_t, int32_t> LandIndexToCell(int32_t index);
    // The land index that opens after `index`: a square grows from the top-left corner.
    static int32_t NextOpeningIndex(int32_t index);

    bool operator==(const KXLocalUserData&) const = default;

private:
    static int32_t ClampedDifference(int32_t count, int32_t n);
};

}  // namespace kx
