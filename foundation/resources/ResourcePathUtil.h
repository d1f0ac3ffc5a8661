#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kx {

class ResourcePathUtil {
public:
    // Turns an asset path as the tools write it into a resources-relative path, against the project root
    // of PlatformPaths.
    static std::string ToResourcesPath(std::string_view path);
    // The same against the given project root (with its trailing "/").
    static std::string ToResourcesPath(std::string_view path, std::string_view projectRoot);
    static std::string TrimLeadingSlash(std::string_view text);
    static bool ContainsText(std::span<const std::string> items, std::string_view text);
};

}  // namespace kx
