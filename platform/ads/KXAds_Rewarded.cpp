/*
 * Decides between paid and cancelled from the order of the network's events. Each show raises
 * awaitingReward_, and the reward or a show failure lowers it. A close that finds it still raised
 * queues nothing yet but starts the 2 second watch, which ends as UserCanceld.
 */
#include "platform/ads/KXAds_Rewarded.h"

#include "platform/core/AnalyticsEventNames.h"

namespace kx {

void KXAds_Rewarded::OnShow() {
    awaitingReward_ = true;
    KXAdsFullScreenObject::OnShow();
}

AdNetworkEvents KXAds_Rewarded::MakeEvents() {
    AdNetworkEvents events;
    events.Closed = OnMainThread([this] {
        if (awaitingReward_) {
            RestartFinishWatch(kLateRewardWaitSec);
        } else {
            PushResult(AdsResult::UserCanceld);
        }
    });
    events.RewardEarned = OnMainThread([this] {
        awaitingReward_ = false;
        // Ends the wait that an earlier close may have started, so it can't add a cancel after the
        // payment.
        StopFinishWatch();
        PushResult(AdsResult::Finished);
    });
    events.ShowFailed = OnMainThreadWithText([this](const std::string& message) {
        awaitingReward_ = false;
        OnDestroyAd();
        PushResult(AdsResult::Failed);
        SetLoadFailed(message);
    });
    events.LoadFailed = OnMainThreadWithText([this](const std::string& message) { SetLoadFailed(message); });
    return events;
}

const char* KXAds_Rewarded::ExceptionEventName() const {
    return AnalyticsEventNames::dev_AdsException;
}

}  // namespace kx
