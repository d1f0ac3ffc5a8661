/*
 * Ties an exclusive flock to the lifetime of one open descriptor: Acquire stores it only on
 * success, and the destructor closes it.
 */
#include "main/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    // Close-on-exec matters: a program started from the game would otherwise inherit the
    // descriptor and could keep the lock after the game ended.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot lock the data folder " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int cause = errno;
        ::close(fd);
        error =
            cause == EWOULDBLOCK
                ? "the data folder " + folder.string() + " is in use by another running game; close it first"
                : "cannot lock the data folder " + folder.string() + ": " + std::strerror(cause);
        return false;
    }
    fd_ = fd;
    return true;
}
