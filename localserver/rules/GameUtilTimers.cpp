/*
 * Works out free-building counts and the waiting times for free buildings and gold storage. Free
 * buildings need no stored counter: one saved start time and the table's interval give the count,
 * and LocalUserDataRules does that arithmetic. Nothing here changes the save.
 */
#include <algorithm>
#include <cmath>

#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/ItemRecords.h"

namespace kx {
namespace {

int64_t IntervalSec() {
    const auto* contents = SingletonHelper<KXContentsCommonCategory>::Instance();
    return contents == nullptr ? 0 : contents->BuildingMakeIntervalTimeSec;
}

int64_t TimerStart() {
    return LocalUserDataRules::Account().UserData.MakeFreeDefaultBuildingModifyTimeSec;
}

}  // namespace

int32_t GameUtil::GetFreeBuildingCountAt(int64_t start, int32_t maxCount, int32_t intervalSec) {
    return LocalUserDataRules::GetFreeBuildingCountAt(start, maxCount, intervalSec);
}

int32_t GameUtil::GetFreeBuildingCount() {
    return LocalUserDataRules::GetFreeBuildingCount();
}

bool GameUtil::IsFreeBuildingFull() {
    return GetFreeBuildingCount() >= LocalUserDataRules::GetFreeBuildingMaxCount();
}

float GameUtil::GetFreeBuildingElapsedSec(int32_t count) {
    // Seconds since building number count became ready: start 1000, interval 600, count 2 and now
    // 2500 give 300. The subtraction stays in 64-bit integers because a float could not hold a
    // present-day Unix time exactly.
    return static_cast<float>(TimeHelper::GetLocalNowSeconds() - TimerStart() - count * IntervalSec());
}

int64_t GameUtil::GetFreeBuildingFullRemainSec() {
    // With the same numbers and a maximum of 5 this is 1500; it turns negative after the stock has
    // filled.
    return TimerStart() + IntervalSec() * LocalUserDataRules::GetFreeBuildingMaxCount() -
           TimeHelper::GetLocalNowSeconds();
}

int64_t GameUtil::GetAllGoldFullRemainSec() {
    const auto* items = SingletonHelper<KXItemCategory>::Instance();
    const int64_t now = TimeHelper::GetLocalNowSeconds();
    // Starting at 0 keeps lands that are already full from making the result negative; the slowest
    // land decides.
    int64_t remain = 0;
    for (const KXLocalLandData& land : LocalUserDataRules::Account().UserData.LandDataList) {
        const auto* building =
            items == nullptr || land.BuildingID == 0
                ? nullptr
                : dynamic_cast<const KXItemData_Building*>(items->GetItemByUID(land.BuildingID));
        if (building != nullptr) {
            const auto storage = static_cast<int64_t>(std::nearbyint(building->MaxGoldGetTimeSec));
            remain = std::max(remain, land.StartMakeGoldTimeSec + storage - now);
        }
    }
    return remain;
}

}  // namespace kx
