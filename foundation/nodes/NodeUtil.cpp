/*
 * Copies, switches and destroys nodes, with IsNone as the shared guard in front of the engine
 * calls. SetActive takes a reference instead and has no such guard.
 */
#include "foundation/nodes/NodeUtil.h"

#include "engine/Destroy.h"
#include "engine/Node.h"
#include "engine/ui/UITools.h"

namespace kx {

engine::Node* NodeUtil::Instantiate(const engine::Node* templateNode) {
    if (IsNone(templateNode)) {
        return nullptr;
    }
    return engine::Node::Instantiate(*templateNode);
}

engine::Node* NodeUtil::Instantiate(const engine::Node* templateNode, engine::Vec3 position,
                                    engine::Quat rotation) {
    engine::Node* copy = Instantiate(templateNode);
    // A none template gives no copy, so there is no transform to place and the caller gets null as
    // well.
    if (copy != nullptr) {
        copy->GetTransform().SetPosition(position);
        copy->GetTransform().SetRotation(rotation);
    }
    return copy;
}

void NodeUtil::SetActive(engine::Node& node, bool active) {
    if (node.IsActiveSelf() != active) {
        engine::ui::UITools::SetActive(node, active);
    }
}

void NodeUtil::DeactivateAndDestroy(engine::Node* node) {
    if (IsNone(node)) {
        return;
    }
    // The destruction requested below waits for the end of the frame, so the node is switched off
    // first to be inactive for the rest of this one.
    node->SetActive(false);
    engine::Destroy(node);
}

void NodeUtil::Destroy(engine::Node* node) {
    if (!IsNone(node)) {
        engine::Destroy(node);
    }
}

void NodeUtil::DestroyNow(engine::Node* node) {
    if (!IsNone(node)) {
        engine::DestroyImmediate(node);
    }
}

void NodeUtil::DestroyAfter(engine::Node* node, float seconds) {
    if (!IsNone(node)) {
        engine::Destroy(node, seconds);
    }
}

}  // namespace kx
