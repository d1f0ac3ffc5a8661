#pragma once

#include <string>

#include "engine/ui/UISprite.h"

namespace kx {

// Puts a skill icon (atlas path and sprite name of the skill row) on a sprite, pixel-perfect and scaled
// for its atlas.
class SkillIconArt {
public:
    static void Apply(engine::ui::UISprite* sprite, const std::string& atlasPath,
                      const std::string& spriteName);
};

}  // namespace kx
