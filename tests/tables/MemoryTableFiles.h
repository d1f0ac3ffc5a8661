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
