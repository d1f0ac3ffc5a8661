#pragma once

#include <string>

namespace kx {

// What the popups ask of the running app that lies in later layers (quitting, the browser, the stored
// consent, the developer-mode marker). The app publishes its implementation with
// SingletonHelper<IPopupHostService>; without one these requests are dropped.
class IPopupHostService {
public:
    virtual ~IPopupHostService() = default;
    virtual void QuitApplication() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    // The player refused the EU consent.
    virtual void StoreConsentRefused() = 0;
    // The stored developer mode changed: the screen's marker follows it.
    virtual void UpdateDevelopMode() {}
};

}  // namespace kx
