/*
 * Finds quoted includes that reach from a source file into a layer later in the order than its
 * own. CheckTree walks the layer folders and tests/ and hands each file's root-relative path and
 * text to CheckFile, which gets the file's limit from AllowanceOf and compares it with layer
 * positions taken from the LayerOrder. A file that belongs to no layer yields no violations. The
 * methods change no state, so one check can serve many files.
 */
#include "tests/layering/IncludeLayerCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace kx::test {
namespace {

constexpr std::string_view kTests = "tests/";
constexpr std::string_view kTestSupport = "tests/support/";

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool IsSourceFile(const std::filesystem::path& path) {
    static const std::set<std::string> extensions = {".h", ".hpp", ".cpp", ".cc", ".inl", ".def"};
    return extensions.count(path.extension().string()) > 0;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string LayerViolation::Text() const {
    return File + ":" + std::to_string(Line) + ": #include \"" + Include + "\": " + Reason;
}

// Drops the leading tests/ before the lookup, so tests/board/ModelTest.cpp is looked up as
// board/ModelTest.cpp and gets the same limit as the library it tests. A file under tests/support
// gets no allowance unless support is itself a layer.
std::optional<IncludeLayerCheck::Allowance> IncludeLayerCheck::AllowanceOf(const std::string& file) const {
    const bool isTest = StartsWith(file, kTests);
    const std::optional<size_t> layer = order_.IndexOf(isTest ? file.substr(kTests.size()) : file);
    if (!layer) {
        return std::nullopt;
    }
    return Allowance{*layer, isTest};
}

std::vector<LayerViolation> IncludeLayerCheck::CheckFile(const std::string& file,
                                                         std::string_view contents) const {
    std::vector<LayerViolation> violations;
    const std::optional<Allowance> allowance = AllowanceOf(file);
    if (!allowance) {
        return violations;
    }
    // The pattern is anchored at the start alone, so a trailing comment or a carriage return does
    // not matter; includes in angle brackets do not match.
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::istringstream lines{std::string(contents)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, includeLine)) {
            continue;
        }
        const std::string include = match[1];
        const auto violate = [&](std::string reason) {
            violations.push_back({file, number, include, std::move(reason)});
        };
        // Paths under tests/ are settled in this branch, because the lookup below takes the path
        // with its tests/ prefix and would not find the helper's layer.
        if (StartsWith(include, kTests)) {
            if (!allowance->isTest) {
                violate("a library includes test code");
                continue;
            }
            if (StartsWith(include, kTestSupport)) {
                continue;
            }
            const std::optional<size_t> helperLayer = order_.IndexOf(include.substr(kTests.size()));
            if (helperLayer && *helperLayer > allowance->maxLayer) {
                violate("test helpers of the later layer " + order_.NameAt(*helperLayer));
            }
            continue;
        }
        const std::optional<size_t> layer = order_.IndexOf(include);
        if (layer && *layer > allowance->maxLayer) {
            violate("the later layer " + order_.NameAt(*layer) + " (this file is in " +
                    order_.NameAt(allowance->maxLayer) + ")");
        }
    }
    return violations;
}

std::vector<LayerViolation> IncludeLayerCheck::CheckTree(const std::filesystem::path& root) const {
    // A set, because engine and engine/ui share the top folder engine, which would otherwise be
    // walked and reported twice.
    std::set<std::string> tops = {"tests"};
    for (const std::string& layer : order_.Layers()) {
        tops.insert(layer.substr(0, layer.find('/')));
    }
    std::vector<LayerViolation> violations;
    for (const std::string& top : tops) {
        if (!std::filesystem::is_directory(root / top)) {
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            if (entry.is_regular_file() && IsSourceFile(entry.path())) {
                files.push_back(entry.path());
            }
        }
        // Directory iteration has no fixed order; sorting keeps the report the same from run to
        // run.
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& path : files) {
            const std::string relative = std::filesystem::relative(path, root).generic_string();
            for (LayerViolation& found : CheckFile(relative, ReadFile(path))) {
                violations.push_back(std::move(found));
            }
        }
    }
    return violations;
}

}  // namespace kx::test
