/*
 * Computes the gold that buildings have made on the saved lands, collects it, and adds rolled
 * rewards to the save. Nothing accumulates in the background: the amount follows from a land's
 * start time, the building's rate and its storage cap. Changes go to the saved user and are marked
 * dirty; collecting then copies the gold total to the in-memory account, while GrantReward returns
 * a record that GameUtil::ApplyGrantedReward can apply there.
 */
#include "localserver/rules/LocalGoldRewardRules.h"

#include <algorithm>
#include <cmath>

#include "app/core/GameConstants.h"
#include "engine/Random.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/ItemRecords.h"

namespace kx {
namespace {

float CollectIntervalSec() {
    const auto* contents = SingletonHelper<KXContentsCommonCategory>::Instance();
    return contents == nullptr ? 0.0f : contents->BuildingGetGoldIntervalTimeSec;
}

float ElapsedSec(const KXLocalLandData& land) {
    return static_cast<float>(TimeHelper::GetLocalNowSeconds() - land.StartMakeGoldTimeSec);
}

}  // namespace

const KXItemData_Building* LocalGoldRewardRules::FindBuilding(uint32_t itemId) {
    const auto* items = SingletonHelper<KXItemCategory>::Instance();
    if (items == nullptr || itemId == 0) {
        return nullptr;
    }
    // The cast gives null for an item that is not a building.
    return dynamic_cast<const KXItemData_Building*>(items->GetItemByUID(itemId));
}

int32_t LocalGoldRewardRules::ComputeBuildingGold(const KXItemData_Building& building, float seconds) {
    // A rate of 0.5 with a storage time of 3600 gives 1800 for 5000 seconds, since only the first
    // 3600 count.
    return static_cast<int32_t>(
        std::nearbyint(std::min(building.MaxGoldGetTimeSec, seconds) * building.IncGoldAmountPerSec));
}

int32_t LocalGoldRewardRules::ComputeLandGold(int32_t landId) {
    const KXLocalLandData* land = LocalUserDataRules::Account().UserData.FindLand(landId);
    const KXItemData_Building* building = land == nullptr ? nullptr : FindBuilding(land->BuildingID);
    if (building == nullptr) {
        return 0;
    }
    const float elapsed = ElapsedSec(*land);
    return elapsed < CollectIntervalSec() ? 0 : ComputeBuildingGold(*building, elapsed);
}

bool LocalGoldRewardRules::CanCollectLandGold(int32_t landId) {
    const KXLocalLandData* land = LocalUserDataRules::Account().UserData.FindLand(landId);
    // Looks at the building id and the timer only, so CollectLandGold can still return 0 when the
    // amount rounds to nothing.
    return land != nullptr && land->BuildingID != 0 && ElapsedSec(*land) >= CollectIntervalSec();
}

int32_t LocalGoldRewardRules::CollectLandGold(int32_t landId) {
    const int32_t amount = ComputeLandGold(landId);
    // Leaving before the timer restarts lets the land keep the time it has built up.
    if (amount < 1) {
        return 0;
    }
    KXLocalUserData& user = LocalUserDataRules::Account().UserData;
    user.AddGold(amount, true);
    // An amount of at least 1 proves that the land exists, so the lookup needs no null check. The
    // restart must follow the computation, which reads the old start time.
    user.FindLand(landId)->RestartGoldTimer(TimeHelper::GetLocalNowSeconds());
    LocalSaveManager::Get().MarkDirty();
    if (UserDataStore* store = UserDataStore::Instance()) {
        if (auto* account = store->GetSection<UserAccountData>()) {
            // Copies the total instead of adding the amount, so the two balances agree afterwards.
            account->Gold = user.Gold;
        }
    }
    return amount;
}

int32_t LocalGoldRewardRules::ComputeGoldForSeconds(int64_t seconds) {
    int32_t total = 0;
    for (const KXLocalLandData& land : LocalUserDataRules::Account().UserData.LandDataList) {
        if (const KXItemData_Building* building = FindBuilding(land.BuildingID)) {
            // The storage cap still applies, but the land's own timer and the collect interval do
            // not.
            total += ComputeBuildingGold(*building, static_cast<float>(seconds));
        }
    }
    return total;
}

GrantedRewardInfo LocalGoldRewardRules::GrantReward(const RewardDropResult* result, bool countAccumGold) {
    GrantedRewardInfo granted;
    if (result == nullptr) {
        return granted;
    }
    KXLocalUserData& user = LocalUserDataRules::Account().UserData;
    if (result->Gold != 0) {
        user.AddGold(result->Gold, countAccumGold);
        granted.AddGold = result->Gold;
    }
    if (result->RewardMaterial != 0) {
        user.AddMaterial(result->RewardMaterial);
        granted.AddMaterial = result->RewardMaterial;
    }
    if (result->RuneCount01 != 0) {
        user.AddRune1(result->RuneCount01);
        granted.AddRuneCount01 = result->RuneCount01;
    }
    if (result->RuneCount02 != 0) {
        user.AddRune2(result->RuneCount02);
        granted.AddRuneCount02 = result->RuneCount02;
    }
    if (result->RuneCount03 != 0) {
        user.AddRune3(result->RuneCount03);
        granted.AddRuneCount03 = result->RuneCount03;
    }
    if (result->FreeMakeBuildingMaxBonusCount != 0) {
        user.AddFreeBuildingBonus(result->FreeMakeBuildingMaxBonusCount);
        granted.AddFreeMakeBuildingMaxBonusCount = result->FreeMakeBuildingMaxBonusCount;
    }
    for (const RewardDropItem& item : result->ItemList) {
        // An item without a saved shop record is skipped; SyncWithTables creates those records.
        if (KXLocalBuildingShopData* shop = user.FindBuildingShop(item.ShopItemID)) {
            const int32_t before = shop->FreeCount;
            shop->FreeCount = KXLocalUserData::AddCount(shop->FreeCount, item.Count);
            if (shop->FreeCount != before) {
                // Reports the change actually made: a count going from 2 to 5 is reported as 3,
                // whatever the item asked for.
                granted.AddBuildingList.push_back({item.ShopItemID, shop->FreeCount - before});
            }
        }
    }
    LocalSaveManager::Get().MarkDirty();
    return granted;
}

GrantedRewardInfo LocalGoldRewardRules::GrantRewardDrop(uint32_t rewardDropId, bool countAccumGold) {
    // An id that resolves to nothing gives an empty result, so the returned record is empty too.
    const RewardDropResult result = GameUtil::ResolveRewardDrop(rewardDropId);
    return GrantReward(&result, countAccumGold);
}

int32_t LocalGoldRewardRules::PickRandomModeLevel() {
    const auto& levels = GameConstants::RandomModeLevels;
    if (levels.empty()) {
        return -1;
    }
    return levels[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(levels.size())))];
}

}  // namespace kx
