/*
 * Keeps typed settings in one process-wide map and passes the whole map to a replaceable storage.
 * Getters look a key up through Find and fall back to the caller's default; setters vet keys,
 * texts and floats before they touch the map. Changes reach the storage when Save is called, so
 * switching storage first loses them.
 */
#include "engine/PlayerPrefs.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/MemoryPrefsStorage.h"

namespace engine {
namespace {

struct PrefsState {
    // Starts with a memory storage so that Save has something to call even before UseStorage runs.
    std::unique_ptr<PrefsStorage> storage = std::make_unique<MemoryPrefsStorage>();
    PrefsValues values;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Keys and texts are kept as JSON text, which holds only valid UTF-8; anything else would be saved
// changed (replacement characters) and load back different.
bool IsStorableText(std::string_view text) {
    // dump() throws type_error on invalid UTF-8 under its default strict handling, so the JSON
    // text itself is dropped and just the throw matters.
    try {
        (void)nlohmann::json(std::string(text)).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

bool AcceptsKey(std::string_view key) {
    if (IsStorableText(key)) {
        return true;
    }
    Log::Warning("PlayerPrefs: refused a key that is not valid UTF-8");
    return false;
}

// Null both for a missing key and for one holding another type: after SetInt("a", 1),
// GetFloat("a", 2.0f) gets null here and answers 2.0f. The pointer aims into the map, so use it
// before the map changes.
template <class T>
const T* Find(std::string_view key) {
    const auto& values = State().values;
    auto it = values.find(std::string(key));
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

void PlayerPrefs::UseStorage(std::unique_ptr<PrefsStorage> storage) {
    // The new storage must not be null, since it is asked to load at once.
    State().storage = std::move(storage);
    State().values = State().storage->Load();
}

void PlayerPrefs::UseMemory() {
    UseStorage(std::make_unique<MemoryPrefsStorage>());
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (!AcceptsKey(key)) {
        return;
    }
    State().values[std::string(key)] = value;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("PlayerPrefs: refused a non-finite float for key \"" + std::string(key) + "\"");
        return;
    }
    if (!AcceptsKey(key)) {
        return;
    }
    State().values[std::string(key)] = value;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (!AcceptsKey(key)) {
        return;
    }
    if (!IsStorableText(value)) {
        Log::Warning("PlayerPrefs: refused a text that is not valid UTF-8 for key \"" + std::string(key) +
                     "\"");
        return;
    }
    State().values[std::string(key)] = std::string(value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return State().values.count(std::string(key)) != 0;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    State().values.erase(std::string(key));
}

void PlayerPrefs::DeleteAll() {
    State().values.clear();
}

bool PlayerPrefs::Save() {
    return State().storage->Save(State().values);
}

}  // namespace engine
