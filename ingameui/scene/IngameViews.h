#pragma once

#include <filesystem>
#include <string>

namespace kx {

// Everything the in-game screen draws with: the generated in-game atlases and the templates of the
// block, cell, hint, decoration and board views and of the in-game screen.
class IngameViews {
public:
    // Idempotent.
    static void Register();
    // Also paints the atlas pictures into the folder (once per folder in a process), so the SDL renderer
    // draws them.
    static bool DrawPictures(const std::filesystem::path& folder, std::string* error);
};

}  // namespace kx
