#pragma once

#include <functional>
#include <string>

#include "popups/core/helper/IPopupHostService.h"

namespace kx {

// What the popups and screens ask of the running app: quitting, the browser, the stored consent and the
// developer-mode marker.
class AppHostService : public IPopupHostService {
public:
    using BrowserOpener = std::function<bool(const std::string& url)>;

    void QuitApplication() override;
    // Only an absolute http or https address without spaces or control characters is handed on, and only
    // to the system browser (never to a shell); anything else is refused and logged.
    void OpenUrl(const std::string& url) override;
    void StoreConsentRefused() override;
    void UpdateDevelopMode() override;

    // The browser hand-off; SDL's by default.
    static void UseBrowserOpener(BrowserOpener opener);
    static bool IsOpenableUrl(const std::string& url);

private:
    static inline BrowserOpener opener_;
};

}  // namespace kx
