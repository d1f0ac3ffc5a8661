#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A loaded resource. Kinds of asset (text, textures, atlases, fonts, audio clips) derive from it and
// register a loader with `Resources::RegisterLoader`.
class Asset {
public:
    virtual ~Asset() = default;
    // The canonical resources path it was loaded from.
    const std::string& GetPath() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

private:
    std::string path_;
};

// A file's raw bytes, also readable as text.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    const std::vector<std::uint8_t>& GetBytes() const { return bytes_; }
    std::string GetText() const { return std::string(bytes_.begin(), bytes_.end()); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
