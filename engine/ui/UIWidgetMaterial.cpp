/*
 * Stores a material in a component on the widget's node, so widgets on one node share it; Set adds
 * the component on first use and replaces its material later, and Get returns null without one.
 */
#include "engine/ui/UIWidgetMaterial.h"

#include <utility>

#include "engine/Node.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

void UIWidgetMaterial::Set(UIWidget& widget, std::shared_ptr<Material> material) {
    Node& node = widget.GetNode();
    auto* holder = node.GetComponent<UIWidgetMaterial>();
    if (!holder) {
        holder = node.AddComponent<UIWidgetMaterial>();
    }
    holder->material = std::move(material);
}

std::shared_ptr<Material> UIWidgetMaterial::Get(const UIWidget& widget) {
    const auto* holder = widget.GetNode().GetComponent<UIWidgetMaterial>();
    return holder ? holder->material : nullptr;
}

}  // namespace engine::ui
