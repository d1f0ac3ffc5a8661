#pragma once

#include <filesystem>

#include "tables/ITableFileSource.h"

namespace kx {

// Table files under one root folder; a path that would leave the root is refused.
class TableFileStore : public ITableFileSource, public ITableFileSink {
public:
    explicit TableFileStore(std::filesystem::path root) : m_Root(std::move(root)) {}

    std::optional<std::vector<uint8_t>> Read(const std::string& path) override;
    bool Write(const std::string& path, const std::vector<uint8_t>& bytes) override;
    bool DeleteFolderFiles(const std::string& folder) override;

    // None for an absolute path or one with a ".." part.
    std::optional<std::filesystem::path> Resolve(const std::string& path) const;

private:
    std::filesystem::path m_Root;
};

}  // namespace kx
