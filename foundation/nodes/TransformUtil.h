#pragma once

#include <string_view>

namespace engine {
class Node;
class Transform;
}  // namespace engine

namespace kx {

// Null-safe placement helpers; SetWorldScale alone needs its transform.
class TransformUtil {
public:
    static void ResetLocal(engine::Transform* transform);
    static void ResetLocalScale(engine::Transform* transform);
    static void ResetLocalPosition(engine::Transform* transform);
    static void ResetLocalRotation(engine::Transform* transform);
    // Hangs the child last under the parent, at the parent's origin with unit scale.
    static void AttachChild(engine::Transform* parent, engine::Transform* child);
    // AttachChild, then the child's subtree takes the parent's layer.
    static void AttachChildWithLayer(engine::Transform* parent, engine::Transform* child);
    static void SetLayerRecursive(engine::Node* node, int layer);
    // Children stay counted until the end of the frame, when they are destroyed.
    static void DestroyChildren(engine::Transform* transform);
    // A local scale that makes the world scale (s, s, s); no axis of the parent's scale may be 0.
    static void SetWorldScale(engine::Transform& transform, float scale);
    static engine::Transform* FindChild(engine::Transform* transform, std::string_view path);
    static engine::Transform* FindChildOfNode(engine::Transform* transform, const engine::Node* node);
};

}  // namespace kx
