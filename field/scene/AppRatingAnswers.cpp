/*
 * Turns the player's answer to the rating request into stored state. Rate and the DontShow branch
 * of Cancel both store DontShow and mark the account as rated, while AfterShow stores the current
 * UTC time in ticks as the new start of the delay. Without an option store the option write is
 * skipped.
 */
#include "field/scene/AppRatingAnswers.h"

#include <string>

#include "app/core/GameConstants.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/options/OptionStore.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/server/ServerRequestApi.h"

namespace kx {

namespace {

void StoreOption(AppEvaluateShowType showType, const std::string& checkStartTicks) {
    if (OptionStore* options = SingletonHelper<OptionStore>::Instance()) {
        options->SetAppEvaluateOption(showType, checkStartTicks);
    }
}

// SetAppEvaluateOption takes both values together, so the DontShow answers pass the stored ticks
// back in to leave them unchanged. With no store the value is "0".
std::string StoredCheckStartTicks() {
    const OptionStore* options = SingletonHelper<OptionStore>::Instance();
    return options != nullptr ? options->GetAppEvaluateOption().AfterShowCheckStartUtcTicks : "0";
}

void MarkRated() {
    ServerRequestApi::SaveLocalData(SaveLocalDataKind::AppEvaluation, nullptr);
}

}  // namespace

void AppRatingAnswers::Rate() {
    StoreOption(AppEvaluateShowType::DontShow, StoredCheckStartTicks());
    MarkRated();
    GameUtil::OpenUrl(GameConstants::GetStoreUrl(GameConstants::StoreAppId, GameConstants::StorePackageId));
}

void AppRatingAnswers::Cancel(AppEvaluateShowType answer) {
    switch (answer) {
        case AppEvaluateShowType::DontShow:
            MarkRated();
            StoreOption(AppEvaluateShowType::DontShow, StoredCheckStartTicks());
            return;
        case AppEvaluateShowType::AfterShow:
            StoreOption(AppEvaluateShowType::AfterShow,
                        std::to_string(TimeHelper::SecondsToTicks(TimeHelper::GetUtcNowSeconds())));
            return;
        case AppEvaluateShowType::FirstShow:
            return;
    }
}

}  // namespace kx
