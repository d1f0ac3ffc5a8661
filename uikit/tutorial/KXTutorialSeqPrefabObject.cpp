/*
 * Passes each call on to the node's transform or the node helpers. The position and rotation
 * setters write whole local vectors, so the position's z and the x and y angles are reset to 0.
 */
#include "uikit/tutorial/KXTutorialSeqPrefabObject.h"

#include "engine/Node.h"
#include "engine/Transform.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"

namespace kx {

void KXTutorialSeqPrefabObject::SetParent(engine::Transform& parent) {
    TransformUtil::AttachChild(&parent, &GetTransform());
}

void KXTutorialSeqPrefabObject::SetLocalPosition(float x, float y) {
    GetTransform().SetLocalPosition({x, y, 0});
}

void KXTutorialSeqPrefabObject::SetLocalRotationZ(float degrees) {
    GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

void KXTutorialSeqPrefabObject::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

}  // namespace kx
