#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/ui/UIEventHandler.h"

namespace engine::ui {

// Function slots for the UI camera's events on one node, set from code.
class UIEventListener : public Cloneable<UIEventListener>, public UIEventHandler {
public:
    std::function<void(Node&, bool)> onPress;
    std::function<void(Node&)> onClick;
    std::function<void(Node&, bool)> onHover;
    std::function<void(Node&, bool)> onSelect;
    std::function<void(Node&)> onDragStart;
    std::function<void(Node&, Vec2)> onDrag;
    std::function<void(Node&, Node*)> onDragOver;
    std::function<void(Node&, Node*)> onDragOut;
    std::function<void(Node&)> onDragEnd;
    std::function<void(Node&, Node*)> onDrop;

    // The node's listener, added when it has none.
    static UIEventListener* Get(Node& node);

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnHover(bool over) override;
    void OnSelect(bool selected) override;
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragOver(Node* dragged) override;
    void OnDragOut(Node* dragged) override;
    void OnDragEnd() override;
    void OnDrop(Node* dragged) override;
};

}  // namespace engine::ui
