#include "uikit/tweens/TweenClipPos.h"

#include "engine/Node.h"

namespace kx {

void TweenClipPos::Awake() {
    panel_ = GetNode().GetComponent<engine::ui::UIPanel>();
}

engine::ui::UIPanel* TweenClipPos::Panel() const {
    return panel_.Get();
}

Vec4 TweenClipPos::GetValue() const {
    const engine::ui::UIPanel* panel = Panel();
    if (!panel) {
        return {};
    }
    const engine::ui::Vec2 offset = panel->GetClipOffset();
    return {offset.x, offset.y, 0, 0};
}

void TweenClipPos::SetValue(Vec4 value) {
    if (engine::ui::UIPanel* panel = Panel()) {
        panel->SetClipOffset({value.x, value.y});
    }
}

}  // namespace kx
