#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces `path` with `contents` so that a reader or a crash sees either the old file whole or the new
// one whole: the bytes go to `path` + ".tmp" in the same folder, are flushed to the disk and renamed
// over `path`. False with `error` filled when any step failed; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error);

// The temporary file `WriteFileAtomically` uses for `path`.
std::filesystem::path AtomicTempPath(const std::filesystem::path& path);

}  // namespace engine
