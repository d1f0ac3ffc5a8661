#pragma once

#include <optional>
#include <string>

#include "engine/ApplicationInfo.h"

namespace engine {

// Reads the device figures through SDL2. Needs no window; the screen size is read only when SDL's video
// is already initialised, and stays the reference size otherwise.
class SdlDeviceInfo {
public:
    // Fills `info` in place; the version, installer and data folder are left as given unless the data
    // folder is empty, in which case SDL's preference folder is used. False with `error` when no data
    // folder could be found.
    static bool Read(ApplicationInfo& info, std::string* error);

    // The mapping of an SDL locale (language "zh", country "TW") to the engine's system language.
    static SystemLanguage LanguageFromLocale(const std::string& language, const std::string& country);
};

}  // namespace engine
