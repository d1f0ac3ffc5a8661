#pragma once

#include <cstdint>
#include <cstring>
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

    // Setting the value a node already has keeps the world figures of its subtree: anchors and tweens
    // write their settled values every frame.
    Vec3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position) { Assign(localPosition_, position); }
    Quat GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat rotation) { Assign(localRotation_, rotation); }
    Vec3 GetLocalEulerAngles() const { return localRotation_.ToEuler(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::FromEuler(degrees)); }
    Vec3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { Assign(localScale_, scale); }

    Mat4 GetLocalMatrix() const { return Mat4::FromTrs(localPosition_, localRotation_, localScale_); }
    // Kept from the last call, with the world rotation, until this node, an ancestor or the chain of
    // parents changes.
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

    // Drops the kept world matrix of this node and of every descendant; the node calls it when it changes
    // parent.
    void InvalidateWorld();

    // Changes each time this node's world matrix is worked out again, so a figure derived from it (a
    // widget's world box) can be kept while the stamp stays. Never 0, the stamp of nothing kept.
    std::uint64_t GetWorldStamp() const {
        if (!worldValid_) {
            KeepWorld();
        }
        return worldStamp_;
    }

private:
    // Writes `value` and drops the kept world figures only when a bit of it differs, so the kept state is
    // exactly what a fresh computation would give.
    template <class T>
    void Assign(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) != 0) {
            field = value;
            InvalidateWorld();
        }
    }
    // Works out the world matrix and rotation from the parent's kept ones.
    void KeepWorld() const;

    Node* node_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    // A kept matrix is only ever valid under a valid parent, so invalidating can stop at an invalid node.
    mutable Mat4 world_{};
    mutable Quat worldRotation_{};
    mutable std::uint64_t worldStamp_ = 0;
    mutable bool worldValid_ = false;
};

}  // namespace engine
