/*
 * Looks up the limit and the price of free buildings for an upgrade level. The saved level, or its
 * neighbour, goes to UpgradeRowAt, which lands on an existing row unless the list is empty or
 * absent. That is why the previous and next queries need no range checks of their own.
 */
#include <algorithm>

#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "tables/records/ContentsRecords.h"

namespace kx {
namespace {

const std::vector<std::unique_ptr<KXFreeBuildingUpgradeData>>* UpgradeRows() {
    const KXContentsCommonCategory* contents = SingletonHelper<KXContentsCommonCategory>::Instance();
    return contents == nullptr ? nullptr : &contents->FreeBuildingUpgradeDataList;
}

// Level L reads row L - 1, clamped into the list; none for an empty list.
const KXFreeBuildingUpgradeData* UpgradeRowAt(int32_t upgradeLevel) {
    const auto* rows = UpgradeRows();
    if (rows == nullptr || rows->empty()) {
        return nullptr;
    }
    // With three rows, levels 0 and 1 read row 0, level 3 reads row 2, and so does level 5.
    const int32_t last = static_cast<int32_t>(rows->size()) - 1;
    return (*rows)[static_cast<size_t>(std::clamp(upgradeLevel - 1, 0, last))].get();
}

int32_t SavedUpgradeLevel() {
    return LocalUserDataRules::Account().UserData.FreeBuildingMakeMaxCountUpgradeLevel;
}

}  // namespace

bool LocalUserDataRules::HasFreeBuildingReady() {
    return GetFreeBuildingCount() >= 1;
}

int32_t LocalUserDataRules::GetFreeBuildingMaxCountAt(int32_t upgradeLevel) {
    const KXFreeBuildingUpgradeData* row = UpgradeRowAt(upgradeLevel);
    // Without a row the answer is 0 and the saved bonus is not counted.
    return row == nullptr ? 0 : row->MaxCount + Account().UserData.FreeMakeBuildingMaxBonusCount;
}

int32_t LocalUserDataRules::GetFreeBuildingMaxCount() {
    return GetFreeBuildingMaxCountAt(SavedUpgradeLevel());
}

int32_t LocalUserDataRules::GetPrevFreeBuildingMaxCount() {
    // At level 1 this equals the current maximum, because level 0 reads the same row.
    return GetFreeBuildingMaxCountAt(SavedUpgradeLevel() - 1);
}

int32_t LocalUserDataRules::GetNextFreeBuildingMaxCount() {
    return GetFreeBuildingMaxCountAt(SavedUpgradeLevel() + 1);
}

int32_t LocalUserDataRules::GetFreeBuildingUpgradePriceAt(int32_t upgradeLevel) {
    const KXFreeBuildingUpgradeData* row = UpgradeRowAt(upgradeLevel);
    return row == nullptr ? 0 : row->PriceAmount;
}

int32_t LocalUserDataRules::GetFreeBuildingUpgradePrice() {
    // At the top level this repeats the last row's price, so ask IsFreeBuildingUpgradeMaxed first.
    return GetFreeBuildingUpgradePriceAt(SavedUpgradeLevel() + 1);
}

bool LocalUserDataRules::IsFreeBuildingUpgradeMaxed() {
    const auto* rows = UpgradeRows();
    // An empty or absent list counts as maxed; with three rows, level 3 is the top.
    return rows == nullptr || rows->empty() || SavedUpgradeLevel() >= static_cast<int32_t>(rows->size());
}

}  // namespace kx
