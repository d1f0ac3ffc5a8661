/*
 * Holds a table file set in a map, so tests can write, read, damage and count files without a
 * disk. Read, Write and DeleteFolderFiles normalise the path they are given before touching the
 * maps, while PutText and Text use it as it stands. Callers of those two, and tests that index the
 * maps directly, must therefore pass the normalised form.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tables/ITableFileSource.h"
#include "tables/TablePath.h"

namespace kx::test {

// Table files held in memory by normalised path.
class MemoryTableFiles : public ITableFileSource, public ITableFileSink {
public:
    std::optional<std::vector<uint8_t>> Read(const std::string& path) override {
        std::string key = TablePath::Normalise(path);
        // Counted before the lookup, so a read of an absent file counts too.
        ++Reads[key];
        auto it = Files.find(key);
        if (it == Files.end()) {
            return std::nullopt;
        }
        return it->second;
    }
    bool Write(const std::string& path, const std::vector<uint8_t>& bytes) override {
        Files[TablePath::Normalise(path)] = bytes;
        return true;
    }
    bool DeleteFolderFiles(const std::string& folder) override {
        std::string prefix = TablePath::Normalise(folder);
        // The closing slash keeps folder "a/Tut" from matching "a/Tutorial/x".
        if (!prefix.empty() && prefix.back() != '/') {
            prefix += '/';
        }
        // Erases direct children only: for prefix "T/", "T/a" goes but "T/b/c" stays, because
        // another slash follows the prefix.
        std::erase_if(Files, [&](const auto& file) {
            return file.first.rfind(prefix, 0) == 0 &&
                   file.first.find('/', prefix.size()) == std::string::npos;
        });
        return true;
    }
    void PutText(const std::string& path, const std::string& text) {
        Files[path] = std::vector<uint8_t>(text.begin(), text.end());
    }
    std::string Text(const std::string& path) const {
        const auto& bytes = Files.at(path);
        return std::string(bytes.begin(), bytes.end());
    }

    std::map<std::string, std::vector<uint8_t>> Files;
    std::map<std::string, int> Reads;
};

}  // namespace kx::test
