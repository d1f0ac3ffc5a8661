#include "engine/FilePrefsStorage.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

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

// The checked form: "KXP1 <CRC-32 of the body, 8 hex digits>\n" and the JSON body. Any changed byte fails
// the check. A file that starts with the JSON itself is the unchecked form of older builds.
constexpr std::string_view kMark = "KXP1 ";
constexpr std::size_t kHeaderSize = kMark.size() + 9;

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

std::string CheckedHeader(std::string_view body) {
    return std::string(kMark) + Hex(Crc32(body)) + "\n";
}

// The JSON text of a file in either form; throws when the checked form fails its check.
std::string_view CheckedBody(std::string_view text) {
    if (text.substr(0, kMark.size()) != kMark) {
        return text;
    }
    if (text.size() < kHeaderSize || text[kHeaderSize - 1] != '\n') {
        throw std::runtime_error("the check header is cut");
    }
    const std::string_view body = text.substr(kHeaderSize);
    const std::string stored(text.substr(kMark.size(), 8));
    const std::string computed = Hex(Crc32(body));
    if (stored != computed) {
        throw std::runtime_error("checksum mismatch (stored " + stored + ", contents " + computed +
                                 "): the file was changed or damaged");
    }
    return body;
}

}  // namespace

FilePrefsStorage::FilePrefsStorage(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / kFileName) {}

std::filesystem::path FilePrefsStorage::TempPath() const {
    return AtomicTempPath(file_);
}

std::filesystem::path FilePrefsStorage::BackupPath() const {
    std::filesystem::path backup = file_;
    backup += ".bak";
    return backup;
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
    std::string fault;
    if (!std::filesystem::exists(file_)) {
        // A crash between the two renames of a save leaves only the last good copy.
        if (std::filesystem::exists(BackupPath()) && ReadFile(BackupPath(), values, fault)) {
            return values;
        }
        return {};
    }
    if (ReadFile(file_, values, fault)) {
        return values;
    }
    MoveAside(fault);
    values.clear();
    std::string backupFault;
    if (std::filesystem::exists(BackupPath()) && ReadFile(BackupPath(), values, backupFault)) {
        Log::Warning("PlayerPrefs: loaded the last good copy " + BackupPath().string());
        return values;
    }
    return {};
}

bool FilePrefsStorage::ReadFile(const std::filesystem::path& path, PrefsValues& values, std::string& fault) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fault = "it cannot be opened";
        return false;
    }
    std::stringstream content;
    content << in.rdbuf();
    const std::string text = content.str();
    try {
        json root = json::parse(CheckedBody(text));
        if (!root.is_object()) {
            throw std::runtime_error("the top level is not an object");
        }
        ReadSection<int>(root, "int", path, values);
        ReadSection<float>(root, "float", path, values);
        ReadSection<std::string>(root, "string", path, values);
    } catch (const std::exception& e) {
        fault = e.what();
        return false;
    }
    return true;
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
                 aside.string());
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
    const std::string body = root.dump(2, ' ', false, json::error_handler_t::replace);
    if (!WriteFileAtomically(file_, CheckedHeader(body) + body, &error, {BackupPath()})) {
        Log::Error("PlayerPrefs: not saved, " + error);
        return false;
    }
    return true;
}

}  // namespace engine
