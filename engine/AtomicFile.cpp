#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace engine {
namespace {

std::atomic<AtomicWriteObserver> observer{nullptr};

void Notify(AtomicWriteStep step) {
    if (AtomicWriteObserver current = observer.load(std::memory_order_relaxed)) {
        current(step);
    }
}

// Reads errno at once: the clean-up that follows a failure may change it.
bool Fail(std::string* error, const std::string& what, const std::filesystem::path& path) {
    const int cause = errno;
    if (error) {
        *error = what + " " + path.string() + ": " + (cause == ENOSPC ? "Disk full" : std::strerror(cause));
    }
    return false;
}

bool WriteAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the renames themselves durable; a folder that cannot be synced is no reason to fail the write.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Keeps errno for the failure report when the file is there.
bool IsMissing(const std::filesystem::path& path) {
    const int cause = errno;
    struct stat info {};
    const bool missing = ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
    errno = cause;
    return missing;
}

bool WriteTemp(const std::filesystem::path& temp, std::string_view contents, std::string* error) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Fail(error, "cannot create", temp);
    }
    bool ok = true;
    if (!WriteAll(fd, contents)) {
        ok = Fail(error, "cannot write", temp);
    } else if (::fsync(fd) != 0) {
        ok = Fail(error, "cannot flush", temp);
    }
    if (::close(fd) != 0 && ok) {
        ok = Fail(error, "cannot close", temp);
    }
    return ok;
}

}  // namespace

std::filesystem::path AtomicTempPath(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp-" + std::to_string(::getpid());
    return temp;
}

bool IsAtomicTempOf(const std::filesystem::path& candidate, const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + ".tmp";
    const std::string name = candidate.filename().string();
    return candidate.parent_path() == path.parent_path() && name.compare(0, prefix.size(), prefix) == 0;
}

void SetAtomicWriteObserver(AtomicWriteObserver next) {
    observer.store(next, std::memory_order_relaxed);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error,
                         const AtomicWriteOptions& options) {
    const std::filesystem::path temp = AtomicTempPath(path);
    if (!WriteTemp(temp, contents, error)) {
        ::unlink(temp.c_str());
        return false;
    }
    Notify(AtomicWriteStep::TempFlushed);
    if (!options.backupPath.empty()) {
        // No file to keep yet (the first write) is no failure. The rename is tried first: the usual write
        // has a file to keep, and then needs no lookup.
        if (std::rename(path.c_str(), options.backupPath.c_str()) != 0 && !IsMissing(path)) {
            Fail(error, "cannot keep the backup of", path);
            ::unlink(temp.c_str());
            return false;
        }
        // A crash from here to the next rename leaves no file at `path`: readers then take the backup.
        Notify(AtomicWriteStep::BackupKept);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Fail(error, "cannot replace", path);
        ::unlink(temp.c_str());
        return false;
    }
    Notify(AtomicWriteStep::Replaced);
    SyncFolder(path.parent_path());
    return true;
}

}  // namespace engine
