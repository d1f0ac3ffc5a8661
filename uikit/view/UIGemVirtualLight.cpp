#include "uikit/view/UIGemVirtualLight.h"

#include "engine/CloneMap.h"
#include "engine/Transform.h"

namespace kx {

void UIGemVirtualLight::Stop() {
    playing_ = false;
    ResetTargetWidgetColor();
}

void UIGemVirtualLight::ResetTargetWidgetColor() {
    if (engine::ui::UIWidget* widget = m_TargetWidget.Get()) {
        widget->SetColor(engine::ui::Color::White());
    }
}

void UIGemVirtualLight::Update() {
    engine::ui::UIWidget* widget = m_TargetWidget.Get();
    if (!playing_ || !widget) {
        return;
    }
    const engine::Vec3 forward = GetTransform().GetRotation().Rotate({0, 0, 1});
    widget->SetColor(
        {(forward.x + 1) * 0.5f, (forward.y + 1) * 0.5f, (forward.z + 1) * 0.5f, widget->GetAlpha()});
}

void UIGemVirtualLight::RemapReferences(const engine::CloneMap& map) {
    m_TargetWidget = map.Remap(m_TargetWidget);
}

}  // namespace kx
