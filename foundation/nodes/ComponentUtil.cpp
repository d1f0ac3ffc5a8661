/*
 * Changes the layer of a node or its subtree and destroys single components, passing over null or
 * dead objects.
 */
#include "foundation/nodes/ComponentUtil.h"

#include "foundation/nodes/TransformUtil.h"

namespace kx {

void ComponentUtil::SetLayer(engine::Node* node, int layer, bool recursive) {
    if (NodeUtil::IsNone(node)) {
        return;
    }
    if (recursive) {
        TransformUtil::SetLayerRecursive(node, layer);
    } else {
        node->SetLayer(layer);
    }
}

void ComponentUtil::SetLayer(engine::Node* node, int layer, bool recursive, int onlyFromLayer) {
    if (NodeUtil::IsNone(node)) {
        return;
    }
    // A node on another layer keeps it, yet the walk still goes on below: with onlyFromLayer 0 and
    // a chain of nodes on layers 0, 5 and 0, the first and third change.
    if (node->GetLayer() == onlyFromLayer) {
        node->SetLayer(layer);
    }
    if (!recursive) {
        return;
    }
    for (size_t i = 0; i < node->GetChildCount(); ++i) {
        SetLayer(node->GetChild(i), layer, true, onlyFromLayer);
    }
}

void ComponentUtil::Destroy(engine::Component* component) {
    if (component != nullptr && component->IsAlive()) {
        engine::Destroy(component);
    }
}

}  // namespace kx
