#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct AtomicWriteOptions {
    // When not empty, the file being replaced is first renamed to this path, so the previous whole
    // version stays beside the new one.
    std::filesystem::path backupPath;
};

// Replaces `path` with `contents` so that a reader or a crash sees either the old file whole or the new
// one whole: the bytes go to a temporary file of this writer in the same folder, are flushed to the disk and
// renamed over `path`. False with `error` filled (naming the file and the cause, "Disk full" when out of
// space) when any step failed; the old file is then still whole, at `path` or, past the first rename, as the
// backup.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error,
                         const AtomicWriteOptions& options = {});

// The temporary file `WriteFileAtomically` uses for `path` in this process: `path` + ".tmp-" and the
// process id, so two processes writing the same file never write into each other's temporary file.
std::filesystem::path AtomicTempPath(const std::filesystem::path& path);
// True when `candidate` is a temporary file of `path` left by any writer (a crash mid-write).
bool IsAtomicTempOf(const std::filesystem::path& candidate, const std::filesystem::path& path);

// The moments of a write that a crash test wants to see: after the flushed temporary file exists, after
// the old file became the backup (only the backup and the temporary file exist then), and after the
// new file took its place.
enum class AtomicWriteStep { TempFlushed, BackupKept, Replaced };
using AtomicWriteObserver = void (*)(AtomicWriteStep step);
// Called at every step of every write in this process; none by default. For tests only.
void SetAtomicWriteObserver(AtomicWriteObserver observer);

}  // namespace engine
