#include "engine/SdlDeviceInfo.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace engine {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

RuntimePlatform PlatformFromName(const std::string& name) {
    static const std::map<std::string, RuntimePlatform> platforms = {
        {"Linux", RuntimePlatform::Linux},    {"Windows", RuntimePlatform::Windows},
        {"Mac OS X", RuntimePlatform::MacOS}, {"Android", RuntimePlatform::Android},
        {"iOS", RuntimePlatform::IPhone},
    };
    auto it = platforms.find(name);
    return it == platforms.end() ? RuntimePlatform::Unknown : it->second;
}

void ReadLocale(ApplicationInfo& info) {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales || !locales[0].language) {
        SDL_free(locales);
        return;
    }
    std::string language = Lower(locales[0].language);
    std::string country = locales[0].country ? locales[0].country : "";
    SDL_free(locales);
    info.localeLanguageCode = language;
    info.localeRegion = country;
    info.localeId = country.empty() ? language : language + "_" + Lower(country);
    info.systemLanguage = SdlDeviceInfo::LanguageFromLocale(language, country);
}

}  // namespace

SystemLanguage SdlDeviceInfo::LanguageFromLocale(const std::string& language, const std::string& country) {
    static const std::map<std::string, SystemLanguage> languages = {
        {"ar", SystemLanguage::Arabic},     {"en", SystemLanguage::English},
        {"fil", SystemLanguage::Filipino},  {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"hi", SystemLanguage::Hindi},
        {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
        {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},    {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},    {"vi", SystemLanguage::Vietnamese},
    };
    std::string code = Lower(language);
    if (code == "zh") {
        std::string region = Lower(country);
        if (region == "tw" || region == "hk" || region == "mo") {
            return SystemLanguage::ChineseTraditional;
        }
        return region.empty() ? SystemLanguage::Chinese : SystemLanguage::ChineseSimplified;
    }
    auto it = languages.find(code);
    return it == languages.end() ? SystemLanguage::Unknown : it->second;
}

bool SdlDeviceInfo::Read(ApplicationInfo& info, std::string* error) {
    info.platform = PlatformFromName(SDL_GetPlatform());
    info.systemMemoryMegabytes = SDL_GetSystemRAM();
    info.processorCount = SDL_GetCPUCount();
    ReadLocale(info);
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_DisplayMode mode;
        if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
            info.screenWidth = mode.w;
            info.screenHeight = mode.h;
        }
    }
    if (info.persistentDataPath.empty()) {
        char* path = SDL_GetPrefPath("Kx", "kxgame");
        if (!path) {
            if (error) {
                *error = std::string("no persistent data folder: ") + SDL_GetError();
            }
            return false;
        }
        info.persistentDataPath = path;
        SDL_free(path);
    }
    return true;
}

}  // namespace engine
