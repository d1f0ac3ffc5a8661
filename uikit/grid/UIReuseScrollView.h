#pragma once

#include "engine/Ref.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

namespace kx {

// The toolkit scroll view whose content bounds a recycling grid writes; its panel is looked up once.
class UIReuseScrollView : public engine::Cloneable<UIReuseScrollView, engine::ui::UIScrollView> {
public:
    UIReuseScrollView() = default;
    UIReuseScrollView(const UIReuseScrollView& other) : Cloneable(other) {}

    engine::ui::UIPanel* GetPanel();

private:
    engine::Ref<engine::ui::UIPanel> panel_;
    bool panelLookedUp_ = false;
};

}  // namespace kx
