#pragma once

#include <filesystem>
#include <string>

namespace kx {

// Appends one JSON value per line to a file, creating its folder. Failures are dropped: analytics never
// stops the game.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& Path() const { return path_; }
    void Append(const std::string& jsonLine) const;

private:
    std::filesystem::path path_;
};

}  // namespace kx
