/*
 * Applies changes to the account's balances and lists, and looks up entries by id or by grid
 * position. Gold and material are added through StoredNumberBounds, which caps them. The Find and
 * Index lookups scan in list order, take the first match and answer a miss with nullptr or -1.
 * Returned pointers lead into the vectors, so adding or removing entries can invalidate them.
 */
#include "localserver/save/KXLocalUserData.h"

#include <algorithm>

namespace kx {

void KXLocalUserData::Reset() {
    // The lists are emptied in place: callers may hold on to them.
    auto shops = std::move(BuildingShopDataList);
    // Moved out before the assignment below, which would otherwise replace their storage; clear
    // then drops the entries but keeps the capacity.
    auto lands = std::move(LandDataList);
    auto achievements = std::move(AchievementDataList);
    *this = KXLocalUserData{};
    // A new record holds 0 here and a reset account 1, so this must follow the assignment.
    FreeBuildingMakeMaxCountUpgradeLevel = 1;
    shops.clear();
    lands.clear();
    achievements.clear();
    BuildingShopDataList = std::move(shops);
    LandDataList = std::move(lands);
    AchievementDataList = std::move(achievements);
}

void KXLocalUserData::AddGold(int64_t amount, bool countAccum) {
    Gold = StoredNumberBounds::AddClamped(Gold, amount, StoredNumberBounds::kMaxAmount);
    if (countAccum) {
        AccumGold = StoredNumberBounds::AddClamped(AccumGold, amount, StoredNumberBounds::kMaxAmount);
    }
}

void KXLocalUserData::SubtractGold(int32_t amount) {
    if (amount < 0) {
        Gold = 0;
        return;
    }
    Gold -= amount;
}

void KXLocalUserData::AddMaterial(int32_t amount) {
    Material = StoredNumberBounds::AddClamped(Material, amount, StoredNumberBounds::kMaxAmount);
    AccumMaterial = StoredNumberBounds::AddClamped(AccumMaterial, amount, StoredNumberBounds::kMaxAmount);
}

void KXLocalUserData::SubtractMaterial(int64_t amount) {
    int64_t difference = Material - amount;
    Material = difference < 1 ? 0 : difference;
}

// Widened to 64 bits so that the subtraction cannot overflow: 5 less 8 gives -3 and is stored as
// 0, while a negative n raises the count, up to INT32_MAX.
int32_t KXLocalUserData::ClampedDifference(int32_t count, int32_t n) {
    int64_t difference = static_cast<int64_t>(count) - n;
    return difference < 1 ? 0 : static_cast<int32_t>(std::min<int64_t>(difference, INT32_MAX));
}

KXLocalLandData* KXLocalUserData::FindLand(int32_t landId) {
    int32_t index = IndexOfLand(landId);
    return index < 0 ? nullptr : &LandDataList[static_cast<size_t>(index)];
}

int32_t KXLocalUserData::IndexOfLand(int32_t landId) const {
    for (size_t i = 0; i < LandDataList.size(); ++i) {
        if (LandDataList[i].LandID == landId) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

KXLocalLandData* KXLocalUserData::GetLandAt(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= LandDataList.size()) {
        return nullptr;
    }
    return &LandDataList[static_cast<size_t>(index)];
}

int32_t KXLocalUserData::IndexOfFirstOpenLand() const {
    for (size_t i = 0; i < LandDataList.size(); ++i) {
        if (LandDataList[i].LandOwnType == static_cast<int32_t>(kx::LandOwnType::Open)) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// An empty list counts as all owned, since all_of is true for no elements.
bool KXLocalUserData::AreAllLandsOwned() const {
    return std::all_of(LandDataList.begin(), LandDataList.end(),
                       [](const KXLocalLandData& land) { return land.IsOwn(); });
}

int32_t KXLocalUserData::CountOwnedLands() const {
    return static_cast<int32_t>(std::count_if(LandDataList.begin(), LandDataList.end(),
                                              [](const KXLocalLandData& land) { return land.IsOwn(); }));
}

KXLocalBuildingShopData* KXLocalUserData::FindBuildingShop(uint32_t shopItemUid) {
    auto it =
        std::find_if(BuildingShopDataList.begin(), BuildingShopDataList.end(),
                     [&](const KXLocalBuildingShopData& shop) { return shop.ShopItemUID == shopItemUid; });
    return it == BuildingShopDataList.end() ? nullptr : &*it;
}

KXLocalAchievementData* KXLocalUserData::FindAchievement(uint32_t achievementId) {
    auto it =
        std::find_if(AchievementDataList.begin(), AchievementDataList.end(),
                     [&](const KXLocalAchievementData& a) { return a.AchievenemtUID == achievementId; });
    return it == AchievementDataList.end() ? nullptr : &*it;
}

std::pair<int32_t, int32_t> KXLocalUserData::LandIndexToCell(int32_t index) {
    return {index % kLandColumns, index / kLandColumns};
}

// Each step of the square first fills the new column downwards, then the new row from the left to
// the corner. From 0 the order is 1, 5, 6, 2, 7, 10, 11, 12, 3; a negative index yields 0, the
// first land.
int32_t KXLocalUserData::NextOpeningIndex(int32_t index) {
    if (index < 0) {
        return 0;
    }
    auto [x, y] = LandIndexToCell(index);
    if (x > y) {
        // Index 7, cell (2, 1), ends its column, so index 10 at (0, 2) follows.
        if (x == y + 1) {
            x = 0;
        }
        y += 1;
    } else {
        if (x == y) {
            y = 0;
        }
        x += 1;
    }
    return y * kLandColumns + x;
}

}  // namespace kx
