#pragma once

#include "engine/Component.h"
#include "engine/ui/Material.h"
#include "engine/ui/UISprite.h"

namespace kx {

// The sprite's greyscale switch: on draws it with the shared greyscale material, off gives it back the
// material it had. Kept on the sprite's node, which remembers that material while greyscale is on.
class SpriteGrayScale final : public engine::Cloneable<SpriteGrayScale> {
public:
    static void Set(engine::ui::UISprite& sprite, bool on);
    static bool IsOn(const engine::ui::UISprite& sprite);
    // One greyscale material at full intensity for every switched sprite.
    static const std::shared_ptr<engine::ui::Material>& SharedMaterial();

private:
    std::shared_ptr<engine::ui::Material> own_;
    bool on_ = false;
};

}  // namespace kx
