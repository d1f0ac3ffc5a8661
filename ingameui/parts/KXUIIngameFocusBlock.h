#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/TweenAlpha.h"

namespace kx {

// The glow over the selected block (a first tap, or the first target of a two-target item).
class KXUIIngameFocusBlock final : public engine::Cloneable<KXUIIngameFocusBlock> {
public:
    engine::Ref<engine::ui::TweenAlpha> m_twSelectedBlockAlpha;
    engine::Ref<engine::Node> m_PositionTransform;

    void PlayDirect(engine::Vec3 worldPosition);
    void StopDirect();
    void SetActive(bool active);

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
