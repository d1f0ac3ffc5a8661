/*
 * Loads and shows one full-screen network ad, which is created on the first load and reused until
 * it is destroyed. A show either pushes a result at once or leaves the outcome to the network's
 * events, with the finish watch as a limit.
 */
#include "platform/ads/KXAdsFullScreenObject.h"

#include <exception>
#include <string>

#include "platform/core/AnalyticsService.h"

namespace kx {

void KXAdsFullScreenObject::OnLoad() {
    if (ad_ == nullptr && Links().Network != nullptr) {
        ad_ = Links().Network->CreateAd(Format(), UnitId(), MakeEvents());
    }
    if (ad_ != nullptr) {
        ad_->Request();
    }
}

void KXAdsFullScreenObject::OnShow() {
    if (ad_ == nullptr) {
        PushResult(AdsResult::Failed);
        return;
    }
    if (!ad_->IsLoaded()) {
        PushResult(AdsResult::Loading);
        return;
    }
    RestartFinishWatch();
    try {
        ad_->Show();
    } catch (const std::exception& error) {
        AnalyticsService::LogEvent(
            ExceptionEventName(), {{"Type", std::string(AdsKindName(GetAdsType()))}, {"Text", error.what()}});
        // The ad is dropped so that the retry which SetLoadFailed schedules creates a new one.
        StopFinishWatch();
        OnDestroyAd();
        PushResult(AdsResult::Failed);
        SetLoadFailed(error.what());
    }
}

}  // namespace kx
