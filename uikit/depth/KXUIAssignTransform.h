#pragma once

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace kx {

// Each frame, puts its node at the target's world position (all three axes) with its rotation.
class KXUIAssignTransform : public engine::Cloneable<KXUIAssignTransform> {
public:
    engine::Ref<engine::Node> m_AssignTarget;

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
