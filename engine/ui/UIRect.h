#pragma once

#include "engine/CloneMap.h"
#include "engine/Component.h"
#include "engine/ui/AnchorPoint.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

// The base of widgets and panels: an alpha and four edges that can be anchored to other nodes.
// Anchors follow their targets every frame unless told to settle once.
class UIRect : public Component {
public:
    enum class AnchorUpdate { OnEnable, OnUpdate };

    AnchorPoint leftAnchor;
    AnchorPoint rightAnchor;
    AnchorPoint bottomAnchor;
    AnchorPoint topAnchor;
    AnchorUpdate updateAnchors = AnchorUpdate::OnUpdate;

    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

    // All four edges to `target`'s edges, offset by the given UI units (positive moves an edge right or up).
    void SetAnchor(Node* target, float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Top and bottom to `target`; left and right are cleared.
    void SetVerticalAnchor(Node* target, float bottom = 0, float top = 0);
    void ClearAnchors();
    bool IsAnchored() const;
    // Anchor targets are looked up afresh every time, so there is nothing cached to reset; kept for
    // callers that change targets and want the new edges at once.
    void ResetAndUpdateAnchors() { UpdateAnchors(); }
    // Moves and sizes this rect to its anchored edges now.
    void UpdateAnchors();

    // The box of `target` in world space: a widget's corners, a panel's clip region, the UI root's screen,
    // or the node's position as a point.
    static Rect GetWorldRectOf(const Node& target);

    void OnEnable() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

protected:
    UIRect() = default;
    UIRect(const UIRect&) = default;

    // This rect's edges in its parent's space now.
    virtual Rect GetEdgesInParent() const = 0;
    virtual void ApplyEdgesInParent(const Rect& edges) = 0;
};

}  // namespace engine::ui
