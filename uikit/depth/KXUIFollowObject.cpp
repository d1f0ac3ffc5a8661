/*
 * Copies the target's rotation and its world x and y, so a target at (3, 4, 7) puts this node at
 * (3, 4, 0). Without a target nothing moves.
 */
#include "uikit/depth/KXUIFollowObject.h"

#include "engine/CloneMap.h"

namespace kx {

void KXUIFollowObject::AssignTransform() {
    engine::Node* target = m_TargetObject.Get();
    if (!target) {
        return;
    }
    const engine::Vec3 position = target->GetTransform().GetPosition();
    GetTransform().SetPosition({position.x, position.y, 0});
    GetTransform().SetRotation(target->GetTransform().GetRotation());
}

void KXUIFollowObject::RemapReferences(const engine::CloneMap& map) {
    m_TargetObject = map.Remap(m_TargetObject);
}

}  // namespace kx
