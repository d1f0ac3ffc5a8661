#pragma once

#include "platform/ads/KXAdsFullScreenObject.h"

namespace kx {

// A rewarded ad: only the earned reward finishes it; a close without one is a cancel.
class KXAds_Rewarded : public KXAdsFullScreenObject {
public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneConfigured<KXAds_Rewarded>(); }

protected:
    AdFormat Format() const override { return AdFormat::Rewarded; }
    AdNetworkEvents MakeEvents() override;
    const char* ExceptionEventName() const override;
};

}  // namespace kx
