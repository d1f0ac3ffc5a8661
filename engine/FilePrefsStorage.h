#pragma once

#include <filesystem>

#include "engine/PrefsStorage.h"

namespace engine {

// Keeps the values as JSON in "PlayerPrefs.json" in the given folder:
//   {"int": {"key": 1}, "float": {"key": 0.5}, "string": {"key": "text"}}
// A save writes a temporary file beside it, flushes it to the disk and renames it over the old one, so a
// crash mid-save leaves the old file whole. A file that cannot be read as prefs is moved aside (and
// logged) instead of being overwritten by the next save.
class FilePrefsStorage final : public PrefsStorage {
public:
    explicit FilePrefsStorage(std::filesystem::path folder);

    PrefsValues Load() override;
    bool Save(const PrefsValues& values) override;

    const std::filesystem::path& FilePath() const { return file_; }
    std::filesystem::path TempPath() const;

    static constexpr const char* kFileName = "PlayerPrefs.json";

private:
    void MoveAside(const std::string& reason);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    // Set when a damaged file could not be moved aside: saving would destroy it.
    bool saveBlocked_ = false;
};

}  // namespace engine
