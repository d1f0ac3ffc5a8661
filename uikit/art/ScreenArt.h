#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/UIAtlas.h"

namespace kx::art {

// The generated atlases of the screens (the game ships no art). Install publishes them by sprite name
// (engine::ui::SpritePictures) with their boxes, which is all a headless run needs; DrawPictures paints
// their pictures into a folder as PNG files and adds the folder as a resources root, so the SDL
// renderer draws them.
class ScreenArt {
public:
    // Idempotent.
    static void Install();
    static bool DrawPictures(const std::filesystem::path& folder, std::string* error);
    static std::shared_ptr<engine::ui::UIAtlas> Find(std::string_view path);
};

}  // namespace kx::art
