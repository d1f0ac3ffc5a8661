/*
 * Picks the data root for the running platform, derives the project root from it by cutting text,
 * and tests for regular files, with file-system errors reported as false.
 */
#include "foundation/resources/PlatformPaths.h"

#include <filesystem>
#include <system_error>

#include "engine/Application.h"
#include "engine/Resources.h"

namespace kx {

std::string PlatformPaths::GetDataRoot() {
    if (engine::Application::GetPlatform() == engine::RuntimePlatform::Android) {
        return engine::Application::GetPersistentDataPath();
    }
    const auto& roots = engine::Resources::GetRoots();
    return roots.empty() ? std::string() : roots.front().generic_string();
}

std::string PlatformPaths::GetProjectRoot() {
    // Only the last folder name goes, never part of a shorter path.
    const std::string data = GetDataRoot();
    // Starting at size - 2 steps over a trailing slash, so "/game/assets/" and "/game/assets" both
    // give "/game/". A root with no earlier slash, or an empty one, gives an empty string.
    const size_t slash = data.find_last_of('/', data.size() > 1 ? data.size() - 2 : 0);
    return slash == std::string::npos ? std::string() : data.substr(0, slash + 1);
}

bool PlatformPaths::FileExists(std::string_view path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::absolute(std::filesystem::path(path), error),
                                            error);
}

}  // namespace kx
