#pragma once

#include <memory>

#include "platform/ads/IAdNetwork.h"
#include "platform/ads/KXAdsObject.h"

namespace kx {

// The banner: full screen width, 50 high, at the bottom. It reports the space it takes to the screen
// metrics and again whenever the screen size changes. It delivers no results.
class KXAds_Banner : public KXAdsObject {
public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneConfigured<KXAds_Banner>(); }

protected:
    void OnRelease() override {}
    void OnLoad() override;
    void OnDestroyAd() override { DropView(); }
    void OnShow() override;
    bool OnIsLoaded() const override { return view_ != nullptr; }
    void OnHide() override { DropView(); }
    void OnUpdate() override;

private:
    void DropView();
    void ReportHeight(float pixels) const;
    void RememberScreenSize();

    std::unique_ptr<IAdNetworkBanner> view_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

}  // namespace kx
