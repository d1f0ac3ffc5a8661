#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class RuntimePlatform { Unknown, Linux, Windows, MacOS, Android, IPhone };

// How the application was installed, as the store reports it.
enum class InstallMode { Unknown, Store, DeveloperBuild, Adhoc, Enterprise, Editor };

enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    Filipino,
    French,
    German,
    Hindi,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
};

// Everything the device and the build tell the game about themselves.
struct ApplicationInfo {
    std::string version = "0.0.0";
    std::string installerName;
    InstallMode installMode = InstallMode::Unknown;
    RuntimePlatform platform = RuntimePlatform::Unknown;
    // Where the game keeps its saves and settings.
    std::string persistentDataPath;
    SystemLanguage systemLanguage = SystemLanguage::Unknown;
    // The device locale: language code ("ko", "zh") and full id ("zh_tw", "en_us"), both lower case.
    std::string localeLanguageCode;
    std::string localeId;
    // The device region code ("KR", "US"), empty when unknown.
    std::string localeRegion;
    int screenWidth = 720;
    int screenHeight = 1280;
    // How many display modes the screen offers, and its dots per inch (0 when unknown).
    int screenResolutionCount = 0;
    float screenDpi = 0;
    int systemMemoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0;
    int processorCount = 0;
    bool toolMode = false;
};

}  // namespace engine
