#pragma once

#include "platform/ads/KXAdsFullScreenObject.h"

namespace kx {

// A rewarded ad: it pays exactly when the network reports the reward, before or after the close, and
// never without that report. Networks may report the reward just after the close, so a close without
// one waits a moment for it before it counts as a cancel.
class KXAds_Rewarded : public KXAdsFullScreenObject {
public:
    static constexpr float kLateRewardWaitSec = 2.0f;

    std::unique_ptr<engine::Component> Clone() const override { return CloneConfigured<KXAds_Rewarded>(); }

protected:
    AdFormat Format() const override { return AdFormat::Rewarded; }
    AdNetworkEvents MakeEvents() override;
    const char* ExceptionEventName() const override;
    void OnShow() override;
    AdsResult WatchEndResult() const override { return AdsResult::UserCanceld; }

private:
    // Between a show and its reward (or its failure).
    bool awaitingReward_ = false;
};

}  // namespace kx
