/*
 * Reads, replaces and sets aside one save file and its backup. Read reports trouble through the
 * status in its result, while Write and MoveAside throw SaveWriteError. Opening, reading and
 * renaming go straight to the system calls, so error texts are built from errno; replacing the
 * main file is left to the engine's atomic write, which is also handed the backup path.
 */
#include "localserver/save/SaveFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/AtomicFile.h"

namespace kx {
namespace {

std::string Describe(const std::string& what, const std::filesystem::path& path, int error) {
    std::string cause = error == ENOSPC ? std::string("Disk full") : std::strerror(error);
    return what + " " + path.string() + ": " + cause;
}

// Closes the descriptor when leaving scope.
class FileDescriptor {
public:
    // A negative descriptor is accepted, so the result of open can be passed in unchecked; the
    // destructor then closes nothing.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

SaveFileStore::SaveFileStore(std::filesystem::path mainPath) : mainPath_(std::move(mainPath)) {}

std::filesystem::path SaveFileStore::BackupPath() const {
    return mainPath_.string() + ".bak";
}

std::optional<std::filesystem::file_time_type> SaveFileStore::BackupSavedAt() const {
    std::error_code ec;
    // A rename keeps the file's time, so this is when that save was written.
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(BackupPath(), ec);
    // The error_code overload does not throw, so a missing backup simply gives no time.
    if (ec) {
        return std::nullopt;
    }
    return time;
}

std::filesystem::path SaveFileStore::TempPath() const {
    return engine::AtomicTempPath(mainPath_);
}

SaveFileRead SaveFileStore::Read(const std::filesystem::path& path) {
    SaveFileRead result;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        // A file that does not exist is no error: the result keeps its default status, Missing.
        if (errno == ENOENT) {
            return result;
        }
        result.status = SaveFileRead::Status::IoError;
        result.error = Describe("cannot open", path, errno);
        return result;
    }
    // Read straight into a buffer of the file's size, plus a byte that shows the end without a second
    // pass; a file that grows meanwhile grows the buffer.
    struct stat info {};
    // When the size cannot be told, the buffer starts at one byte and the loop doubles it as
    // needed. For a 100-byte file it is 101: one read can take the 100 bytes, and the next has
    // room to return 0 without any growth.
    const size_t expected =
        ::fstat(fd.Get(), &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
    result.bytes.resize(expected + 1);
    size_t used = 0;
    for (;;) {
        if (used == result.bytes.size()) {
            result.bytes.resize(result.bytes.size() * 2);
        }
        ssize_t n = ::read(fd.Get(), result.bytes.data() + used, result.bytes.size() - used);
        if (n < 0) {
            // A signal interrupted the read before any byte arrived, so the same read is tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            result.status = SaveFileRead::Status::IoError;
            result.error = Describe("cannot read", path, errno);
            // Part of a file must not be taken for a save, so the bytes read so far are dropped.
            result.bytes.clear();
            return result;
        }
        if (n == 0) {
            break;
        }
        used += static_cast<size_t>(n);
    }
    result.bytes.resize(used);
    result.status = result.bytes.empty() ? SaveFileRead::Status::Empty : SaveFileRead::Status::Ok;
    return result;
}

void SaveFileStore::Write(const std::vector<uint8_t>& bytes) const {
    std::string error;
    const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::WriteFileAtomically(mainPath_, contents, &error, {BackupPath()})) {
        throw SaveWriteError(error);
    }
}

std::filesystem::path SaveFileStore::MoveAside(const std::filesystem::path& path) const {
    for (int n = 1;; ++n) {
        std::filesystem::path aside = path.string() + ".damaged-" + std::to_string(n);
        std::error_code ec;
        // A rename replaces an existing target, so taken names are skipped to keep files set aside
        // earlier: with 1 and 2 present, n stops at 3. If the check itself fails it answers false,
        // and the rename then decides instead of the loop running on.
        if (std::filesystem::exists(aside, ec)) {
            continue;
        }
        if (::rename(path.c_str(), aside.c_str()) != 0) {
            throw SaveWriteError(Describe("cannot move aside", path, errno));
        }
        return aside;
    }
}

}  // namespace kx
