/*
 * Copies the game's text tables, rewrites one stage so that its board has no move, and runs the
 * converter on the result. StageSection finds the record's bounds, StuckBoard edits only that
 * piece, and WriteStuckStageTables joins it with the untouched text before and after. The edits
 * are regular expressions over the table's exact layout, so a change of that layout must be
 * followed here.
 */
#include "tests/app/support/StuckStageTables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace kx::testing {
namespace {

namespace fs = std::filesystem;

// The environment wins over the path built in. A variable set to nothing still counts as set and
// gives an empty path.
fs::path FromEnvironment(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    return fs::path(value != nullptr ? value : fallback);
}

// Binary mode leaves the line ends as they are, which matters because StageSection matches bare
// newlines.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of the stage's record: from its key to the next record's key.
std::pair<std::size_t, std::size_t> StageSection(const std::string& table, std::uint32_t uid) {
    // A record's key is a number alone on a line after exactly three tabs, so numbers nested
    // deeper do not match.
    const std::regex key("\n\t\t\t[0-9]+,\n");
    const std::string own = "\n\t\t\t" + std::to_string(uid) + ",\n";
    const std::size_t begin = table.find(own);
    if (begin == std::string::npos) {
        return {std::string::npos, std::string::npos};
    }
    std::smatch next;
    // The search starts after the stage's own key, or that key would be found as the next one.
    // Match positions count from there: with begin 100 and an own key of 11 characters, a match at
    // 400 gives the end 511. The last record runs to the end of the table.
    const std::string rest = table.substr(begin + own.size());
    const std::size_t end =
        std::regex_search(rest, next, key) ? begin + own.size() + next.position(0) : table.size();
    return {begin, end};
}

std::string StuckBoard(std::string stage) {
    const std::smatch size = [&] {
        std::smatch found;
        std::regex_search(stage, found, std::regex(R"(<SizeY\$System\.Int32\$\$>\s*\{([0-9]+)\})"));
        return found;
    }();
    // Rows count from 0, so a SizeY of 9 makes row 8 the bottom. Without a SizeY, row 0 is used.
    const int bottom = size.empty() ? 0 : std::stoi(size[1]) - 1;
    const char* colours[] = {"Red", "Green", "Purple", "Yellow"};
    const std::regex cell(
        R"((<X\$System\.Int32\$\$>\s*\{)([0-9]+)(\}\s*<Y\$System\.Int32\$\$>\s*\{)([0-9]+))"
        R"((\}\s*<BlockType\$BlockType\$\$>\s*\{)\w+(\}\s*<BlockTypeExt\$GimmickType\$\$>\s*\{)\w+)"
        R"((\}\s*<BlockPropType\$PropType\$\$>\s*\{)\w+)");
    std::string out;
    auto from = stage.cbegin();
    // The old kinds are matched outside the groups and so fall away, while the groups around them
    // are put back. `from` marks the end of the last cell copied, which keeps the text between
    // cells.
    for (std::sregex_iterator it(stage.begin(), stage.end(), cell), last; it != last; ++it) {
        const std::smatch& m = *it;
        const int x = std::stoi(m[2]);
        const int y = std::stoi(m[4]);
        // With nine rows, cell 2,8 becomes Purple, while 4,8 and 2,7 become Unusable.
        const std::string kind = y == bottom && x < 4 ? colours[x] : "Unusable";
        out.append(from, m[0].first);
        out += m[1].str() + m[2].str() + m[3].str() + m[4].str() + m[5].str() + kind + m[6].str() + "Normal" +
               m[7].str() + "None";
        from = m[0].second;
    }
    out.append(from, stage.cend());
    return std::regex_replace(out, std::regex(R"((<SupplyType\$SupplyType\$\$>\s*\{)Normal)"), "$1None");
}

}  // namespace

fs::path WriteStuckStageTables(const fs::path& root, std::uint32_t stageUid) {
    const fs::path tables = root / "data";
    const fs::path assets = root / "assets";
    fs::create_directories(tables);
    for (const auto& entry :
         fs::directory_iterator(FromEnvironment("KX_SOURCE_DIR", KX_SOURCE_DIR) / "data")) {
        if (entry.is_regular_file()) {
            fs::copy_file(entry.path(), tables / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
    const fs::path stages = tables / "TagRoot_StageCategory.txt";
    std::string table = ReadFile(stages);
    const auto [begin, end] = StageSection(table, stageUid);
    // An unknown uid records a failure but does not stop: the table is then written back unchanged
    // and the path is still returned.
    EXPECT_NE(begin, std::string::npos) << "no stage " << stageUid;
    if (begin != std::string::npos) {
        table = table.substr(0, begin) + StuckBoard(table.substr(begin, end - begin)) + table.substr(end);
    }
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // converter reads it.
    std::ofstream(stages, std::ios::binary) << table;
    // The build's own converter makes the binary tables the game reads.
    const fs::path converter =
        FromEnvironment("KX_BINARY_DIR", KX_BINARY_DIR) / "tables" / "kx_table_converter";
    const std::string command =
        "'" + converter.string() + "' '" + tables.string() + "' '" + assets.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return assets;
}

}  // namespace kx::testing
