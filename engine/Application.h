#pragma once

#include <string>

#include "engine/ApplicationInfo.h"

namespace engine {

// Static view of the running application. The program fills it from SDL2 at start
// (`SdlDeviceInfo::Read`); tests set what they need with `SetInfo` and start clean with `Reset`.
class Application {
public:
    static const ApplicationInfo& Info() { return info_; }
    static void SetInfo(ApplicationInfo info) { info_ = std::move(info); }

    static const std::string& GetVersion() { return info_.version; }
    static const std::string& GetInstallerName() { return info_.installerName; }
    static InstallMode GetInstallMode() { return info_.installMode; }
    static RuntimePlatform GetPlatform() { return info_.platform; }
    static const std::string& GetPersistentDataPath() { return info_.persistentDataPath; }
    static SystemLanguage GetSystemLanguage() { return info_.systemLanguage; }
    static int GetScreenWidth() { return info_.screenWidth; }
    static int GetScreenHeight() { return info_.screenHeight; }
    static bool IsToolMode() { return info_.toolMode; }

    // Asks the frame loop to stop after the current frame.
    static void Quit() { quitRequested_ = true; }
    static bool IsQuitRequested() { return quitRequested_; }

    static void Reset() {
        info_ = ApplicationInfo{};
        quitRequested_ = false;
    }

private:
    static inline ApplicationInfo info_{};
    static inline bool quitRequested_ = false;
};

}  // namespace engine
