#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

using PrefsValue = std::variant<int, float, std::string>;
using PrefsValues = std::map<std::string, PrefsValue>;

// Where `PlayerPrefs` keeps its values between runs.
class PrefsStorage {
public:
    virtual ~PrefsStorage() = default;
    // The stored values; none when nothing usable is stored.
    virtual PrefsValues Load() = 0;
    // Replaces the stored values; false (and logged) when they could not be kept.
    virtual bool Save(const PrefsValues& values) = 0;
};

}  // namespace engine
