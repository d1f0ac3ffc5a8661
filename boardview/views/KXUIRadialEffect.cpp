/*
 * Copies the radial flash template and attaches the copy to a parent.
 */
#include "boardview/views/KXUIRadialEffect.h"

#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

KXUIRadialEffect* KXUIRadialEffect::Create() {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(TemplatePath);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    // The component is looked up on the copy's top node; null also comes back when it is not
    // there, so callers must check.
    return node != nullptr ? node->GetComponent<KXUIRadialEffect>() : nullptr;
}

void KXUIRadialEffect::SetParent(engine::Node* parent) {
    TransformUtil::AttachChild(parent != nullptr ? &parent->GetTransform() : nullptr,
                               &GetNode().GetTransform());
}

}  // namespace kx
