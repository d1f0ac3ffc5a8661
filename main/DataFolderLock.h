#pragma once

#include <filesystem>
#include <string>

// Holds the data folder for one running game. Two games on one folder would overwrite each other's saves,
// so a second game is refused while the first runs. The lock is the system's, an exclusive flock on the
// folder itself: no file in it can be deleted to release it, and it goes with the process however it
// ends, even killed, so a crash never leaves the folder held.
class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False with one line in `error` when another game holds the folder or the lock cannot be taken.
    bool Acquire(const std::filesystem::path& folder, std::string& error);
    bool IsHeld() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
