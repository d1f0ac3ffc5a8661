/*
 * Answers questions about lands, buildings and shop entries by reading the account's saved user
 * data afresh on each call, so no result is kept here between calls. The land methods walk
 * LandDataList, where a building ID of 0 means an empty land. The shop methods join two sources,
 * the shop table and the saved entry for the same item, and answer 0 when either is missing.
 */
#include <algorithm>
#include <vector>

#include "engine/Random.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "tables/records/ShopRecords.h"

namespace kx {

// Returns an index into LandDataList, not a LandID, or -1 when no owned land can take the
// building.
int32_t LocalUserDataRules::PickLandForBuilding(uint32_t buildingId) {
    const auto& lands = Account().UserData.LandDataList;
    std::vector<int32_t> empty;
    std::vector<int32_t> same;
    for (size_t i = 0; i < lands.size(); ++i) {
        if (!lands[i].IsOwn()) {
            continue;
        }
        if (lands[i].BuildingID == 0) {
            empty.push_back(static_cast<int32_t>(i));
        } else if (lands[i].BuildingID == buildingId) {
            same.push_back(static_cast<int32_t>(i));
        }
    }
    // Lands that already hold the same building count only when no owned land is empty. With owned
    // lands 0 (empty), 1 (same building) and 2 (empty), the draw is between 0 and 2; once those
    // two are filled with other buildings, it is always 1.
    const std::vector<int32_t>& pool = empty.empty() ? same : empty;
    if (pool.empty()) {
        return -1;
    }
    // The size is passed as the upper end, so the index stays in the pool only as long as Range
    // leaves that end out.
    return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

bool LocalUserDataRules::IsNoLandForBuilding(uint32_t buildingId) {
    // Runs a whole pick, random draw included, and drops the index; a later pick may land
    // elsewhere.
    return PickLandForBuilding(buildingId) < 0;
}

bool LocalUserDataRules::HasAnyBuilding() {
    return CountBuildings() > 0;
}

// Counts buildings on all lands, owned or not, whereas GetHighestOwnedBuildingLevel tests
// ownership too.
int32_t LocalUserDataRules::CountBuildings() {
    const auto& lands = Account().UserData.LandDataList;
    return static_cast<int32_t>(std::count_if(
        lands.begin(), lands.end(), [](const KXLocalLandData& land) { return land.BuildingID != 0; }));
}

int32_t LocalUserDataRules::CountOwnedLands() {
    return Account().UserData.CountOwnedLands();
}

int32_t LocalUserDataRules::GetUsedColumnCount() {
    const auto& lands = Account().UserData.LandDataList;
    int32_t used = 0;
    for (size_t i = 0; i < lands.size(); ++i) {
        if (lands[i].LandOwnType != static_cast<int32_t>(LandOwnType::None)) {
            // The index runs along the rows, so the remainder is the column, counted from 1. If a
            // row had 5 columns, index 7 would give 7 % 5 + 1 = 3. The result is the rightmost
            // column in use, and gaps to its left are not subtracted.
            used = std::max(used, static_cast<int32_t>(i) % KXLocalUserData::kLandColumns + 1);
        }
    }
    return used;
}

// Stays 0 when no owned land has a building.
int32_t LocalUserDataRules::GetHighestOwnedBuildingLevel() {
    int32_t highest = 0;
    for (const KXLocalLandData& land : Account().UserData.LandDataList) {
        if (land.IsOwn() && land.BuildingID != 0) {
            highest = std::max(highest, GameDataQuery::GetBuildingLevel(
                                            GameDataQuery::GetBuildingGradeOfItem(land.BuildingID)));
        }
    }
    return highest;
}

bool LocalUserDataRules::IsOncePurchaseDone() {
    return Account().UserData.OnlyonePurchase01 == 1;
}

bool LocalUserDataRules::IsAppEvaluated() {
    return Account().UserData.AppEvaluation == 1;
}

int32_t LocalUserDataRules::GetBuildingShopPrice(uint32_t shopItemUid) {
    const KXShopCategory* shops = SingletonHelper<KXShopCategory>::Instance();
    const KXShopItemData* item = shops == nullptr ? nullptr : shops->GetShopItemDataByItemUID(shopItemUid);
    const KXLocalBuildingShopData* saved = Account().UserData.FindBuildingShop(shopItemUid);
    if (item == nullptr || saved == nullptr) {
        return 0;
    }
    // The price rises by a fixed step with each copy bought: a base of 100, a step of 20 and 3
    // bought give 100 + 3 * 20 = 160.
    return item->BuyPriceAmount + saved->BuyCount * item->BuyPricesRiseAmount;
}

int32_t LocalUserDataRules::GetBuildingShopFreeCount(uint32_t shopItemUid) {
    const KXShopCategory* shops = SingletonHelper<KXShopCategory>::Instance();
    const KXLocalBuildingShopData* saved = Account().UserData.FindBuildingShop(shopItemUid);
    if (shops == nullptr || shops->GetShopItemDataByItemUID(shopItemUid) == nullptr || saved == nullptr) {
        return 0;
    }
    return saved->FreeCount;
}

std::string LocalUserDataRules::FormatErrorText(const std::string& message) {
    return "Error Text : " + message;
}

}  // namespace kx
