#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

// The UI's eye and event dispatcher. It maps screen pixels (origin top-left, y down) to UI world units
// around its node, finds the top collider under a point (the one drawn last: panel sorting order, panel
// depth, widget depth, enable order) and turns touches and the mouse into events for the components of
// the hit nodes that implement `UIEventHandler`:
//   press       OnPress(true) to the hit node, which becomes the selected node (OnSelect false/true)
//   move        past the drag threshold: OnDragStart to the pressed node and OnDragOver to the node under
//               the touch; then OnDragOut / OnDragOver as the touch crosses nodes and OnDrag (UI units)
//   release     after a drag OnDragOut to the last node and OnDragEnd to the dragged one; OnPress(false)
//               to the pressed node; OnClick when released over it without moving past the click
//               threshold, otherwise OnDrop to the node under the touch
//   mouse move  with no button down, OnHover(false) / OnHover(true) as the pointer crosses nodes
// Global click listeners hear every click of every camera, after the clicked node's own handlers; global
// drag-start listeners hear every drag that starts, after the dragged node's OnDragStart.
class UICamera : public Cloneable<UICamera> {
public:
    enum class TouchPhase { Began, Moved, Ended, Canceled };

    struct Touch {
        int id = 0;
        Vec2 position;
        Vec2 delta;
        Vec2 totalDelta;
        Ref<Node> pressed;
        Ref<Node> current;
        Ref<Node> last;
        Ref<Node> dragged;
        bool dragStarted = false;
        bool clickable = true;
    };

    // Colliders on layers outside the mask are not hit (bit n: layer n).
    std::uint32_t eventReceiverMask = 0xffffffffu;
    // The mouse's in screen pixels; a finger's in UI units, so a swipe of one cell is a drag on a small
    // screen as on a large one.
    float mouseDragThreshold = 4;
    float mouseClickThreshold = 10;
    float touchDragThreshold = 40;
    float touchClickThreshold = 40;

    void ProcessTouch(int id, TouchPhase phase, Vec2 screenPosition);
    void ProcessMouseMove(Vec2 screenPosition);
    void ProcessMouseButton(bool down, Vec2 screenPosition);

    // The top collider's node under a screen point; none when nothing is hit.
    Node* Raycast(Vec2 screenPosition) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    // The first enabled camera; none when there is none.
    static UICamera* GetMain();
    static Node* GetHoveredObject() { return hovered_.Get(); }
    static Node* GetSelectedObject() { return selected_.Get(); }
    // Sends OnSelect(false) to the old node and OnSelect(true) to the new one when they differ.
    static void SetSelectedObject(Node* node);
    // The touch whose events are being sent; none outside dispatch.
    static const Touch* GetCurrentTouch() { return current_; }
    static bool IsDragging();

    using ClickListener = std::function<void(Node& clicked)>;
    using ListenerId = std::uint64_t;
    // Called in the order added; a listener may add or remove listeners while it runs (a removed one is not
    // called any more in that click, an added one from the next click on).
    static ListenerId AddGlobalClickListener(ClickListener listener);
    static void RemoveGlobalClickListener(ListenerId id);
    using DragStartListener = std::function<void(Node& dragged)>;
    // Called like the click listeners, with the node the drag started on.
    static ListenerId AddGlobalDragStartListener(DragStartListener listener);
    static void RemoveGlobalDragStartListener(ListenerId id);

    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kMouseId = -1;

    void Press(Touch& touch, bool isMouse);
    void Move(Touch& touch, Vec2 screenPosition, bool isMouse);
    void Release(Touch& touch, bool canceled, bool isMouse);
    Vec2 PixelsToUnits(Vec2 pixels) const;
    struct GlobalListener {
        ListenerId id;
        std::function<void(Node&)> listener;
    };
    static void NotifyGlobal(std::vector<GlobalListener>& listeners, const Ref<Node>& node);

    std::map<int, Touch> touches_;
    Vec2 mousePosition_;
    static inline Ref<Node> hovered_;
    static inline Ref<Node> selected_;
    static inline const Touch* current_ = nullptr;
    static inline std::vector<GlobalListener> clickListeners_;
    static inline std::vector<GlobalListener> dragStartListeners_;
    static inline ListenerId nextListenerId_ = 1;
};

}  // namespace engine::ui
