#pragma once

#include "tables/ITableFileSource.h"

namespace kx {

// Table files read straight through the resource loader (not the resource cache): the root path goes
// through ResourcePathUtil::ToResourcesPath, the files beside it are asked for as they are built.
class ResourceTableSource : public ITableFileSource {
public:
    std::optional<std::vector<uint8_t>> Read(const std::string& path) override;
    std::optional<std::vector<uint8_t>> ReadRoot(const std::string& path) override;
};

}  // namespace kx
