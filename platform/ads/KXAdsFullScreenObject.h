#pragma once

#include <memory>

#include "platform/ads/IAdNetwork.h"
#include "platform/ads/KXAdsObject.h"

namespace kx {

// What interstitial and rewarded ads share: one network ad, made on the first load and shown over the
// whole screen under the finish watch.
class KXAdsFullScreenObject : public KXAdsObject {
protected:
    void OnRelease() override { ad_.reset(); }
    void OnLoad() override;
    void OnDestroyAd() override { ad_.reset(); }
    void OnShow() override;
    bool OnIsLoaded() const override { return ad_ != nullptr && ad_->IsLoaded(); }

    virtual AdFormat Format() const = 0;
    virtual AdNetworkEvents MakeEvents() = 0;
    virtual const char* ExceptionEventName() const = 0;

private:
    std::unique_ptr<IAdNetworkAd> ad_;
};

}  // namespace kx
