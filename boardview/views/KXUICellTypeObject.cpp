#include "boardview/views/KXUICellTypeObject.h"

#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"

namespace kx {

void KXUICellTypeObject::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

void KXUICellTypeObject::SetParent(engine::Node* parent) {
    if (parent != nullptr) {
        TransformUtil::AttachChild(&parent->GetTransform(), &GetNode().GetTransform());
    }
}

void KXUICellTypeObject::ResetInfo() {
    OnSetActiveHighDepth(true);
    OnResetInfo();
}

bool KXUICellTypeObject::MoveHighDepthPart(engine::Node* part, engine::Node* parent) {
    if (part == nullptr || parent == nullptr || part->GetParent() == parent) {
        return false;
    }
    // The widgets keep their world place and join the panel of their new parent, which the toolkit
    // finds by walking up from each widget when it draws.
    part->SetParent(parent, true);
    return true;
}

}  // namespace kx
