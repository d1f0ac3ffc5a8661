#pragma once

#include <filesystem>
#include <optional>

namespace kx {

// The game's generated pictures, made once at start: published by name for every screen and, where
// pictures are drawn (a window or a screenshot), painted into the picture folder.
class GameArtwork {
public:
    static void Prepare(const std::optional<std::filesystem::path>& pictureFolder);
};

}  // namespace kx
