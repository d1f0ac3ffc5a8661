/*
 * Answers the push planner's questions by reading shared singletons and static helpers anew on
 * each call, with no state of its own. IsReady reports whether the tag data loader and the user
 * data store exist. HasUserId, IsPushOptionOn and GetDailyRewardStartStageLevel test their own
 * source for null and fall back to false or 0, while the clear level and the two timers pass
 * straight through from their helpers.
 */
#include "app/common/LocalPushSource.h"

#include "foundation/singleton/SingletonHelper.h"
#include "localserver/options/OptionStore.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "localserver/state/UserProgressQuery.h"
#include "tables/TagDataLoader.h"
#include "tables/records/ContentsRecords.h"

namespace kx {

bool LocalPushSource::IsReady() const {
    return SingletonHelper<TagDataLoader>::Instance() != nullptr && UserDataStore::Instance() != nullptr;
}

bool LocalPushSource::HasUserId() const {
    const UserDataStore* store = UserDataStore::Instance();
    const UserAccountData* account = store != nullptr ? store->GetSection<UserAccountData>() : nullptr;
    return account != nullptr && account->HasUserId();
}

bool LocalPushSource::IsPushOptionOn() const {
    const OptionStore* options = SingletonHelper<OptionStore>::Instance();
    return options != nullptr && options->GetPushOption().UsePush;
}

int32_t LocalPushSource::GetBestClearLevel() const {
    return UserProgressQuery::GetBestClearLevel();
}

int32_t LocalPushSource::GetDailyRewardStartStageLevel() const {
    const auto* contents = SingletonHelper<KXContentsCommonCategory>::Instance();
    // A missing category and a table value of 0 both come out as 0, so the caller cannot tell them
    // apart.
    return contents != nullptr ? contents->DailyRewardStartStageLevel : 0;
}

int64_t LocalPushSource::GetSecondsUntilFreeBuildingFull() const {
    return GameUtil::GetFreeBuildingFullRemainSec();
}

int64_t LocalPushSource::GetSecondsUntilAllBuildingGoldFull() const {
    return GameUtil::GetAllGoldFullRemainSec();
}

}  // namespace kx
