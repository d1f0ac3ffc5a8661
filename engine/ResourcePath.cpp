/*
 * Turns a requested path into one canonical spelling by splitting it at slashes, resolving the
 * parts on a stack and joining what is left.
 */
#include "engine/ResourcePath.h"

#include <vector>

namespace engine {

std::optional<std::string> ResourcePath::Normalize(std::string_view path) {
    std::vector<std::string_view> parts;
    std::string unified(path);
    for (char& c : unified) {
        if (c == '\\') {
            c = '/';
        }
    }
    std::string_view rest(unified);
    while (!rest.empty()) {
        std::size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        // The last part needs its own case: npos + 1 wraps to 0, which would hand back the same
        // text forever.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            // Checked at each step, so "a/../../b" is refused at its second "..", while "a/b/../c"
            // gives "a/c".
            if (parts.empty()) {
                return std::nullopt;
            }
            parts.pop_back();
            continue;
        }
        // A drive ("C:") or an alternate stream cannot be part of a path under the root.
        if (part.find(':') != std::string_view::npos || part.find('\0') != std::string_view::npos) {
            return std::nullopt;
        }
        parts.push_back(part);
    }
    if (parts.empty()) {
        return std::nullopt;
    }
    std::string canonical;
    for (std::string_view part : parts) {
        if (!canonical.empty()) {
            canonical += '/';
        }
        canonical += part;
    }
    return canonical;
}

// The result views the argument's text, so that text must outlive it.
std::string_view ResourcePath::FileName(std::string_view canonicalPath) {
    std::size_t slash = canonicalPath.rfind('/');
    return slash == std::string_view::npos ? canonicalPath : canonicalPath.substr(slash + 1);
}

}  // namespace engine
