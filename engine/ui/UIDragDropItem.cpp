/*
 * Carries a node along with a touch. The drag events lead to StartDragging, OnDragDropMove and
 * StopDragging; starting and stopping change `carried_` and the shared list together, then call
 * the overridable notification. The touch id stored at the start keeps other fingers from moving
 * or dropping the item.
 */
#include "engine/ui/UIDragDropItem.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

namespace {

std::vector<UIDragDropItem*>& Carried() {
    static std::vector<UIDragDropItem*> items;
    return items;
}

}  // namespace

// Copies the settings only: the copy of a carried item is not carried and not in the list.
UIDragDropItem::UIDragDropItem(const UIDragDropItem& other)
    : Cloneable(other),
      restriction(other.restriction),
      pressAndHoldDelay(other.pressAndHoldDelay),
      interactable(other.interactable) {}

const std::vector<UIDragDropItem*>& UIDragDropItem::GetCarriedItems() {
    return Carried();
}

void UIDragDropItem::OnPress(bool pressed) {
    if (pressed) {
        pressTime_ = Time::GetUnscaledTime();
    }
}

void UIDragDropItem::OnDragStart() {
    if (!interactable || !IsActiveAndEnabled()) {
        return;
    }
    // With a delay of 1, a press at 10.0 refuses a drag starting at 10.6 and accepts one at 11.2.
    // A refused drag is not tried again, as the camera sends one drag start per touch.
    if (restriction == Restriction::PressAndHold &&
        Time::GetUnscaledTime() - pressTime_ < pressAndHoldDelay) {
        return;
    }
    StartDragging();
}

void UIDragDropItem::OnDrag(Vec2 delta) {
    if (carried_ && IsCarryingTouch()) {
        OnDragDropMove(delta);
    }
}

void UIDragDropItem::OnDragEnd() {
    if (!carried_ || !IsCarryingTouch()) {
        return;
    }
    const UICamera::Touch* touch = UICamera::GetCurrentTouch();
    // The camera cast for `current` while this item's colliders were off, so it is the surface
    // below and not the item.
    StopDragging(touch ? touch->current.Get() : nullptr);
}

void UIDragDropItem::OnDisable() {
    // A carry cannot outlive the item: it ends onto nothing.
    if (carried_) {
        StopDragging(nullptr);
    }
}

void UIDragDropItem::StartDragging() {
    if (carried_) {
        return;
    }
    const UICamera::Touch* touch = UICamera::GetCurrentTouch();
    touchId_ = touch ? touch->id : 0;
    carried_ = true;
    Carried().push_back(this);
    OnDragDropStart();
}

void UIDragDropItem::StopDragging(Node* surface) {
    if (!carried_) {
        return;
    }
    // Cleared before the notification, so an override that disables the item does not release it
    // twice.
    carried_ = false;
    std::erase(Carried(), this);
    OnDragDropRelease(surface);
}

bool UIDragDropItem::IsCarryingTouch() const {
    const UICamera::Touch* touch = UICamera::GetCurrentTouch();
    // Outside touch dispatch, the call counts as the carrier's own.
    return touch == nullptr || touch->id == touchId_;
}

void UIDragDropItem::OnDragDropStart() {
    SetCollidersEnabled(false);
}

void UIDragDropItem::OnDragDropMove(Vec2 delta) {
    if (restriction == Restriction::Horizontal) {
        delta.y = 0;
    } else if (restriction == Restriction::Vertical) {
        delta.x = 0;
    }
    Transform& transform = GetTransform();
    const Vec3 position = transform.GetPosition();
    transform.SetPosition({position.x + delta.x, position.y + delta.y, position.z});
}

void UIDragDropItem::OnDragDropRelease(Node* surface) {
    SetCollidersEnabled(true);
}

void UIDragDropItem::SetCollidersEnabled(bool enabled) {
    for (BoxCollider* collider : GetNode().GetComponents<BoxCollider>()) {
        collider->SetEnabled(enabled);
    }
}

}  // namespace engine::ui
