#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ui/UIEventHandler.h"

namespace engine::ui {

// Lets a touch pick its node up and carry it. The UI camera's drag start begins a carry (unless a
// restriction or the item's state refuses it), each drag step moves it and the drag end puts it down
// on the surface under the touch. While carried, the item's own colliders are off so that the surface
// below can be hit. Subclasses change a step by overriding its notification and may refuse a carry by
// not calling the base drag start.
class UIDragDropItem : public Cloneable<UIDragDropItem>, public UIEventHandler {
public:
    enum class Restriction { None, Horizontal, Vertical, PressAndHold };

    Restriction restriction = Restriction::None;
    // Unscaled seconds a press must be held before a PressAndHold item may be carried.
    float pressAndHoldDelay = 1;
    bool interactable = true;

    UIDragDropItem() = default;
    UIDragDropItem(const UIDragDropItem& other);

    bool IsCarried() const { return carried_; }
    // The id of the touch that carries the item; meaningful only while carried.
    int GetCarryingTouchId() const { return touchId_; }
    // Every item being carried now.
    static const std::vector<UIDragDropItem*>& GetCarriedItems();

    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;
    void OnDisable() override;

protected:
    // Begins a carry for the current touch; nothing when already carried.
    void StartDragging();
    // Ends the carry onto the surface (none: dropped on nothing).
    void StopDragging(Node* surface);
    // Whether the current touch is the one that carries this item.
    bool IsCarryingTouch() const;

    // The carry began: the item's colliders go off.
    virtual void OnDragDropStart();
    // One drag step in world units: the node follows it, within the restriction's axis.
    virtual void OnDragDropMove(Vec2 delta);
    // The carry ended on the surface: the colliders come back.
    virtual void OnDragDropRelease(Node* surface);

private:
    void SetCollidersEnabled(bool enabled);

    bool carried_ = false;
    int touchId_ = 0;
    float pressTime_ = 0;
};

}  // namespace engine::ui
