#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "uikit/tweens/TweenClipPos.h"

namespace kx {

// Keeps one multi-round background lined up with the board: its panel's clip offset sits at the board's
// offset plus the given one, and slides with the board between rounds.
class KXUIIngameMultiBGPosAdjust final : public engine::Cloneable<KXUIIngameMultiBGPosAdjust> {
public:
    float m_OffsetY = 0;
    engine::Ref<TweenClipPos> m_twClipPos;
    engine::Ref<engine::Node> m_BoardOffsetTransform;
    engine::Ref<engine::Node> m_BoardOffsetTransform2;

    // The clip offset at once, with the tween stopped.
    void InitPosition(float offset);
    // Slides the clip offset there over the duration along the next-round curve.
    void StartMoveDirect(float offset, float duration);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    float BaseOffset() const;
};

}  // namespace kx
