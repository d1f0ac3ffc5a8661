/*
 * Holds one process-wide map of text settings and the name of its source. Both loads clear the map
 * before anything can fail, so a failed load leaves it empty instead of keeping the earlier
 * settings. Get then answers with the caller's fallback.
 */
#include "engine/BuildSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Resources.h"

namespace engine {
namespace {

std::map<std::string, std::string>& Store() {
    static std::map<std::string, std::string> values;
    return values;
}

std::string& Source() {
    static std::string name;
    return name;
}

}  // namespace

bool BuildSettings::LoadRequired(std::string_view path, std::string* error) {
    if (Resources::Locate(path)) {
        return Load(path, error);
    }
    Store().clear();
    Source() = std::string(path);
    if (error) {
        *error = "build settings " + Source() + ": the file is missing";
    }
    return false;
}

const std::string& BuildSettings::SourceName() {
    return Source();
}

bool BuildSettings::Load(std::string_view path, std::string* error) {
    Store().clear();
    Source() = std::string(path);
    const auto file = Resources::Locate(path);
    if (!file) {
        // A missing file counts as success here, which is why LoadRequired looks for the file
        // itself before calling Load.
        return true;
    }
    Source() = file->string();
    const auto text = Resources::LoadText(path);
    const auto fail = [&](const std::string& why) {
        if (error) {
            *error = "build settings " + file->string() + ": " + why;
        }
        return false;
    };
    if (!text) {
        return fail("cannot be read");
    }
    // The false turns exceptions off: malformed text comes back as a discarded value, tested next.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return fail("is not a JSON object");
    }
    // Gathered aside and moved in only once every value has passed: {"a": "x", "b": 1} fails at b,
    // and a is not kept either.
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            return fail("the value of \"" + key + "\" is not a text");
        }
        values.emplace(key, value.get<std::string>());
    }
    Store() = std::move(values);
    return true;
}

void BuildSettings::Set(std::map<std::string, std::string> values) {
    Store() = std::move(values);
    Source().clear();
}

const std::map<std::string, std::string>& BuildSettings::Values() {
    return Store();
}

std::string BuildSettings::Get(const std::string& key, const std::string& fallback) {
    const auto found = Store().find(key);
    return found == Store().end() ? fallback : found->second;
}

}  // namespace engine
