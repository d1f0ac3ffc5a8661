#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kx {

// Writing the file failed; the message names the file and the cause ("Disk full" when out of space).
class SaveWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SaveFileRead {
    enum class Status { Missing, Empty, Ok, IoError };
    Status status = Status::Missing;
    std::vector<uint8_t> bytes;
    std::string error;  // for IoError
};

// One save file kept so that a crash at any point leaves a whole file behind: each write is the engine's
// atomic write (a flushed temporary file in the same folder renamed over the main file), and the
// replaced main file becomes the backup.
class SaveFileStore {
public:
    explicit SaveFileStore(std::filesystem::path mainPath);

    const std::filesystem::path& MainPath() const { return mainPath_; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path TempPath() const;

    SaveFileRead ReadMain() const { return Read(mainPath_); }
    SaveFileRead ReadBackup() const { return Read(BackupPath()); }
    static SaveFileRead Read(const std::filesystem::path& path);
    // When the backup was written; none when it cannot be told.
    std::optional<std::filesystem::file_time_type> BackupSavedAt() const;

    // Throws SaveWriteError; the main and backup files are untouched when it does.
    void Write(const std::vector<uint8_t>& bytes) const;

    // Renames a damaged file to a free "<name>.damaged-N" beside it and answers the new path.
    // Throws SaveWriteError when the rename fails.
    std::filesystem::path MoveAside(const std::filesystem::path& path) const;

private:
    std::filesystem::path mainPath_;
};

}  // namespace kx
