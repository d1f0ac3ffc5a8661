#pragma once

#include <string>

#include "platform/core/AnalyticsTypes.h"

namespace kx {

// The app facts, as start-up recorded them in the app environment, that the events of the save and the
// server carry.
class AppEventInfo {
public:
    static std::string Version();
    static std::string BuildVersion();
    static std::string BuildNumber();
    static std::string InstallerName();
    // The install mode's member name ("Store", "DeveloperBuild" ...).
    static std::string InstallModeName();
    // The storage permission flag, which nothing sets.
    static std::string Permission() { return "False"; }
    static std::string DeviceModel() { return "unknown"; }

    // "Version", "InstallerName", "InstallMode".
    static AnalyticsParameters Base();
    // "AppVersion", "BuildVersion", "BuildNumber", "InstallerName", "InstallMode".
    static AnalyticsParameters Build();
};

}  // namespace kx
