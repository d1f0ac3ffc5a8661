#pragma once

#include <filesystem>
#include <string>

#include "engine/PrefsStorage.h"

namespace engine {

// Keeps the values as JSON in "PlayerPrefs.json" in the given folder, behind a line with the text's CRC-32:
//   KXP1 1c291ca3
//   {"int": {"key": 1}, "float": {"key": 0.5}, "string": {"key": "text"}}
// A save writes a temporary file beside it, flushes it to the disk and renames it over the old one, which
// becomes "PlayerPrefs.json.bak", the last good copy; a crash mid-save leaves a whole file. A file that
// fails its check or cannot be read as prefs is moved aside (and logged) instead of being overwritten by
// the next save, and the last good copy is loaded. A file of older builds, the JSON alone, still loads.
class FilePrefsStorage final : public PrefsStorage {
public:
    explicit FilePrefsStorage(std::filesystem::path folder);

    PrefsValues Load() override;
    bool Save(const PrefsValues& values) override;

    const std::filesystem::path& FilePath() const { return file_; }
    std::filesystem::path TempPath() const;
    std::filesystem::path BackupPath() const;

    static constexpr const char* kFileName = "PlayerPrefs.json";

private:
    void MoveAside(const std::string& reason);
    // The values of the file; false with `fault` saying why it cannot be read.
    static bool ReadFile(const std::filesystem::path& path, PrefsValues& values, std::string& fault);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    // Set when a damaged file could not be moved aside: saving would destroy it.
    bool saveBlocked_ = false;
};

}  // namespace engine
