/*
 * Turns the application's environment values into text and gathers them into parameter lists for
 * analytics events.
 */
#include "localserver/core/AppEventInfo.h"

#include "foundation/env/AppEnvironment.h"

namespace kx {

std::string AppEventInfo::Version() {
    return AppEnvironment::ApplicationVersion;
}

std::string AppEventInfo::BuildVersion() {
    return AppEnvironment::BuildVersion;
}

std::string AppEventInfo::BuildNumber() {
    return std::to_string(AppEnvironment::GetBuildNumber());
}

std::string AppEventInfo::InstallerName() {
    return AppEnvironment::InstallerName;
}

// The names are spelled out here, so renaming an enumerator does not change the reported text. A
// value outside the listed cases falls through to "Unknown".
std::string AppEventInfo::InstallModeName() {
    switch (AppEnvironment::InstallMode) {
        case engine::InstallMode::Unknown:
            return "Unknown";
        case engine::InstallMode::Store:
            return "Store";
        case engine::InstallMode::DeveloperBuild:
            return "DeveloperBuild";
        case engine::InstallMode::Adhoc:
            return "Adhoc";
        case engine::InstallMode::Enterprise:
            return "Enterprise";
        case engine::InstallMode::Editor:
            return "Editor";
    }
    return "Unknown";
}

AnalyticsParameters AppEventInfo::Base() {
    return {{"Version", Version()}, {"InstallerName", InstallerName()}, {"InstallMode", InstallModeName()}};
}

// Reports the version under "AppVersion", whereas Base uses "Version" for the same value, so the
// two lists are not interchangeable for whoever reads the events.
AnalyticsParameters AppEventInfo::Build() {
    return {{"AppVersion", Version()},
            {"BuildVersion", BuildVersion()},
            {"BuildNumber", BuildNumber()},
            {"InstallerName", InstallerName()},
            {"InstallMode", InstallModeName()}};
}

}  // namespace kx
