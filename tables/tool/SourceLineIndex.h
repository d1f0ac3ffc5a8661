#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kx {

// Finds where a member's value stands in a text table, so that a problem found in the loaded rows can be
// reported at its line. The rows keep no positions of their own.
class SourceLineIndex {
public:
    explicit SourceLineIndex(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

    // The 1-based line of the first "{value}" of a member of that name in the file (the line after the
    // member's tag, or a line of its value list); 0 when there is none.
    int Find(const std::string& file, const std::string& member, const std::string& value);
    // The 1-based line of a language's text of a string file's entry (its "uid:{" line when that language
    // is not listed); 0 when the entry is not there.
    int FindText(const std::string& file, std::uint32_t uid, const std::string& language);

private:
    const std::vector<std::string>& Lines(const std::string& file);

    std::filesystem::path dataDir_;
    std::map<std::string, std::vector<std::string>> lines_;
};

}  // namespace kx
