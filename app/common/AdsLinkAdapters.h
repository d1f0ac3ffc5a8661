#pragma once

#include "platform/ads/AdsManagerLinks.h"

namespace kx {

// The ads manager's doors into the app: the screen metrics the banner's height goes to, the input
// locker's network lock and the offline warning popup.
class AdsLinkAdapters : public IAdsScreen, public IAdsNetLocker, public IAdsOfflineWarning {
public:
    void SetBannerHeight(float pixels) override;
    bool NetLock(const std::string& name, std::function<void()> cancel, float cancelDelaySec) override;
    bool NetUnLock(const std::string& name) override;
    void ShowAdsOfflineWarningPopup(const std::string& failedMsg, std::function<void(bool)> answer) override;
};

}  // namespace kx
