#pragma once

#include <functional>
#include <string>

namespace kx {

class IAdNetwork;

// Where the banner reports the screen space it takes (the screen metrics).
class IAdsScreen {
public:
    virtual ~IAdsScreen() = default;
    // The shown banner's height in screen pixels; 0 when it is gone.
    virtual void SetBannerHeight(float pixels) = 0;
};

// The input locker's network lock, held while a rewarded ad loads.
class IAdsNetLocker {
public:
    virtual ~IAdsNetLocker() = default;
    // With a callback, offers a cancel button after `cancelDelaySec` that runs it.
    virtual bool NetLock(const std::string& name, std::function<void()> cancel, float cancelDelaySec) = 0;
    virtual bool NetUnLock(const std::string& name) = 0;
};

// The dialog that offers another try after a rewarded ad failed to load.
class IAdsOfflineWarning {
public:
    virtual ~IAdsOfflineWarning() = default;
    // `answer` receives true for "try again".
    virtual void ShowAdsOfflineWarningPopup(const std::string& failedMsg,
                                            std::function<void(bool)> answer) = 0;
};

// Not owned; the composition root wires them before the ads manager starts. Any may be none.
struct AdsManagerLinks {
    IAdNetwork* Network = nullptr;
    IAdsScreen* Screen = nullptr;
    IAdsNetLocker* NetLocker = nullptr;
    IAdsOfflineWarning* OfflineWarning = nullptr;
};

}  // namespace kx
