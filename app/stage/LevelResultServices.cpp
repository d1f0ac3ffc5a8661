/*
 * Forwards the level result popup's questions to the progress and data queries, and its two
 * actions to the popup helper and the server request API. It keeps no state, so the callbacks
 * travel inside the lambdas it hands over.
 */
#include "app/stage/LevelResultServices.h"

#include <memory>
#include <utility>

#include "field/popups/KXPopup_MaterialBoost.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserProgressQuery.h"
#include "popups/core/helper/PopupHelper.h"

namespace kx {

std::int32_t LevelResultServices::GetAchievedBestBuildingGrade() const {
    return static_cast<std::int32_t>(UserProgressQuery::GetAchievedBestBuildingGrade());
}

double LevelResultServices::GetClearRewardRatio(std::int32_t grade) const {
    return GameDataQuery::GetClearRewardRatio(static_cast<BuildingGradeType>(grade));
}

std::int32_t LevelResultServices::GetClearBonusMaterial(std::int32_t total) const {
    return GameDataQuery::GetClearBonusMaterial(total);
}

// The popup data owns both callbacks once they are moved into its lambdas; exactly this order,
// confirm before cancel, ties each to its button.
void LevelResultServices::OpenMaterialBoost(std::int32_t extra, Action onConfirm, Action onCancel) {
    auto data = std::make_shared<KXPopup_MaterialBoost::MaterialBoostData>();
    data->rewardAmount = extra;
    data->SetCallbacks([confirm = std::move(onConfirm)](PopupData&) { PopupHelper::InvokeCallback(confirm); },
                       [cancel = std::move(onCancel)](PopupData&) { PopupHelper::InvokeCallback(cancel); });
    PopupHelper::OpenPopup(std::move(data));
}

// onAnswer only tells that an answer came: the packet's success is not passed on.
void LevelResultServices::RequestClearBonusReward(std::int32_t total, Action onAnswer) {
    ServerRequestApi::GetClearBonusReward(
        total, [onAnswer = std::move(onAnswer)](ServerPacket&) { PopupHelper::InvokeCallback(onAnswer); });
}

}  // namespace kx
