/*
 * Computes the vertical clip offset of a background from a fixed offset, up to two board nodes and
 * the caller's offset, then either sets it at once or tweens to it. Both paths change only y and
 * do nothing without a tween.
 */
#include "ingameui/parts/KXUIIngameMultiBGPosAdjust.h"

#include "boardview/tuning/BoardViewTuning.h"
#include "engine/CloneMap.h"
#include "engine/Node.h"

namespace kx {

// Missing nodes add nothing. With m_OffsetY 10 and nodes at local y 100 and -20, the base is 90.
float KXUIIngameMultiBGPosAdjust::BaseOffset() const {
    float base = m_OffsetY;
    for (const engine::Node* node : {m_BoardOffsetTransform.Get(), m_BoardOffsetTransform2.Get()}) {
        if (node != nullptr) {
            base += node->GetTransform().GetLocalPosition().y;
        }
    }
    return base;
}

void KXUIIngameMultiBGPosAdjust::InitPosition(float offset) {
    TweenClipPos* tween = m_twClipPos.Get();
    if (tween == nullptr) {
        return;
    }
    // Stopped before the value is written, since a tween still running would overwrite it on its
    // next update.
    tween->SetEnabled(false);
    const Vec4 current = tween->GetValue();
    tween->SetValue({current.x, BaseOffset() + offset, current.z, current.w});
}

void KXUIIngameMultiBGPosAdjust::StartMoveDirect(float offset, float duration) {
    TweenClipPos* tween = m_twClipPos.Get();
    if (tween == nullptr) {
        return;
    }
    tween->SetEnabled(true);
    // Starting from the present value avoids a jump. The end is computed once here, so board nodes
    // that move during the slide do not shift it.
    tween->from = tween->GetValue();
    tween->to = {tween->from.x, BaseOffset() + offset, tween->from.z, tween->from.w};
    tween->animationCurve = BoardViewTuning().m_NextRoundCurve;
    tween->duration = duration;
    tween->PlayForward();
    tween->ResetToBeginning();
}

void KXUIIngameMultiBGPosAdjust::RemapReferences(const engine::CloneMap& map) {
    m_twClipPos = map.Remap(m_twClipPos);
    m_BoardOffsetTransform = map.Remap(m_BoardOffsetTransform);
    m_BoardOffsetTransform2 = map.Remap(m_BoardOffsetTransform2);
}

}  // namespace kx
