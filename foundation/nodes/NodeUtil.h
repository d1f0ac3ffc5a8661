#pragma once

#include "engine/Math.h"
#include "engine/Node.h"

namespace kx {

// Null-safe node operations: a none (or destroyed) node is ignored, except by SetActive.
class NodeUtil {
public:
    static bool IsNone(const engine::Node* node) { return node == nullptr || !node->IsAlive(); }

    // A copy of the template with its subtree and components, at the top of the active scene.
    static engine::Node* Instantiate(const engine::Node* templateNode);
    static engine::Node* Instantiate(const engine::Node* templateNode, engine::Vec3 position,
                                     engine::Quat rotation);
    // Switches the node only when its own flag differs. The node must be given.
    static void SetActive(engine::Node& node, bool active);
    static void DeactivateAndDestroy(engine::Node* node);
    // Destruction at the end of the frame.
    static void Destroy(engine::Node* node);
    static void DestroyNow(engine::Node* node);
    static void DestroyAfter(engine::Node* node, float seconds);
};

}  // namespace kx
