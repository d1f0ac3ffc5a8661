/*
 * Fills an ApplicationInfo with platform, memory, processor, locale, display and data folder
 * figures from SDL. Read takes these in turn; for the locale, FindLocale weighs SDL's answer
 * against the environment variables, ParseLocaleName splits a variable's value, and ApplyLocale
 * writes the codes and the language enum derived from them. A locale or display size that can't be
 * obtained leaves its fields as they were, while a missing data folder makes Read return false.
 */
#include "engine/SdlDeviceInfo.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

std::string Lower(std::string text) {
    // Taken as unsigned char because tolower is undefined for negative values other than EOF,
    // which bytes above 127 can be where char is signed.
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

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool IsLetters(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

std::optional<SystemLocale> SdlPreferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::optional<SystemLocale> found;
    if (locales && locales[0].language) {
        found = SystemLocale{Lower(locales[0].language), locales[0].country ? Upper(locales[0].country) : ""};
    }
    // The list and its strings are one SDL allocation, freed once the first entry has been copied;
    // freeing null does nothing.
    SDL_free(locales);
    return found;
}

void ApplyLocale(ApplicationInfo& info, const SystemLocale& locale) {
    info.localeLanguageCode = locale.language;
    info.localeRegion = locale.country;
    // The codes "de" and "DE" give "de_de"; with no country the id is just "de".
    info.localeId = locale.country.empty() ? locale.language : locale.language + "_" + Lower(locale.country);
    info.systemLanguage = SdlDeviceInfo::LanguageFromLocale(locale.language, locale.country);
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
    // Chinese is the one language split by country: TW, HK and MO give Traditional, no country
    // gives the general value, and the rest give Simplified. For other codes the country is
    // ignored, so "pt" is Portuguese for PT and BR alike.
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

std::optional<SystemLocale> SdlDeviceInfo::ParseLocaleName(std::string_view name) {
    // "en_US.UTF-8" is cut to "en_US" and split at index 2 into "en" and "US". With no separator,
    // as in "fr", the country stays empty, which IsLetters accepts.
    name = name.substr(0, name.find_first_of(".@"));
    const size_t split = name.find_first_of("_-");
    const std::string_view language = name.substr(0, split);
    const std::string_view country =
        split == std::string_view::npos ? std::string_view() : name.substr(split + 1);
    // "C" and "POSIX" fail the length test: they name no language.
    if (language.size() < 2 || language.size() > 3 || !IsLetters(language) || !IsLetters(country)) {
        return std::nullopt;
    }
    return SystemLocale{Lower(std::string(language)), Upper(std::string(country))};
}

std::optional<SystemLocale> SdlDeviceInfo::FindLocale(const LocaleSources& sources) {
    std::optional<SystemLocale> preferred = sources.preferred ? sources.preferred() : std::nullopt;
    // A preferred locale without a country is kept as a fallback, since the environment may name a
    // fuller one.
    if (preferred && !preferred->country.empty()) {
        return preferred;
    }
    // The first variable that is set decides, as for the C library.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = sources.environment ? sources.environment(variable) : nullptr;
        if (value != nullptr && *value != '\0') {
            std::optional<SystemLocale> named = ParseLocaleName(value);
            // With LC_ALL=C and LANG=de_DE the search stops at LC_ALL, which names no language, so
            // the result is `preferred`. A variable set to an empty string counts as unset.
            return named ? named : preferred;
        }
    }
    return preferred;
}

SdlDeviceInfo::LocaleSources SdlDeviceInfo::HostLocaleSources() {
    return {SdlPreferredLocale, [](const char* variable) -> const char* { return std::getenv(variable); }};
}

bool SdlDeviceInfo::Read(ApplicationInfo& info, std::string* error) {
    return Read(info, error, HostLocaleSources());
}

bool SdlDeviceInfo::Read(ApplicationInfo& info, std::string* error, const LocaleSources& sources) {
    info.platform = PlatformFromName(SDL_GetPlatform());
    info.systemMemoryMegabytes = SDL_GetSystemRAM();
    info.processorCount = SDL_GetCPUCount();
    if (const std::optional<SystemLocale> locale = FindLocale(sources)) {
        ApplyLocale(info, *locale);
    }
    // SDL's display queries need the video subsystem; without it the screen fields keep the
    // caller's values.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_DisplayMode mode;
        if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
            info.screenWidth = mode.w;
            info.screenHeight = mode.h;
        }
        // SDL reports failure as a negative count, stored here as zero.
        info.screenResolutionCount = std::max(SDL_GetNumDisplayModes(0), 0);
        float dpi = 0;
        if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) {
            info.screenDpi = dpi;
        }
    }
    if (info.persistentDataPath.empty()) {
        char* path = SDL_GetPrefPath("Kx", "kxgame");
        if (!path) {
            if (error) {
                *error = std::string("no persistent data folder: ") + SDL_GetError();
            }
            // The fields set above stay filled in even when this returns false.
            return false;
        }
        info.persistentDataPath = path;
        // SDL allocated the string, and the assignment above has copied it.
        SDL_free(path);
    }
    return true;
}

}  // namespace engine
