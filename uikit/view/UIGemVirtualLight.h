#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIWidget.h"

namespace kx {

// A virtual light on a block: tints the target widget by the direction the node faces, so rotating the
// node (by its own tween, say) sweeps the tint. Each axis of the forward direction maps -1..1 to 0..1.
class UIGemVirtualLight : public engine::Cloneable<UIGemVirtualLight> {
public:
    engine::Ref<engine::ui::UIWidget> m_TargetWidget;

    void Play() { playing_ = true; }
    // Leaves the widget opaque white.
    void Stop();
    void ResetTargetWidgetColor();
    bool IsPlaying() const { return playing_; }

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool playing_ = true;
};

}  // namespace kx
