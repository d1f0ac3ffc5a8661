/*
 * Blends scale and alpha by elapsed time: OnEnable rewinds to the start values, and Update
 * advances until the duration is reached.
 */
#include "ingameui/effects/templates/GeneratedEffectMotion.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/UIWidget.h"

namespace kx {

void GeneratedEffectMotion::OnEnable() {
    elapsed_ = 0;
    Show(0);
}

void GeneratedEffectMotion::Update() {
    if (elapsed_ >= duration) {
        return;
    }
    elapsed_ += engine::Time::GetDeltaTime();
    // Clamped so that a long last frame ends on the target values: 0.55 s of 0.5 s gives 1, not
    // 1.1.
    Show(duration > 0 ? std::min(1.0f, elapsed_ / duration) : 1.0f);
}

void GeneratedEffectMotion::Show(float fraction) {
    const float scale = fromScale + (toScale - fromScale) * fraction;
    GetTransform().SetLocalScale({scale, scale, 1});
    if (engine::ui::UIWidget* shown = widget.Get()) {
        shown->SetAlpha(fromAlpha + (toAlpha - fromAlpha) * fraction);
    }
}

void GeneratedEffectMotion::RemapReferences(const engine::CloneMap& map) {
    widget = map.Remap(widget);
}

}  // namespace kx
