/*
 * Logs an analytics event for each of the three consumables that a reward raised. Gains come from
 * the reward, totals from the in-memory account, and the user id and best level from the saved
 * account.
 */
#include "localserver/server/ConsumeEarnLogger.h"

#include <array>

#include "app/core/GameConstants.h"
#include "localserver/core/EventText.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "platform/core/AnalyticsEventNames.h"
#include "platform/core/AnalyticsService.h"

namespace kx {

void ConsumeEarnLogger::LogEarn(const GrantedRewardInfo* reward, const std::string& place) {
    const UserDataStore* store = UserDataStore::Instance();
    const UserAccountData* account = store == nullptr ? nullptr : store->GetSection<UserAccountData>();
    // Logging is optional to the caller: without a reward or an account section it ends quietly.
    if (reward == nullptr || account == nullptr) {
        return;
    }
    // The gains, totals and item ids share one index, so their order must stay the same.
    const std::array<int32_t, 3> gains = {reward->AddRuneCount01, reward->AddRuneCount02,
                                          reward->AddRuneCount03};
    // Totals are read as they stand now, so they include the reward only if it was granted before
    // this call.
    const std::array<int32_t, 3> totals = {account->RuneCount01, account->RuneCount02, account->RuneCount03};
    const KXLocalUserData& saved = LocalSaveManager::Get().GetAccount().UserData;
    const auto& consumables = GameConstants::ConsumeItemUIDs;
    for (size_t i = 0; i < gains.size(); ++i) {
        // Gains of {0, 5, 0} log one event, for the second consumable.
        if (gains[i] <= 0) {
            continue;
        }
        const uint32_t itemId = i < consumables.size() ? consumables[i] : 0;
        AnalyticsService::LogEvent(AnalyticsEventNames::usr_EarnConsume,
                                   {{"UserID", saved.UserID},
                                    {"ItemID", std::to_string(itemId)},
                                    {"RewardAmount", ZeroPadded(gains[i], 6)},
                                    {"TotalAmount", ZeroPadded(totals[i], 6)},
                                    {"Place", place},
                                    {"BestClearLevel", ZeroPadded(saved.BestNormalClearLevel, 4)}});
    }
}

}  // namespace kx
