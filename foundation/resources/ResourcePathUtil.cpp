/*
 * Rewrites an asset path by text alone into a form relative to the resources folder or the
 * project. ToResourcesPath unifies the separators, splits the path to learn its extension and
 * folder names, applies one rewriting case, then collapses double slashes and trims a leading one.
 */
#include "foundation/resources/ResourcePathUtil.h"

#include <algorithm>
#include <vector>

#include "foundation/resources/PlatformPaths.h"

namespace kx {
namespace {

// The parts are views into the argument, which must stay alive and unchanged while they are used.
// "a/b/" gives "a", "b" and an empty part, and an empty path gives one empty part, so back() is
// valid on the result.
std::vector<std::string_view> Parts(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool Has(const std::vector<std::string_view>& parts, std::string_view name) {
    return std::find(parts.begin(), parts.end(), name) != parts.end();
}

// Folder names and roots are taken off the front only, and the extension off the end only, so the
// same text deeper in the path stays.
void StripFront(std::string& s, std::string_view front) {
    // A leading slash is stepped over and kept, so "/Resources/ui/a" loses only "Resources" and
    // becomes "//ui/a".
    const size_t lead = s.starts_with('/') && !front.starts_with('/') ? 1 : 0;
    if (std::string_view(s).substr(lead).starts_with(front)) {
        s.erase(lead, front.size());
    }
}

void StripBack(std::string& s, std::string_view back) {
    if (!back.empty() && s.ends_with(back)) {
        s.erase(s.size() - back.size());
    }
}

}  // namespace

std::string ResourcePathUtil::ToResourcesPath(std::string_view path) {
    return ToResourcesPath(path, PlatformPaths::GetProjectRoot());
}

std::string ResourcePathUtil::ToResourcesPath(std::string_view path, std::string_view root) {
    if (path.empty()) {
        return "";
    }
    std::string s(path);
    std::replace(s.begin(), s.end(), '\\', '/');
    const auto parts = Parts(s);
    const std::string_view fileName = parts.back();
    const size_t dot = fileName.rfind('.');
    // Copied into a string because fileName and parts point into s, which is edited below; the
    // folder flags are taken before that for the same reason.
    const std::string extension = dot == std::string_view::npos ? "" : std::string(fileName.substr(dot));
    const bool hasAssets = Has(parts, "Assets");
    const bool hasResources = Has(parts, "Resources");
    const std::string rootResources = std::string(root) + "Assets/Resources";
    const std::string rootAssets = std::string(root) + "Assets";
    const bool underRoot = !root.empty() && s.starts_with(root);

    // The longer prefix must be tested first, since every path under it also starts with
    // rootAssets. With root "/p/", "/p/Assets/Resources/ui/a.png" ends as "ui/a".
    if (underRoot && s.starts_with(rootResources)) {
        s.erase(0, rootResources.size());
        StripBack(s, extension);
    } else if (underRoot && s.starts_with(rootAssets)) {
        // Only the root is cut and the extension stays: "/p/Assets/x/a.mat" ends as
        // "Assets/x/a.mat".
        s.replace(0, root.size(), extension.empty() ? "" : "/");
    } else if (underRoot) {
        // Elsewhere in the project: left as it is.
    } else if (hasAssets && hasResources) {
        StripFront(s, "Assets/Resources");
        StripBack(s, extension);
    } else if (hasResources) {
        StripFront(s, "Resources");
        StripBack(s, extension);
    } else if (!hasAssets && !extension.empty()) {
        // With neither folder in the path, "ui/a.png" ends as "Assets/ui/a.png", while "ui/a" has
        // no extension and passes unchanged.
        s = "/Assets/" + s;
    }

    std::string collapsed;
    collapsed.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // Joins the pairs that the cuts above can leave, before the single leading slash is
        // trimmed: "//ui/a" becomes "/ui/a", then "ui/a".
        if (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            collapsed += '/';
            ++i;
        } else {
            collapsed += s[i];
        }
    }
    return TrimLeadingSlash(collapsed);
}

std::string ResourcePathUtil::TrimLeadingSlash(std::string_view text) {
    return std::string(text.starts_with('/') ? text.substr(1) : text);
}

// Compares whole items, case included; text that is only a part of an item is not found.
bool ResourcePathUtil::ContainsText(std::span<const std::string> items, std::string_view text) {
    return std::find(items.begin(), items.end(), text) != items.end();
}

}  // namespace kx
