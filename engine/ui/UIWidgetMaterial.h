#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/ui/Material.h"

namespace engine::ui {

class UIWidget;

// Draws the widgets of its node with a material of their own instead of their atlas's default one.
// Widgets share a material by holding the same pointer, so one change shows on all of them.
class UIWidgetMaterial : public Cloneable<UIWidgetMaterial> {
public:
    std::shared_ptr<Material> material;

    // Gives `widget`'s node the material (adding this component when missing).
    static void Set(UIWidget& widget, std::shared_ptr<Material> material);
    // The material `widget` is drawn with; none for the atlas's default.
    static std::shared_ptr<Material> Get(const UIWidget& widget);
};

}  // namespace engine::ui
