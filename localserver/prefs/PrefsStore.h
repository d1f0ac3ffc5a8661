#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace kx {

// The one wrapper over the engine's stored settings. Records stored as objects provide
// `nlohmann::json ToJson(const T&)` and `void FromJson(const nlohmann::json&, T&)`.
class PrefsStore {
public:
    static void SetString(const std::string& key, const std::string& value) {
        engine::PlayerPrefs::SetString(key, value);
    }
    static std::string GetString(const std::string& key) { return engine::PlayerPrefs::GetString(key); }
    static void SetInt(const std::string& key, int32_t value) { engine::PlayerPrefs::SetInt(key, value); }
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0) {
        return engine::PlayerPrefs::GetInt(key, defaultValue);
    }
    static bool HasKey(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }
    static bool Save() { return engine::PlayerPrefs::Save(); }

    template <class T>
    static void SetObject(const std::string& key, const T& record) {
        std::string text = ToJson(record).dump();
        if (!text.empty()) {
            SetString(key, text);
        }
    }

    // The stored record; a new zeroed value when the key is absent, its text empty or not the record.
    template <class T>
    // The record under the key, its default when there is none or it cannot be read (then `unreadable`,
    // when given, is set).
    static T GetObject(const std::string& key, bool* unreadable = nullptr) {
        T record{};
        if (unreadable != nullptr) {
            *unreadable = false;
        }
        std::string text = GetString(key);
        if (text.empty()) {
            return record;
        }
        try {
            FromJson(nlohmann::json::parse(text), record);
        } catch (const nlohmann::json::exception& error) {
            engine::Log::Warning("stored setting " + key + " is not a valid record (" + error.what() +
                                 "); its default is used");
            record = T{};
            if (unreadable != nullptr) {
                *unreadable = true;
            }
        }
        return record;
    }
};

}  // namespace kx
