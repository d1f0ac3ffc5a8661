#pragma once

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace kx {

// Scales a background node by the virtual screen size over the reference size.
class KXBGSpriteScaleResizer : public engine::Cloneable<KXBGSpriteScaleResizer> {
public:
    engine::Ref<engine::Node> m_Transform;

    void UpdateScale();

    void Awake() override { UpdateScale(); }
    void Update() override { UpdateScale(); }
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
