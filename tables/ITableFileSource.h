#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kx {

// Table files by resources-relative path ("/" and "\\" are the same separator). The game reads them
// through the resource loader (ResourceTableSource); the tools use TableFileStore.
class ITableFileSource {
public:
    virtual ~ITableFileSource() = default;
    // None when there is no such file.
    virtual std::optional<std::vector<uint8_t>> Read(const std::string& path) = 0;
    // The root file, whose path may still be in the form the tools write.
    virtual std::optional<std::vector<uint8_t>> ReadRoot(const std::string& path) { return Read(path); }
};

class ITableFileSink {
public:
    virtual ~ITableFileSink() = default;
    // False when the file could not be written.
    virtual bool Write(const std::string& path, const std::vector<uint8_t>& bytes) = 0;
    // Removes every file of a folder (none there is no failure); false when one could not be removed.
    virtual bool DeleteFolderFiles(const std::string& folder) = 0;
};

}  // namespace kx
