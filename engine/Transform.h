#pragma once

#include <string_view>

#include "engine/Math.h"

namespace engine {

class Node;

// Where a node sits: local position, rotation and scale relative to its parent, and the world figures
// derived from the chain of parents.
class Transform {
public:
    explicit Transform(Node& node) : node_(&node) {}

    Node& GetNode() const { return *node_; }

    Vec3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position) { localPosition_ = position; }
    Quat GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat rotation) { localRotation_ = rotation; }
    Vec3 GetLocalEulerAngles() const { return localRotation_.ToEuler(); }
    void SetLocalEulerAngles(Vec3 degrees) { localRotation_ = Quat::FromEuler(degrees); }
    Vec3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }

    Mat4 GetLocalMatrix() const { return Mat4::FromTrs(localPosition_, localRotation_, localScale_); }
    Mat4 GetWorldMatrix() const;
    Vec3 GetPosition() const;
    // Moves the node so that its world position is `position`.
    void SetPosition(Vec3 position);
    Quat GetRotation() const;
    void SetRotation(Quat rotation);
    Vec3 GetLossyScale() const;

    // World point -> local point of this node, and back.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformPoint(Vec3 local) const { return GetWorldMatrix().TransformPoint(local); }

    // A descendant by name ("a") or path ("a/b"); none when missing.
    Node* Find(std::string_view path) const;

private:
    Node* node_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
