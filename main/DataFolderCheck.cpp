/*
 * Tests the folder by using it: creates any missing parents, writes a small probe file, then
 * removes it. The first step to fail supplies the error text.
 */
#include "main/DataFolderCheck.h"

#include <fstream>
#include <system_error>

namespace {

constexpr const char* kProbeName = ".kxgame-write-check";

}  // namespace

bool PrepareDataFolder(const std::filesystem::path& folder, std::string& error) {
    const std::string prefix = "cannot use the data folder " + folder.string() + ": ";
    std::error_code fsError;
    std::filesystem::create_directories(folder, fsError);
    if (fsError || !std::filesystem::is_directory(folder)) {
        error = prefix + (fsError ? fsError.message() : std::string("not a folder"));
        return false;
    }
    const std::filesystem::path probe = folder / kProbeName;
    bool written = false;
    {
        // The inner scope closes the stream before the probe is removed. The flush pushes the
        // bytes out here, so a failed write shows in `written`.
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        written = out && (out << "ok") && out.flush();
    }
    std::filesystem::remove(probe, fsError);
    if (!written) {
        error = prefix + "it cannot be written";
        return false;
    }
    return true;
}
