#include "localserver/save/SaveFileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace kx {
namespace {

std::string Describe(const std::string& what, const std::filesystem::path& path, int error) {
    std::string cause = error == ENOSPC ? std::string("Disk full") : std::strerror(error);
    return what + " " + path.string() + ": " + cause;
}

// Closes the descriptor when leaving scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    int Release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

void WriteAll(int fd, const std::vector<uint8_t>& bytes, const std::filesystem::path& path) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw SaveWriteError(Describe("cannot write", path, errno));
        }
        done += static_cast<size_t>(n);
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) {
        ::fsync(fd.Get());  // best effort: the renames are already visible to this process
    }
}

}  // namespace

SaveFileStore::SaveFileStore(std::filesystem::path mainPath) : mainPath_(std::move(mainPath)) {}

std::filesystem::path SaveFileStore::BackupPath() const {
    return mainPath_.string() + ".bak";
}

std::filesystem::path SaveFileStore::TempPath() const {
    return mainPath_.string() + ".tmp";
}

SaveFileRead SaveFileStore::Read(const std::filesystem::path& path) {
    SaveFileRead result;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) {
            return result;
        }
        result.status = SaveFileRead::Status::IoError;
        result.error = Describe("cannot open", path, errno);
        return result;
    }
    uint8_t buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof(buffer));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.status = SaveFileRead::Status::IoError;
            result.error = Describe("cannot read", path, errno);
            result.bytes.clear();
            return result;
        }
        if (n == 0) {
            break;
        }
        result.bytes.insert(result.bytes.end(), buffer, buffer + n);
    }
    result.status = result.bytes.empty() ? SaveFileRead::Status::Empty : SaveFileRead::Status::Ok;
    return result;
}

void SaveFileStore::Write(const std::vector<uint8_t>& bytes) const {
    const std::filesystem::path temp = TempPath();
    {
        FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.Get() < 0) {
            throw SaveWriteError(Describe("cannot create", temp, errno));
        }
        WriteAll(fd.Get(), bytes, temp);
        if (::fsync(fd.Get()) != 0) {
            throw SaveWriteError(Describe("cannot flush", temp, errno));
        }
        if (::close(fd.Release()) != 0) {
            throw SaveWriteError(Describe("cannot close", temp, errno));
        }
    }
    // Between these two renames only the backup and the temporary file exist; the loader then takes
    // the backup, which is the previous whole save.
    std::error_code ec;
    if (std::filesystem::exists(mainPath_, ec)) {
        if (::rename(mainPath_.c_str(), BackupPath().c_str()) != 0) {
            throw SaveWriteError(Describe("cannot keep the backup of", mainPath_, errno));
        }
    }
    if (::rename(temp.c_str(), mainPath_.c_str()) != 0) {
        throw SaveWriteError(Describe("cannot replace", mainPath_, errno));
    }
    SyncFolder(mainPath_.parent_path());
}

std::filesystem::path SaveFileStore::MoveAside(const std::filesystem::path& path) const {
    for (int n = 1;; ++n) {
        std::filesystem::path aside = path.string() + ".damaged-" + std::to_string(n);
        std::error_code ec;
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
