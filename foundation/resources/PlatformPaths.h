#pragma once

#include <string>
#include <string_view>

namespace kx {

class PlatformPaths {
public:
    // Android: the persistent data folder; elsewhere the first resources root (the source tree's assets).
    static std::string GetDataRoot();
    // The data root without its last folder name ("assets"), keeping the separator before it.
    static std::string GetProjectRoot();
    static bool FileExists(std::string_view path);
};

}  // namespace kx
