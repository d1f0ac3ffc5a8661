#pragma once

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace kx {

// After each frame's updates, puts its node at the target's world x and y (z 0) with its rotation.
class KXUIFollowObject : public engine::Cloneable<KXUIFollowObject> {
public:
    engine::Ref<engine::Node> m_TargetObject;

    void AssignTransform();

    void LateUpdate() override { AssignTransform(); }
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
