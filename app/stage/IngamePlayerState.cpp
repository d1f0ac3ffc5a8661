/*
 * Answers a stage's questions about the player straight from the local server's state on every
 * call, keeping no copy here.
 */
#include "app/stage/IngamePlayerState.h"

#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "localserver/state/UserProgressQuery.h"

namespace kx {

std::int32_t IngamePlayerState::GetOwnedConsumeItemCount(std::int32_t position) const {
    const UserDataStore* store = UserDataStore::Instance();
    const UserAccountData* account = store != nullptr ? store->GetSection<UserAccountData>() : nullptr;
    if (account == nullptr) {
        return 0;
    }
    // Positions count from zero while the account's counters count from one, so position 1 reads
    // RuneCount02; a position outside 0 to 2 counts as owning none.
    switch (position) {
        case 0:
            return account->RuneCount01;
        case 1:
            return account->RuneCount02;
        case 2:
            return account->RuneCount03;
        default:
            return 0;
    }
}

std::int32_t IngamePlayerState::GetAchievedBestBuildingGrade() const {
    return static_cast<std::int32_t>(UserProgressQuery::GetAchievedBestBuildingGrade());
}

}  // namespace kx
