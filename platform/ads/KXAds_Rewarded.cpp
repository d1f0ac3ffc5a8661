#include "platform/ads/KXAds_Rewarded.h"

#include "platform/core/AnalyticsEventNames.h"

namespace kx {

AdNetworkEvents KXAds_Rewarded::MakeEvents() {
    AdNetworkEvents events;
    events.Closed = OnMainThread([this] { PushResult(AdsResult::UserCanceld); });
    events.RewardEarned = OnMainThread([this] { PushResult(AdsResult::Finished); });
    events.ShowFailed = OnMainThreadWithText([this](const std::string& message) {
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
