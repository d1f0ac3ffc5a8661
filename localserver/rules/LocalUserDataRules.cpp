/*
 * Sets up a new saved account, brings saved records up to date with the tables, and keeps the
 * free-building timer. Free buildings are not stored as a number but derived from a start time, so
 * making some ready moves the start back and using some moves it forward. CreateNewAccount depends
 * on its order: reset, start time, initial stock, table records and lands, with the save marked
 * dirty at the end.
 */
#include "localserver/rules/LocalUserDataRules.h"

#include <algorithm>

#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/save/LocalSaveManager.h"
#include "tables/records/AchievementRecords.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/ShopRecords.h"

namespace kx {
namespace {

const KXContentsCommonCategory* Contents() {
    return SingletonHelper<KXContentsCommonCategory>::Instance();
}

}  // namespace

KXLocalData_Account& LocalUserDataRules::Account() {
    return LocalSaveManager::Get().GetAccount();
}

bool LocalUserDataRules::SyncWithTables() {
    KXLocalUserData& user = Account().UserData;
    bool changed = false;
    if (const KXShopCategory* shops = SingletonHelper<KXShopCategory>::Instance()) {
        if (const KXShopData* shop = shops->GetByShopType(ShopType::Building)) {
            const size_t saved = user.BuildingShopDataList.size();
            if (saved != shop->ShopItemDatas.size()) {
                changed = true;
                // Saved shop records match table rows by position, so new rows belong at the end:
                // with 3 saved and 5 rows, rows 3 and 4 are added.
                for (size_t i = saved; i < shop->ShopItemDatas.size(); ++i) {
                    user.BuildingShopDataList.push_back({shop->ShopItemDatas[i]->UID, 0, 0});
                }
            }
        }
    }
    if (const KXAchievementCategory* achievements = SingletonHelper<KXAchievementCategory>::Instance()) {
        for (const auto& [uid, row] : achievements->Datas) {
            const uint32_t firstStep =
                row->AchievementItemDatas.empty() ? 0 : row->AchievementItemDatas[0]->UID;
            KXLocalAchievementData* saved = user.FindAchievement(row->UID);
            if (saved == nullptr) {
                user.AchievementDataList.push_back({row->UID, firstStep, false});
                changed = true;
            } else if (saved->DuringItemUID == 0) {
                // A record with no current step starts at the first; a step already under way is
                // left alone.
                saved->DuringItemUID = firstStep;
                changed = true;
            }
        }
    }
    // The save is not marked dirty here, so the caller has to act on the result.
    return changed;
}

std::string LocalUserDataRules::MakeGuestUserId(int64_t unixMilliseconds) {
    std::string digits = std::to_string(unixMilliseconds);
    // For example, 1712345678901 becomes n2345678901; shorter numbers are used whole.
    if (digits.size() > 10) {
        digits = digits.substr(digits.size() - 10);
    }
    return "n" + digits;
}

void LocalUserDataRules::CreateNewAccount(const std::string& userId) {
    LocalSaveManager::Get().ResetData();
    // The device's own records of the old player go with the old account.
    GameUtil::ResetDeviceRecords();

    KXLocalUserData& user = Account().UserData;
    user.UserID = userId;
    user.CreateVersion = AppEnvironment::ApplicationVersion;
    // Must precede AdjustFreeBuildingTimer, which shifts this value: now 10000, interval 600 and
    // an initial count of 3 give a start of 8200, so three are ready at once if the maximum
    // allows.
    user.MakeFreeDefaultBuildingModifyTimeSec = TimeHelper::GetLocalNowSeconds();
    const KXContentsCommonCategory* contents = Contents();
    if (contents != nullptr) {
        user.AddGold(contents->InitGoldRewardCount, true);
        AdjustFreeBuildingTimer(contents->InitBuildingMakeCount);
    }
    SyncWithTables();
    CreateInitialLands();
    if (contents != nullptr) {
        user.RuneCount01 = contents->InitConsumeRewardCount;
        user.RuneCount02 = contents->InitConsumeRewardCount;
        user.RuneCount03 = contents->InitConsumeRewardCount;
    }
    LocalSaveManager::Get().MarkDirty();
}

void LocalUserDataRules::CreateInitialLands() {
    KXLocalUserData& user = Account().UserData;
    // Appends without looking, so the list must be empty; a second call would repeat ids 1 to 20.
    for (int32_t id = 1; id <= 20; ++id) {
        user.LandDataList.push_back({id, static_cast<int32_t>(LandOwnType::None), 0, 0});
    }
    const int32_t owned = Contents() == nullptr ? 0 : Contents()->InitMakeLandCount;
    for (int32_t i = 0; i < owned; ++i) {
        // No land is open on the first pass, so index 0 is taken. Owning a land opens the next
        // one, which the following pass then owns.
        int32_t index = std::max(user.IndexOfFirstOpenLand(), 0);
        user.LandDataList[static_cast<size_t>(index)].LandOwnType = static_cast<int32_t>(LandOwnType::Own);
        if (KXLocalLandData* next = user.GetLandAt(KXLocalUserData::NextOpeningIndex(index))) {
            next->LandOwnType = static_cast<int32_t>(LandOwnType::Open);
        }
    }
}

int32_t LocalUserDataRules::GetFreeBuildingCountAt(int64_t start, int32_t maxCount, int32_t intervalSec) {
    const int64_t elapsed = TimeHelper::GetLocalNowSeconds() - start;
    // A start time in the future counts as nothing ready, and an interval of 0 must not reach the
    // division.
    if (elapsed <= 0 || intervalSec <= 0) {
        return 0;
    }
    // Start 1000, now 2500 and interval 600 give 2; the remaining 300 seconds count toward the
    // third.
    const int64_t count = elapsed / intervalSec;
    if (count >= maxCount) {
        return maxCount;
    }
    return count < 1 ? 0 : static_cast<int32_t>(count);
}

int32_t LocalUserDataRules::GetFreeBuildingCount() {
    const int32_t interval = Contents() == nullptr ? 0 : Contents()->BuildingMakeIntervalTimeSec;
    return GetFreeBuildingCountAt(Account().UserData.MakeFreeDefaultBuildingModifyTimeSec,
                                  GetFreeBuildingMaxCount(), interval);
}

void LocalUserDataRules::AdjustFreeBuildingTimer(int32_t n) {
    if (n == 0 || Contents() == nullptr) {
        return;
    }
    KXLocalUserData& user = Account().UserData;
    const int64_t interval = Contents()->BuildingMakeIntervalTimeSec;
    const int32_t maximum = GetFreeBuildingMaxCount();
    const bool full = GetFreeBuildingCount() >= maximum;
    const int64_t before = user.MakeFreeDefaultBuildingModifyTimeSec;
    if (n > 0) {
        if (!full) {
            // Shifting by whole intervals keeps the progress toward the next building; when the
            // stock is full, nothing is added.
            user.MakeFreeDefaultBuildingModifyTimeSec -= n * interval;
        }
    } else if (!full) {
        // Assumes that many are ready; taking more moves the start past the present, and the count
        // reads 0 until time catches up.
        user.MakeFreeDefaultBuildingModifyTimeSec += -static_cast<int64_t>(n) * interval;
    } else {
        user.MakeFreeDefaultBuildingModifyTimeSec =
            TimeHelper::GetLocalNowSeconds() - interval * -static_cast<int64_t>(n) * (maximum - 1);
    }
    if (user.MakeFreeDefaultBuildingModifyTimeSec != before) {
        LocalSaveManager::Get().MarkDirty();
    }
}

}  // namespace kx
