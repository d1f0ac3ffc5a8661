/*
 * Makes a node tappable: Attach equips it and stores the handler, which OnClick runs.
 */
#include "field/main/FieldButton.h"

#include "engine/Node.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIWidget.h"

namespace kx {

FieldButton* FieldButton::Attach(engine::Node& node, int size, std::function<void()> handler) {
    // A widget already on the node keeps its own dimensions, so size counts only for bare nodes.
    if (node.GetComponent<engine::ui::UIWidget>() == nullptr) {
        node.AddComponent<engine::ui::UIWidget>()->SetDimensions(size, size);
    }
    node.AddComponent<engine::ui::BoxCollider>();
    auto* button = node.AddComponent<FieldButton>();
    button->handler_ = std::move(handler);
    return button;
}

void FieldButton::OnClick() {
    if (handler_) {
        handler_();
    }
}

}  // namespace kx
