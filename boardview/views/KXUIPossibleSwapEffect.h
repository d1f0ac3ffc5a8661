#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/TweenColor.h"

namespace kx {

// One pulsing highlight of a possible swap.
class KXUIPossibleSwapEffect final : public engine::Cloneable<KXUIPossibleSwapEffect> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIPossibleSwapEffect";

    engine::Ref<engine::ui::TweenColor> m_twColor;

    // None when the template is not registered.
    static KXUIPossibleSwapEffect* Create();

    void RemapReferences(const engine::CloneMap& map) override;
    // On restarts the pulse from its beginning.
    void SetActive(bool on);
    void SetParent(engine::Node* parent);
    void SetWorldPosition(engine::Vec3 position);
};

}  // namespace kx
