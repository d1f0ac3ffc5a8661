#pragma once

#include "engine/ui/Geometry.h"

namespace engine {
class Node;
}

namespace engine::ui {

// Implemented by components that want the UI camera's events for their node. `dragged` is the node
// that a touch is dragging.
class UIEventHandler {
public:
    virtual ~UIEventHandler() = default;
    virtual void OnPress(bool pressed) {}
    virtual void OnClick() {}
    virtual void OnHover(bool over) {}
    virtual void OnSelect(bool selected) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vec2 delta) {}
    virtual void OnDragOver(Node* dragged) {}
    virtual void OnDragOut(Node* dragged) {}
    virtual void OnDragEnd() {}
    virtual void OnDrop(Node* dragged) {}
};

}  // namespace engine::ui
