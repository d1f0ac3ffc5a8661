/*
 * Finds the line of a value or a translation by scanning a text table's lines with their outer
 * blanks removed. Both searches take their lines from Lines, which reads a file at the first
 * request and keeps it, so later edits on disk go unseen. Matching is purely textual and expects
 * each tag, brace and value on a line of its own.
 */
#include "tables/tool/SourceLineIndex.h"

#include <fstream>

namespace kx {

namespace {

std::string Trimmed(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

const std::vector<std::string>& SourceLineIndex::Lines(const std::string& file) {
    auto found = lines_.find(file);
    if (found != lines_.end()) {
        return found->second;
    }
    // The entry exists before the file is opened, so an unreadable file stays as an empty list and
    // both searches give 0.
    std::vector<std::string>& lines = lines_[file];
    std::ifstream in(dataDir_ / file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(Trimmed(line));
    }
    return lines;
}

int SourceLineIndex::Find(const std::string& file, const std::string& member, const std::string& value) {
    const std::vector<std::string>& lines = Lines(file);
    // The "$" ends the name: Item matches "<Item$" but not "<ItemId$".
    const std::string opening = "<" + member + "$";
    const std::string wanted = "{" + value + "}";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(opening, 0) != 0) {
            continue;
        }
        // A scalar's value is on the next line; a list's values follow until its block closes.
        int depth = 0;
        for (size_t j = i + 1; j < lines.size(); ++j) {
            if (lines[j] == wanted && depth <= 1) {
                return static_cast<int>(j) + 1;
            }
            if (lines[j] == "{") {
                ++depth;
            } else if (lines[j] == "}") {
                if (--depth <= 0) {
                    break;
                }
            } else if (depth == 0) {
                // A scalar holding another value ends here, and the outer loop tries the next
                // member of that name.
                break;
            }
        }
    }
    return 0;
}

int SourceLineIndex::FindText(const std::string& file, std::uint32_t uid, const std::string& language) {
    const std::vector<std::string>& lines = Lines(file);
    const std::string opening = std::to_string(uid) + ":{";
    const std::string wanted = "\"" + language + "\":";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != opening) {
            continue;
        }
        for (size_t j = i + 1; j < lines.size() && lines[j] != "}"; ++j) {
            if (lines[j].rfind(wanted, 0) == 0) {
                return static_cast<int>(j) + 1;
            }
        }
        return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace kx
