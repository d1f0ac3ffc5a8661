#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The build's own settings that live in no table (ad unit ids, links, mail hosts, keys): one JSON object
// of texts, read once at start from the asset roots. Code asks by key and names the value it falls back
// on, so a missing file or key keeps the game's defaults.
class BuildSettings {
public:
    // Replaces the settings with the file at `path`; a missing file leaves them empty. False with `error`
    // (naming the file and what is wrong) for a file that is not an object of texts; nothing is kept then.
    static bool Load(std::string_view path, std::string* error);
    // As Load, but a missing file is an error too: for the boot, where the settings hold the keys that
    // the player's files are read with.
    static bool LoadRequired(std::string_view path, std::string* error);
    // The file the settings were last loaded from; the asked path when it was not found, empty after Set.
    static const std::string& SourceName();
    static void Set(std::map<std::string, std::string> values);
    static const std::map<std::string, std::string>& Values();
    static std::string Get(const std::string& key, const std::string& fallback = {});
};

}  // namespace engine
