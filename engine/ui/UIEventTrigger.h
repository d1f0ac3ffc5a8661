/*
 * Runs lists of bound delegates in answer to the UI camera's events on a node. The events that
 * carry a flag are split over two lists, one for true and one for false, so a binding needs no
 * condition of its own. The drag amount and the dragged node are not handed on to the delegates.
 */
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIEventHandler.h"

namespace engine::ui {

// Ordered lists of named handlers for the UI camera's events on one node, as templates bind them.
class UIEventTrigger : public Cloneable<UIEventTrigger>, public UIEventHandler {
public:
    std::vector<EventDelegate> onPress;
    // Runs on OnPress(false); `onPress` runs on OnPress(true).
    std::vector<EventDelegate> onRelease;
    std::vector<EventDelegate> onClick;
    std::vector<EventDelegate> onHoverOver;
    std::vector<EventDelegate> onHoverOut;
    std::vector<EventDelegate> onSelect;
    std::vector<EventDelegate> onDeselect;
    std::vector<EventDelegate> onDragStart;
    std::vector<EventDelegate> onDrag;
    std::vector<EventDelegate> onDragOver;
    std::vector<EventDelegate> onDragOut;
    std::vector<EventDelegate> onDragEnd;
    std::vector<EventDelegate> onDrop;

    void OnPress(bool pressed) override { EventDelegate::Execute(pressed ? onPress : onRelease); }
    void OnClick() override { EventDelegate::Execute(onClick); }
    void OnHover(bool over) override { EventDelegate::Execute(over ? onHoverOver : onHoverOut); }
    void OnSelect(bool selected) override { EventDelegate::Execute(selected ? onSelect : onDeselect); }
    void OnDragStart() override { EventDelegate::Execute(onDragStart); }
    // The delta is dropped here, so a delegate that needs the movement has to get it elsewhere.
    void OnDrag(Vec2) override { EventDelegate::Execute(onDrag); }
    void OnDragOver(Node*) override { EventDelegate::Execute(onDragOver); }
    void OnDragOut(Node*) override { EventDelegate::Execute(onDragOut); }
    void OnDragEnd() override { EventDelegate::Execute(onDragEnd); }
    void OnDrop(Node*) override { EventDelegate::Execute(onDrop); }
};

}  // namespace engine::ui
