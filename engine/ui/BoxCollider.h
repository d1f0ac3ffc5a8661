#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

// Makes its node hit by touches. With a zero size the collider takes the box of the widget on its node.
class BoxCollider : public Cloneable<BoxCollider> {
public:
    Vec3 center{};
    Vec3 size{};

    // The hit box in world space; empty when there is neither a size nor a widget.
    Rect GetWorldBox() const;

    // Enabled colliders on active nodes in the order they were enabled.
    static const std::vector<BoxCollider*>& GetEnabledColliders();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
