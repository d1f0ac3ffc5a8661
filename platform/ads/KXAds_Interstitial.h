#pragma once

#include "platform/ads/KXAdsFullScreenObject.h"

namespace kx {

// An interstitial: its close is the whole of its ending.
class KXAds_Interstitial : public KXAdsFullScreenObject {
public:
    static constexpr const char* kExceptionEvent = "AdsException";

    std::unique_ptr<engine::Component> Clone() const override {
        return CloneConfigured<KXAds_Interstitial>();
    }

protected:
    AdFormat Format() const override { return AdFormat::Interstitial; }
    AdNetworkEvents MakeEvents() override;
    const char* ExceptionEventName() const override { return kExceptionEvent; }
};

}  // namespace kx
