/*
 * Resets, attaches, relabels, clears and searches transforms and the nodes behind them. The
 * methods that take pointers first check for a null pointer or a dead node and then do nothing or
 * return null. AttachChildWithLayer builds on AttachChild, which in turn relies on ResetLocal.
 */
#include "foundation/nodes/TransformUtil.h"

#include "engine/Node.h"
#include "engine/Transform.h"
#include "foundation/nodes/NodeUtil.h"

namespace kx {
namespace {

bool IsNone(const engine::Transform* transform) {
    return transform == nullptr || NodeUtil::IsNone(&transform->GetNode());
}

}  // namespace

void TransformUtil::ResetLocal(engine::Transform* transform) {
    if (IsNone(transform)) {
        return;
    }
    transform->SetLocalScale({1, 1, 1});
    transform->SetLocalRotation({});
    transform->SetLocalPosition({});
}

void TransformUtil::ResetLocalScale(engine::Transform* transform) {
    if (!IsNone(transform)) {
        transform->SetLocalScale({1, 1, 1});
    }
}

void TransformUtil::ResetLocalPosition(engine::Transform* transform) {
    if (!IsNone(transform)) {
        transform->SetLocalPosition({});
    }
}

void TransformUtil::ResetLocalRotation(engine::Transform* transform) {
    if (!IsNone(transform)) {
        transform->SetLocalRotation({});
    }
}

void TransformUtil::AttachChild(engine::Transform* parent, engine::Transform* child) {
    if (IsNone(parent) || IsNone(child)) {
        return;
    }
    child->GetNode().SetParent(&parent->GetNode(), false);
    // Local values are measured against the parent, so the reset comes after the move and
    // overwrites whatever SetParent left in them.
    ResetLocal(child);
}

void TransformUtil::AttachChildWithLayer(engine::Transform* parent, engine::Transform* child) {
    if (IsNone(parent) || IsNone(child)) {
        return;
    }
    AttachChild(parent, child);
    SetLayerRecursive(&child->GetNode(), parent->GetNode().GetLayer());
}

void TransformUtil::SetLayerRecursive(engine::Node* node, int layer) {
    if (NodeUtil::IsNone(node)) {
        return;
    }
    node->SetLayer(layer);
    for (size_t i = 0; i < node->GetChildCount(); ++i) {
        SetLayerRecursive(node->GetChild(i), layer);
    }
}

void TransformUtil::DestroyChildren(engine::Transform* transform) {
    if (IsNone(transform)) {
        return;
    }
    engine::Node& node = transform->GetNode();
    // Counting down keeps the indexes still to visit valid whether or not a child leaves the list
    // at once. The loop tests i > 0 and uses i - 1 because an unsigned index can't go below 0.
    for (size_t i = node.GetChildCount(); i > 0; --i) {
        NodeUtil::Destroy(node.GetChild(i - 1));
    }
}

void TransformUtil::SetWorldScale(engine::Transform& transform, float scale) {
    // With a local scale of 1, the lossy scale read next is what the parents alone contribute. If
    // they scale by 2 and 3 is wanted, the local scale becomes 3 / 2 = 1.5, and 1.5 * 2 gives 3
    // again.
    transform.SetLocalScale({1, 1, 1});
    const engine::Vec3 world = transform.GetLossyScale();
    transform.SetLocalScale({scale / world.x, scale / world.y, scale / world.z});
}

engine::Transform* TransformUtil::FindChild(engine::Transform* transform, std::string_view path) {
    if (IsNone(transform)) {
        return nullptr;
    }
    engine::Node* found = transform->Find(path);
    return found != nullptr ? &found->GetTransform() : nullptr;
}

// Matches by address, not by name: all direct children first, then each child's subtree in turn.
// The starting node itself is not compared, and a node outside the subtree gives null.
engine::Transform* TransformUtil::FindChildOfNode(engine::Transform* transform, const engine::Node* node) {
    if (IsNone(transform) || node == nullptr) {
        return nullptr;
    }
    const engine::Node& parent = transform->GetNode();
    for (size_t i = 0; i < parent.GetChildCount(); ++i) {
        if (parent.GetChild(i) == node) {
            return &parent.GetChild(i)->GetTransform();
        }
    }
    for (size_t i = 0; i < parent.GetChildCount(); ++i) {
        if (engine::Transform* found = FindChildOfNode(&parent.GetChild(i)->GetTransform(), node)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace kx
