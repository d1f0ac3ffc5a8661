/*
 * Reads, writes and deletes table files on disk below one root folder. Each operation first passes
 * its path through Resolve and gives up, without touching the disk, when that yields none.
 * Failures come back as an empty optional or false.
 */
#include "tables/TableFileStore.h"

#include <fstream>
#include <iterator>

#include "tables/TablePath.h"

namespace kx {

std::optional<std::filesystem::path> TableFileStore::Resolve(const std::string& path) const {
    std::string normalised = TablePath::Normalise(path);
    // The colon test refuses drive letters such as "C:", which could otherwise replace the root
    // when the paths are joined.
    if (normalised.empty() || normalised.front() == '/' || normalised.find(':') != std::string::npos) {
        return std::nullopt;
    }
    std::filesystem::path relative(normalised);
    // Compares whole path parts, so "a/../b" is refused while "a..b/c" passes.
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return m_Root / relative;
}

std::optional<std::vector<uint8_t>> TableFileStore::Read(const std::string& path) {
    auto full = Resolve(path);
    if (!full) {
        return std::nullopt;
    }
    std::ifstream in(*full, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TableFileStore::Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    auto full = Resolve(path);
    if (!full) {
        return false;
    }
    std::error_code ec;
    // The error code isn't checked here: if the folder is missing, opening the temporary file
    // fails and Write returns false.
    std::filesystem::create_directories(full->parent_path(), ec);
    // Written beside the target and renamed, so a failed write never leaves half a table.
    std::filesystem::path temporary = *full;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushed before the check so that buffered write errors show up in the stream state.
        out.flush();
        if (!out) {
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    // The block above has closed the stream by now, since some platforms refuse to rename an open
    // file.
    std::filesystem::rename(temporary, *full, ec);
    return !ec;
}

bool TableFileStore::DeleteFolderFiles(const std::string& folder) {
    auto full = Resolve(folder);
    if (!full) {
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(*full, ec)) {
        return true;
    }
    // Looks at the folder's direct entries only; subfolders and their contents stay.
    for (const auto& entry : std::filesystem::directory_iterator(*full, ec)) {
        if (entry.is_regular_file(ec) && !std::filesystem::remove(entry.path(), ec)) {
            return false;
        }
    }
    return !ec;
}

}  // namespace kx
