#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Resources-relative paths. "\\" and "/" are the same separator; empty and "." parts are dropped, ".."
// steps back. A path that would leave the resources root (a ".." above it, a drive or device name, a NUL)
// or that names nothing is refused.
class ResourcePath {
public:
    // The canonical form ("Prefab/UI/Loading"), or none when refused.
    static std::optional<std::string> Normalize(std::string_view path);
    // The last part of a canonical path ("Loading" for "Prefab/UI/Loading").
    static std::string_view FileName(std::string_view canonicalPath);
};

}  // namespace engine
