#include "localserver/core/AppEventInfo.h"

#include "engine/Application.h"

namespace kx {

std::string AppEventInfo::Version() {
    return engine::Application::GetVersion();
}

std::string AppEventInfo::InstallerName() {
    return engine::Application::GetInstallerName();
}

std::string AppEventInfo::InstallModeName() {
    switch (engine::Application::GetInstallMode()) {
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

}  // namespace kx
