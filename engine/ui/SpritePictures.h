#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/ui/UIAtlas.h"

namespace engine::ui {

// Pictures found by name alone: the game paints its pictures at start and publishes their atlases here,
// so a sprite without an atlas of its own (or whose atlas lacks the name) and a texture path without an
// image file still draw. The atlas published first wins a name.
class SpritePictures {
public:
    struct Found {
        const UIAtlas* atlas;
        const SpriteData* sprite;
    };

    static void Add(std::shared_ptr<const UIAtlas> atlas);
    static std::optional<Found> Find(std::string_view name);
    static void Clear();
};

}  // namespace engine::ui
