#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/UIAtlas.h"

namespace kx {

// The in-game atlases, generated because the game ships no art. Install publishes them to the resource
// loader chain (ResourceCache::Load<UIAtlas> finds them by path) and by sprite name
// (engine::ui::SpritePictures) with their sprite boxes, which is all a headless run needs. DrawPictures
// paints the atlas pictures into a folder as PNG files and adds the folder as a resources root, so the SDL
// renderer draws them.
class IngameArt {
public:
    // Idempotent; the loader chain must have been initialised (ResourceLoader::Init). Also registers the
    // engine's atlas kind.
    static void Install();
    static bool DrawPictures(const std::filesystem::path& folder, std::string* error);
    // The atlas at a path; none for a path that is not one of the in-game atlases.
    static std::shared_ptr<engine::ui::UIAtlas> Find(std::string_view path);
};

}  // namespace kx
