#include "localserver/state/UserProgressQuery.h"

#include <algorithm>

#include "localserver/rules/GameDataQuery.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"

namespace kx {
namespace {

const UserAccountData* Account() {
    const UserDataStore* store = UserDataStore::Instance();
    return store == nullptr ? nullptr : store->GetSection<UserAccountData>();
}

}  // namespace

int32_t UserProgressQuery::GetBestClearLevel() {
    return Account() ? Account()->BestNormalClearLevel : 0;
}

int64_t UserProgressQuery::GetGold() {
    return Account() ? Account()->Gold : 0;
}

int64_t UserProgressQuery::GetMaterial() {
    return Account() ? Account()->Material : 0;
}

int32_t UserProgressQuery::GetBestBuildingLevel() {
    int32_t highestGrade = 0;
    if (const UserAccountData* account = Account()) {
        for (const UserLandRecord& land : account->LandList) {
            if (land.BuildingID == 0) {
                continue;
            }
            BuildingGradeType grade = GameDataQuery::GetBuildingGradeOfItem(land.BuildingID);
            if (grade != BuildingGradeType::MaxCount) {
                highestGrade = std::max(highestGrade, static_cast<int32_t>(grade));
            }
        }
    }
    return highestGrade + 1;
}

}  // namespace kx
