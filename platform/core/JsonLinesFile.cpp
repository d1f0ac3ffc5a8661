/*
 * Opens the file anew for each line and closes it on return, so earlier lines are kept.
 */
#include "platform/core/JsonLinesFile.h"

#include <fstream>

namespace kx {

void JsonLinesFile::Append(const std::string& jsonLine) const {
    std::error_code ec;
    if (path_.has_parent_path()) {
        // With an error code a failure doesn't throw; if the file then can't be opened, the write
        // does nothing.
        std::filesystem::create_directories(path_.parent_path(), ec);
    }
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    out << jsonLine << '\n';
}

}  // namespace kx
