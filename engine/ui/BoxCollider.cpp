/*
 * Works out a collider's box in world space and keeps the shared list of enabled colliders, which
 * OnEnable and OnDisable maintain.
 */
#include "engine/ui/BoxCollider.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {

std::vector<BoxCollider*>& Registry() {
    // Created on first use, so it is ready however early a collider is enabled.
    static std::vector<BoxCollider*> colliders;
    return colliders;
}

}  // namespace

Rect BoxCollider::GetWorldBox() const {
    // Both sides must be 0 to use the widget; depth is ignored.
    if (size.x == 0 && size.y == 0) {
        const auto* widget = GetNode().GetComponent<UIWidget>();
        return widget ? widget->GetWorldCorners() : Rect{};
    }
    const Transform& transform = GetNode().GetTransform();
    const Vec3 a = transform.TransformPoint({center.x - size.x * 0.5f, center.y - size.y * 0.5f, 0});
    const Vec3 b = transform.TransformPoint({center.x + size.x * 0.5f, center.y + size.y * 0.5f, 0});
    // A mirroring transform can swap the corners, so they are sorted again.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

const std::vector<BoxCollider*>& BoxCollider::GetEnabledColliders() {
    return Registry();
}

void BoxCollider::OnEnable() {
    Registry().push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(Registry(), this);
}

}  // namespace engine::ui
