/*
 * Turns touches and the mouse into handler calls on the nodes under them. A finger has an entry in
 * `touches_` from Began to Ended or Canceled, the mouse while its button is down; Press, Move and
 * Release take the entry through that life, each casting again to find the node now under it.
 * Hover, selection, the current touch and the global listeners are static, so all cameras share
 * them. Nodes are kept as Ref from one step to the next, because a handler may destroy them.
 */
#include "engine/ui/UICamera.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {

// In the order they were enabled, so the front one is the main camera.
std::vector<UICamera*>& Cameras() {
    static std::vector<UICamera*> cameras;
    return cameras;
}

// Calls `event` on every enabled handler of the node; handlers may destroy things while it runs.
void Notify(Node* node, const std::function<void(UIEventHandler&)>& event) {
    if (!node || !node->IsActiveInHierarchy()) {
        return;
    }
    // Collected before the first call, so a handler that adds or removes components cannot upset
    // the walk over them. Each is looked up again right before its call, as an earlier handler may
    // have destroyed or disabled it.
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; i < node->GetComponentCount(); ++i) {
        Component* component = node->GetComponentAt(i);
        if (component->IsAlive() && dynamic_cast<UIEventHandler*>(component)) {
            handlers.emplace_back(component);
        }
    }
    for (const Ref<Component>& ref : handlers) {
        if (Component* component = ref.Get(); component && component->IsEnabled()) {
            event(*dynamic_cast<UIEventHandler*>(component));
        }
    }
}

// The greatest key is on top. Fields are compared in the order of Tie, a later one only when all
// before it are equal: sorting order 1 with panel depth 0 beats sorting order 0 with panel depth
// 50. As `inPanel` comes first, a collider outside any panel loses even to a panel with a negative
// sorting order.
struct HitKey {
    bool inPanel;
    int sortingOrder;
    int panelDepth;
    int widgetDepth;
    std::uint64_t order;
    auto Tie() const { return std::tie(inPanel, sortingOrder, panelDepth, widgetDepth, order); }
};

// A collider has no depth of its own and borrows that of a widget: one on its node, else one
// below, else one above. With no widget, depth and order count as 0.
HitKey KeyOf(const BoxCollider& collider) {
    const Node& node = collider.GetNode();
    const UIWidget* widget = node.GetComponent<UIWidget>();
    if (!widget) {
        widget = node.GetComponentInChildren<UIWidget>();
    }
    if (!widget) {
        widget = node.GetComponentInParent<UIWidget>();
    }
    const UIPanel* panel = node.GetComponentInParent<UIPanel>();
    return {panel != nullptr, panel ? panel->GetSortingOrder() : 0, panel ? panel->GetDepth() : 0,
            widget ? widget->GetDepth() : 0, widget ? widget->GetEnableOrder() : 0};
}

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

UICamera* UICamera::GetMain() {
    return Cameras().empty() ? nullptr : Cameras().front();
}

void UICamera::OnEnable() {
    Cameras().push_back(this);
}

// Touches in progress are dropped without a release; later moves and ends of their ids find no
// entry and are ignored.
void UICamera::OnDisable() {
    std::erase(Cameras(), this);
    touches_.clear();
}

bool UICamera::IsDragging() {
    return current_ && current_->dragStarted;
}

// Flips y, since pixels count downwards and units upwards: at 100 pixels per unit, (50, 20)
// becomes (0.5, -0.2). Without a root, one pixel is one unit.
Vec2 UICamera::PixelsToUnits(Vec2 pixels) const {
    const UIRoot* root = UIRoot::GetMain();
    const float ppu = root ? root->GetPixelsPerUnit() : 1.0f;
    return {pixels.x / ppu, -pixels.y / ppu};
}

// The middle of the screen falls on the camera's node. On a 1280 by 720 screen at 100 pixels per
// unit, with the node at the origin, pixel (740, 310) is (100, -50) from the middle and maps to
// (1, 0.5).
Vec2 UICamera::ScreenToWorld(Vec2 screen) const {
    const Vec3 centre = GetNode().GetTransform().GetPosition();
    const Vec2 offset = PixelsToUnits(
        {screen.x - UIRoot::GetScreenWidth() * 0.5f, screen.y - UIRoot::GetScreenHeight() * 0.5f});
    return {centre.x + offset.x, centre.y + offset.y};
}

// The inverse of ScreenToWorld, with the same fallback when there is no root.
Vec2 UICamera::WorldToScreen(Vec2 world) const {
    const UIRoot* root = UIRoot::GetMain();
    const float ppu = root ? root->GetPixelsPerUnit() : 1.0f;
    const Vec3 centre = GetNode().GetTransform().GetPosition();
    return {UIRoot::GetScreenWidth() * 0.5f + (world.x - centre.x) * ppu,
            UIRoot::GetScreenHeight() * 0.5f - (world.y - centre.y) * ppu};
}

Node* UICamera::Raycast(Vec2 screenPosition) const {
    const Vec2 point = ScreenToWorld(screenPosition);
    const BoxCollider* best = nullptr;
    HitKey bestKey{};
    for (const BoxCollider* collider : BoxCollider::GetEnabledColliders()) {
        const Node& node = collider->GetNode();
        // The layer's range is tested before the shift, which is undefined for a negative count or
        // one above 31.
        if (!node.IsActiveInHierarchy() || node.GetLayer() < 0 || node.GetLayer() > 31 ||
            !(eventReceiverMask & (1u << node.GetLayer())) || !collider->GetWorldBox().Contains(point)) {
            continue;
        }
        // What a panel clips away cannot be hit, even though the collider's box reaches there.
        if (const UIPanel* panel = node.GetComponentInParent<UIPanel>(); panel && !panel->IsVisible(point)) {
            continue;
        }
        const HitKey key = KeyOf(*collider);
        if (!best || bestKey.Tie() < key.Tie()) {
            best = collider;
            bestKey = key;
        }
    }
    return best ? &best->GetNode() : nullptr;
}

void UICamera::SetSelectedObject(Node* node) {
    Node* old = selected_.Get();
    if (old == node) {
        return;
    }
    // Stored before the handlers run, so they already see the new selection.
    selected_ = node;
    Notify(old, [](UIEventHandler& h) { h.OnSelect(false); });
    Notify(node, [](UIEventHandler& h) { h.OnSelect(true); });
}

void UICamera::ProcessTouch(int id, TouchPhase phase, Vec2 screenPosition) {
    if (phase == TouchPhase::Began) {
        Touch& touch = touches_[id];
        // A second Began for the same id starts afresh, with no release for the old press.
        touch = Touch{};
        touch.id = id;
        touch.position = screenPosition;
        Press(touch, false);
        return;
    }
    auto it = touches_.find(id);
    if (it == touches_.end()) {
        return;
    }
    // The last position goes through Move first, so the final stretch still counts for the drag
    // and the thresholds.
    Move(it->second, screenPosition, false);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        // Release works on a copy, with the entry already gone, so a handler that changes
        // `touches_` cannot pull the touch away from under it.
        Touch touch = it->second;
        touches_.erase(it);
        Release(touch, phase == TouchPhase::Canceled, false);
    }
}

void UICamera::ProcessMouseMove(Vec2 screenPosition) {
    mousePosition_ = screenPosition;
    // With the button down the movement belongs to the press, and hover stays as it was.
    if (auto it = touches_.find(kMouseId); it != touches_.end()) {
        Move(it->second, screenPosition, true);
        return;
    }
    Node* over = Raycast(screenPosition);
    if (over != hovered_.Get()) {
        Node* old = hovered_.Get();
        hovered_ = over;
        Notify(old, [](UIEventHandler& h) { h.OnHover(false); });
        Notify(over, [](UIEventHandler& h) { h.OnHover(true); });
    }
}

void UICamera::ProcessMouseButton(bool down, Vec2 screenPosition) {
    if (down) {
        Touch& touch = touches_[kMouseId];
        touch = Touch{};
        touch.id = kMouseId;
        touch.position = screenPosition;
        Press(touch, true);
        return;
    }
    auto it = touches_.find(kMouseId);
    if (it == touches_.end()) {
        return;
    }
    Move(it->second, screenPosition, true);
    Touch touch = it->second;
    touches_.erase(it);
    Release(touch, false, true);
    // Hover stood still during the press; with the entry erased, this call brings it up to the
    // node now under the pointer.
    ProcessMouseMove(screenPosition);
}

void UICamera::Press(Touch& touch, bool isMouse) {
    current_ = &touch;
    Node* hit = Raycast(touch.position);
    touch.current = hit;
    touch.last = hit;
    touch.pressed = hit;
    touch.dragged = hit;
    Notify(hit, [](UIEventHandler& h) { h.OnPress(true); });
    // Read back from the Ref, because OnPress may have destroyed the node; the selection is then
    // cleared.
    SetSelectedObject(touch.pressed.Get());
    current_ = nullptr;
}

void UICamera::Move(Touch& touch, Vec2 screenPosition, bool isMouse) {
    const Vec2 delta = screenPosition - touch.position;
    if (delta == Vec2{}) {
        return;
    }
    current_ = &touch;
    touch.position = screenPosition;
    touch.delta = delta;
    touch.totalDelta = touch.totalDelta + delta;
    touch.current = Raycast(screenPosition);
    // Measured straight from the press point, not along the path: 30 pixels right and 30 back give
    // 0. At 2 pixels per unit, a finger that moved 60 pixels has gone 30 units, short of the
    // default drag threshold of 40; 90 pixels make 45 and start a drag.
    const float moved = isMouse ? Length(touch.totalDelta) : Length(PixelsToUnits(touch.totalDelta));
    if (!touch.dragStarted && touch.dragged && moved > (isMouse ? mouseDragThreshold : touchDragThreshold)) {
        touch.dragStarted = true;
        Notify(touch.dragged.Get(), [](UIEventHandler& h) { h.OnDragStart(); });
        NotifyGlobal(dragStartListeners_, touch.dragged);
        Node* dragged = touch.dragged.Get();
        Notify(touch.current.Get(), [dragged](UIEventHandler& h) { h.OnDragOver(dragged); });
        // Keeps the crossing test below from sending OnDragOver a second time in the step that
        // starts the drag.
        touch.last = touch.current;
    }
    if (touch.dragStarted) {
        Node* dragged = touch.dragged.Get();
        if (touch.current != touch.last) {
            Notify(touch.last.Get(), [dragged](UIEventHandler& h) { h.OnDragOut(dragged); });
            Notify(touch.current.Get(), [dragged](UIEventHandler& h) { h.OnDragOver(dragged); });
        }
        const Vec2 units = PixelsToUnits(delta);
        Notify(dragged, [units](UIEventHandler& h) { h.OnDrag(units); });
    }
    // Once lost, a click does not come back, even if the pointer returns. With the default
    // thresholds, a mouse moved 6 pixels is dragging yet can still click; after 12 it cannot.
    if (moved > (isMouse ? mouseClickThreshold : touchClickThreshold)) {
        touch.clickable = false;
    }
    touch.last = touch.current;
    current_ = nullptr;
}

void UICamera::Release(Touch& touch, bool canceled, bool isMouse) {
    current_ = &touch;
    // Cast again before any handler runs, as Move returns early when the position is unchanged and
    // OnDragEnd handlers read `current` to learn where they were dropped.
    touch.current = Raycast(touch.position);
    Node* dragged = touch.dragged.Get();
    if (touch.dragStarted) {
        Notify(touch.last.Get(), [dragged](UIEventHandler& h) { h.OnDragOut(dragged); });
        Notify(dragged, [](UIEventHandler& h) { h.OnDragEnd(); });
    }
    Notify(touch.pressed.Get(), [](UIEventHandler& h) { h.OnPress(false); });
    // A canceled touch still ends its drag and its press, but makes neither a click nor a drop.
    if (!canceled) {
        // A click goes before a drop, so a short drag that ends on its own node is a click.
        if (touch.clickable && touch.pressed && touch.pressed == touch.current) {
            const Ref<Node> clicked = touch.pressed;
            Notify(clicked.Get(), [](UIEventHandler& h) { h.OnClick(); });
            NotifyGlobal(clickListeners_, clicked);
        } else if (touch.dragStarted && touch.current) {
            Notify(touch.current.Get(), [dragged](UIEventHandler& h) { h.OnDrop(dragged); });
        }
    }
    current_ = nullptr;
}

UICamera::ListenerId UICamera::AddGlobalClickListener(ClickListener listener) {
    const ListenerId id = nextListenerId_++;
    clickListeners_.push_back({id, std::move(listener)});
    return id;
}

void UICamera::RemoveGlobalClickListener(ListenerId id) {
    std::erase_if(clickListeners_, [id](const GlobalListener& entry) { return entry.id == id; });
}

UICamera::ListenerId UICamera::AddGlobalDragStartListener(DragStartListener listener) {
    const ListenerId id = nextListenerId_++;
    dragStartListeners_.push_back({id, std::move(listener)});
    return id;
}

void UICamera::RemoveGlobalDragStartListener(ListenerId id) {
    std::erase_if(dragStartListeners_, [id](const GlobalListener& entry) { return entry.id == id; });
}

// After the node's own handlers, so a listener sees what the event opened; a node destroyed by them is
// reported to no one.
void UICamera::NotifyGlobal(std::vector<GlobalListener>& listeners, const Ref<Node>& node) {
    // Ids rather than entries, since a listener may add or remove others and so move the vector's
    // contents. Each id is searched for again before its call, which passes over removed listeners
    // and leaves new ones for the next event.
    std::vector<ListenerId> ids;
    ids.reserve(listeners.size());
    for (const GlobalListener& entry : listeners) {
        ids.push_back(entry.id);
    }
    for (ListenerId id : ids) {
        Node* target = node.Get();
        if (target == nullptr) {
            return;
        }
        auto found = std::find_if(listeners.begin(), listeners.end(),
                                  [id](const GlobalListener& entry) { return entry.id == id; });
        if (found != listeners.end()) {
            // A copy: the listener may remove itself while it runs.
            const std::function<void(Node&)> listener = found->listener;
            listener(*target);
        }
    }
}

}  // namespace engine::ui
