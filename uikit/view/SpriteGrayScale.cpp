#include "uikit/view/SpriteGrayScale.h"

#include "engine/Node.h"
#include "engine/ui/UIWidgetMaterial.h"
#include "uikit/view/GrayScaleMaterial.h"

namespace kx {

const std::shared_ptr<engine::ui::Material>& SpriteGrayScale::SharedMaterial() {
    static const std::shared_ptr<engine::ui::Material> material = MakeGrayScaleMaterial(1.0f);
    return material;
}

void SpriteGrayScale::Set(engine::ui::UISprite& sprite, bool on) {
    engine::Node& node = sprite.GetNode();
    auto* state = node.GetComponent<SpriteGrayScale>();
    if (state == nullptr) {
        if (!on) {
            return;
        }
        state = node.AddComponent<SpriteGrayScale>();
    }
    if (state->on_ == on) {
        return;
    }
    state->on_ = on;
    if (on) {
        state->own_ = engine::ui::UIWidgetMaterial::Get(sprite);
        engine::ui::UIWidgetMaterial::Set(sprite, SharedMaterial());
    } else {
        engine::ui::UIWidgetMaterial::Set(sprite, std::move(state->own_));
        state->own_ = nullptr;
    }
}

bool SpriteGrayScale::IsOn(const engine::ui::UISprite& sprite) {
    const auto* state = sprite.GetNode().GetComponent<SpriteGrayScale>();
    return state != nullptr && state->on_;
}

}  // namespace kx
