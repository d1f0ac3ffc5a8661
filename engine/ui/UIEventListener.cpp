/*
 * Turns UI camera events on a node into calls of its function slots, passing the node first so one
 * function can serve several nodes. Empty slots are skipped, because calling an empty
 * std::function throws.
 */
#include "engine/ui/UIEventListener.h"

#include "engine/Node.h"

namespace engine::ui {

// Repeated calls give the same component, so a slot assigned by one caller replaces what an
// earlier caller put there. Adding a second listener instead would leave the earlier one's slots
// out of reach here.
UIEventListener* UIEventListener::Get(Node& node) {
    if (auto* listener = node.GetComponent<UIEventListener>()) {
        return listener;
    }
    return node.AddComponent<UIEventListener>();
}

void UIEventListener::OnPress(bool pressed) {
    if (onPress)
        onPress(GetNode(), pressed);
}
void UIEventListener::OnClick() {
    if (onClick)
        onClick(GetNode());
}
void UIEventListener::OnHover(bool over) {
    if (onHover)
        onHover(GetNode(), over);
}
void UIEventListener::OnSelect(bool selected) {
    if (onSelect)
        onSelect(GetNode(), selected);
}
void UIEventListener::OnDragStart() {
    if (onDragStart)
        onDragStart(GetNode());
}
void UIEventListener::OnDrag(Vec2 delta) {
    if (onDrag)
        onDrag(GetNode(), delta);
}
void UIEventListener::OnDragOver(Node* dragged) {
    if (onDragOver)
        onDragOver(GetNode(), dragged);
}
void UIEventListener::OnDragOut(Node* dragged) {
    if (onDragOut)
        onDragOut(GetNode(), dragged);
}
void UIEventListener::OnDragEnd() {
    if (onDragEnd)
        onDragEnd(GetNode());
}
void UIEventListener::OnDrop(Node* dragged) {
    if (onDrop)
        onDrop(GetNode(), dragged);
}

}  // namespace engine::ui
