#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ApplicationInfo.h"
#include "foundation/env/AppKinds.h"

namespace kx {

class IDeviceLocale;

// Facts about the running application fixed at start-up, and the game language. Start-up and the common
// framework write the plain members; everybody else reads.
class AppEnvironment {
public:
    static constexpr const char* kLanguageKey = "VezidErereTranslate1";

    static inline bool StartupGuard = false;
    static inline LoginPlatform LoginPlatformType = LoginPlatform::None;
    static inline BuildMode TableLoadType = BuildMode::Debug;
    static inline std::string ApplicationVersion;
    static inline std::string InstallerName;
    static inline engine::InstallMode InstallMode = engine::InstallMode::Unknown;
    static inline bool AppInitialized = false;
    static inline std::string BuildVersion;
    static inline int AndroidBuildNumber = 0;
    static inline int IosBuildNumber = 0;
    static inline bool IsToolMode = false;
    static inline int UtcOffsetHours = 0;

    // The locale the region and language questions ask; the engine's application info unless replaced.
    // Not owned; none restores the default.
    static void SetDeviceLocale(const IDeviceLocale* locale);

    // The stored choice when it names a known language, else the device's language (then stored), else
    // English without storing.
    static void InitLanguage();
    static LanguageType DetectLanguage();
    // Makes the language current and stores it at once; a value that is no language is refused.
    static void SetLanguage(LanguageType language);
    static LanguageType GetLanguage() { return language_; }
    static std::string_view GetLanguageDisplayName() { return GetLanguageDisplayName(language_); }
    static std::string_view GetLanguageDisplayName(LanguageType language);

    static void InitTelephoneRegion();
    static const std::string& GetRegion();
    static const std::string& GetTelephoneRegion() { return telephoneRegion_; }
    static bool IsTelephoneRegionRead() { return telephoneRegionRead_; }
    static std::string GetCurrencySymbol();
    // Whether the mobile network's region is in the EU, the EEA or the United Kingdom.
    static bool IsEuCountry();

    static DevicePlatform GetPlatform() { return DevicePlatform::Android; }
    static int GetBuildNumber() { return AndroidBuildNumber; }
    static int GetReferenceWidth() { return 720; }
    static int GetReferenceHeight() { return 1280; }
    static bool IsEditor() { return false; }
    static void Quit();

    // Back to the values of a fresh process; tests start clean with it.
    static void Reset();

private:
    static inline LanguageType language_ = LanguageType::KOR;
    static inline bool telephoneRegionRead_ = false;
    static inline std::string region_;
    static inline std::string telephoneRegion_;
};

}  // namespace kx
