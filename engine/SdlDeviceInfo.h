#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ApplicationInfo.h"

namespace engine {

// A system locale: language code ("de", lower case) and country ("DE", may be empty).
struct SystemLocale {
    std::string language;
    std::string country;

    friend bool operator==(const SystemLocale&, const SystemLocale&) = default;
};

// Reads the device figures through SDL2. Needs no window; the screen size is read only when SDL's video
// is already initialised, and stays the reference size otherwise.
class SdlDeviceInfo {
public:
    // Fills `info` in place; the version, installer and data folder are left as given unless the data
    // folder is empty, in which case SDL's preference folder is used. False with `error` when no data
    // folder could be found.
    static bool Read(ApplicationInfo& info, std::string* error);

    // Where the locale comes from: SDL's preferred locales first, then the environment (LC_ALL,
    // LC_MESSAGES, LANG) when SDL names no country. Tests replace both.
    struct LocaleSources {
        std::function<std::optional<SystemLocale>()> preferred;
        std::function<const char*(const char*)> environment;
    };
    static LocaleSources HostLocaleSources();
    static bool Read(ApplicationInfo& info, std::string* error, const LocaleSources& sources);
    static std::optional<SystemLocale> FindLocale(const LocaleSources& sources);
    // "de_DE.UTF-8@euro" -> de / DE; none for "C", "POSIX" or anything that names no language.
    static std::optional<SystemLocale> ParseLocaleName(std::string_view name);

    // The mapping of an SDL locale (language "zh", country "TW") to the engine's system language.
    static SystemLanguage LanguageFromLocale(const std::string& language, const std::string& country);
};

}  // namespace engine
