/*
 * Works out world figures on demand and keeps them until something above them changes. Reads pull:
 * `KeepWorld` asks the parent for its matrix, which may refill the whole chain of ancestors.
 * Writes push: a changed local value invalidates the node and its subtree. The world setters
 * convert into the parent's space and then store an ordinary local value.
 */
#include "engine/Transform.h"

#include "engine/Node.h"

namespace engine {

void Transform::KeepWorld() const {
    const Mat4 local = GetLocalMatrix();
    const Node* parent = node_->GetParent();
    if (parent) {
        const Transform& above = parent->GetTransform();
        world_ = above.GetWorldMatrix() * local;
        // Reads the parent's field directly, which is current only because `GetWorldMatrix` was
        // called on it just before.
        worldRotation_ = above.worldRotation_ * localRotation_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    ++worldStamp_;
    worldValid_ = true;
}

Mat4 Transform::GetWorldMatrix() const {
    if (!worldValid_) {
        KeepWorld();
    }
    return world_;
}

void Transform::InvalidateWorld() {
    if (!worldValid_) {
        return;
    }
    worldValid_ = false;
    for (std::size_t i = 0; i < node_->GetChildCount(); ++i) {
        node_->GetChild(i)->GetTransform().InvalidateWorld();
    }
}

Vec3 Transform::GetPosition() const {
    Node* parent = node_->GetParent();
    return parent ? parent->GetTransform().TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 position) {
    Node* parent = node_->GetParent();
    Assign(localPosition_, parent ? parent->GetTransform().InverseTransformPoint(position) : position);
}

Quat Transform::GetRotation() const {
    if (!worldValid_) {
        KeepWorld();
    }
    return worldRotation_;
}

void Transform::SetRotation(Quat rotation) {
    Node* parent = node_->GetParent();
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // world one, in that order.
    Assign(localRotation_, parent ? parent->GetTransform().GetRotation().Inverse() * rotation : rotation);
}

Vec3 Transform::GetLossyScale() const {
    Node* parent = node_->GetParent();
    // Multiplies the scales along the chain and leaves rotations out.
    return parent ? parent->GetTransform().GetLossyScale() * localScale_ : localScale_;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Node* parent = node_->GetParent();
    Vec3 inParent = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
    // A zero axis is divided by 1 instead: scale (2, 0, 1) divides by (2, 1, 1), which avoids a
    // division by zero.
    Vec3 scale{localScale_.x == 0 ? 1 : localScale_.x, localScale_.y == 0 ? 1 : localScale_.y,
               localScale_.z == 0 ? 1 : localScale_.z};
    return localRotation_.Inverse().Rotate(inParent - localPosition_) / scale;
}

Node* Transform::Find(std::string_view path) const {
    return node_->Find(path);
}

}  // namespace engine
