/*
 * Copies the target's world position and rotation onto this component's node on each Update; with
 * no target, the node stays where it is.
 */
#include "uikit/depth/KXUIAssignTransform.h"

#include "engine/CloneMap.h"

namespace kx {

void KXUIAssignTransform::Update() {
    engine::Node* target = m_AssignTarget.Get();
    if (!target) {
        return;
    }
    GetTransform().SetPosition(target->GetTransform().GetPosition());
    GetTransform().SetRotation(target->GetTransform().GetRotation());
}

void KXUIAssignTransform::RemapReferences(const engine::CloneMap& map) {
    m_AssignTarget = map.Remap(m_AssignTarget);
}

}  // namespace kx
