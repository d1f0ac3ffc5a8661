#pragma once

#include "engine/Ref.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "uikit/tweens/Vec4.h"

namespace kx {

// Moves the clip offset of the panel on its node (x and y of the 4-vectors; not clamped, so an
// overshooting curve overshoots the offset).
class TweenClipPos : public engine::Cloneable<TweenClipPos, engine::ui::UITweener> {
public:
    Vec4 from;
    Vec4 to;

    Vec4 GetValue() const;
    void SetValue(Vec4 value);
    void SetStartToCurrentValue() { from = GetValue(); }
    void SetEndToCurrentValue() { to = GetValue(); }

    void Awake() override;

protected:
    void OnUpdate(float factor, bool isFinished) override { SetValue(from * (1 - factor) + to * factor); }

private:
    engine::ui::UIPanel* Panel() const;

    engine::Ref<engine::ui::UIPanel> panel_;
};

}  // namespace kx
