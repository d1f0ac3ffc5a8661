#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/PrefsStorage.h"

namespace engine {

// The key-value stored settings. Values live in memory; `Save` hands them all to the storage. A key holds
// one value of one type: setting it with another type replaces it, and a getter of another type answers
// its default. Until `UseStorage` is called the store is in memory only.
class PlayerPrefs {
public:
    // Replaces the storage and loads its values, dropping unsaved changes.
    static void UseStorage(std::unique_ptr<PrefsStorage> storage);
    // A fresh in-memory store that keeps nothing between runs.
    static void UseMemory();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    // Every value set here loads back the same after `Save`, so what cannot be stored is refused (logged):
    // a float that is not finite, and a key or text that is not valid UTF-8.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every value to the storage; false when the storage could not keep them.
    static bool Save();
};

}  // namespace engine
