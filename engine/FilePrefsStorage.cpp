#include "engine/FilePrefsStorage.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// Integers are checked apart by sign: a huge unsigned value read as signed wraps into range (2^64 - 1
// would become -1).
bool FitsInt(const json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
    }
    return value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
           value.get<std::int64_t>() <= INT32_MAX;
}

// Reads one typed section; throws with a readable reason when the section itself is not an object. A
// value of the wrong type or outside its type's range is only that key's fault: it is left out (logged)
// so that it reads as its default, and the other settings (consent, options, counters) are kept. A float
// beyond the float range would otherwise turn into infinity, which no save could write back.
template <class T>
void ReadSection(const json& root, const char* section, const std::filesystem::path& file,
                 PrefsValues& values) {
    if (!root.contains(section)) {
        return;
    }
    const json& entries = root.at(section);
    if (!entries.is_object()) {
        throw std::runtime_error(std::string("\"") + section + "\" is not an object");
    }
    for (const auto& [key, value] : entries.items()) {
        const char* problem = nullptr;
        if constexpr (std::is_same_v<T, int>) {
            problem = FitsInt(value) ? nullptr : "is not a whole number from -2147483648 to 2147483647";
        } else if constexpr (std::is_same_v<T, float>) {
            if (!value.is_number()) {
                problem = "is not a number";
            } else if (std::fabs(value.template get<double>()) > std::numeric_limits<float>::max()) {
                problem = "is outside the float range";
            }
        } else {
            problem = value.is_string() ? nullptr : "is not a text";
        }
        if (problem != nullptr) {
            Log::Warning("PlayerPrefs: " + file.string() + ": the " + section + " \"" + key + "\" " +
                         problem + "; it reads as its default");
            continue;
        }
        values[key] = value.template get<T>();
    }
}

}  // namespace

FilePrefsStorage::FilePrefsStorage(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / kFileName) {}

std::filesystem::path FilePrefsStorage::TempPath() const {
    return AtomicTempPath(file_);
}

PrefsValues FilePrefsStorage::Load() {
    std::error_code ignored;
    // A temporary file left by a crash mid-save is never the newest whole copy; the folder is this
    // game's alone, so any writer's temporary file is a leftover.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored)) {
        if (IsAtomicTempOf(entry.path(), file_)) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }

    PrefsValues values;
    if (!std::filesystem::exists(file_)) {
        return values;
    }
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        MoveAside("it cannot be opened");
        return values;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        json root = json::parse(text.str());
        if (!root.is_object()) {
            throw std::runtime_error("the top level is not an object");
        }
        ReadSection<int>(root, "int", file_, values);
        ReadSection<float>(root, "float", file_, values);
        ReadSection<std::string>(root, "string", file_, values);
    } catch (const std::exception& e) {
        MoveAside(e.what());
        return {};
    }
    return values;
}

void FilePrefsStorage::MoveAside(const std::string& reason) {
    std::filesystem::path aside = file_;
    aside += ".damaged";
    for (int n = 1; std::filesystem::exists(aside); ++n) {
        aside = file_;
        aside += ".damaged" + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) {
        saveBlocked_ = true;
        Log::Error("PlayerPrefs: " + file_.string() + " is damaged (" + reason +
                   ") and cannot be moved aside (" + error.message() + "); settings will not be saved");
        return;
    }
    Log::Warning("PlayerPrefs: " + file_.string() + " is damaged (" + reason + "); moved to " +
                 aside.string() + ", starting with empty settings");
}

bool FilePrefsStorage::Save(const PrefsValues& values) {
    if (saveBlocked_) {
        Log::Error("PlayerPrefs: not saved, " + file_.string() + " holds damaged settings that were kept");
        return false;
    }
    json root = {{"int", json::object()}, {"float", json::object()}, {"string", json::object()}};
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            root["int"][key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            root["float"][key] = *f;
        } else {
            root["string"][key] = std::get<std::string>(value);
        }
    }
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    std::string error;
    if (!WriteFileAtomically(file_, root.dump(2, ' ', false, json::error_handler_t::replace), &error)) {
        Log::Error("PlayerPrefs: not saved, " + error);
        return false;
    }
    return true;
}

}  // namespace engine
