#pragma once

#include <functional>
#include <string>

namespace kx {

// Opens the platform's settings screen of this application. Where the game runs there is no such
// screen, so the request goes to a handler set by the host (none: it is written to the log).
class AppSettingsOpener {
public:
    static constexpr const char* kAction = "android.settings.APPLICATION_DETAILS_SETTINGS";

    using Handler = std::function<void(const std::string& action, const std::string& uri)>;
    static void SetHandler(Handler handler);
    // The settings screen of `packageName` ("package:" URI).
    static void Open(const std::string& packageName);
};

}  // namespace kx
