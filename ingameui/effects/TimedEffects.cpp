/*
 * Ends simple effects by the clock: each OnUpdateEffect compares the elapsed time with a duration
 * field and calls Finish once it is used up. The destroy effect also plays a particle burst, from
 * StartAnimation or from PreProcess.
 */
#include "ingameui/effects/TimedEffects.h"

#include "engine/CloneMap.h"
#include "engine/ui/ParticleSystem.h"

namespace kx {

bool KXUIEffect_BlockDestroyed::StartAnimation(BlockType, float) {
    if (engine::ui::ParticleSystem* burst = m_ExplosionFX.Get()) {
        // Written before Play so that this burst already runs with it; PreProcess plays with the
        // duration the system has at that time.
        burst->duration = m_Duration;
    }
    PlayExplosion();
    return true;
}

void KXUIEffect_BlockDestroyed::PreProcess() {
    PlayExplosion();
}

void KXUIEffect_BlockDestroyed::PlayExplosion() {
    if (engine::ui::ParticleSystem* burst = m_ExplosionFX.Get()) {
        burst->Play();
    }
}

void KXUIEffect_BlockDestroyed::RemapReferences(const engine::CloneMap& map) {
    m_ExplosionFX = map.Remap(m_ExplosionFX);
    m_BubbleAnimator = map.Remap(m_BubbleAnimator);
}

void KXUIEffect_BlockDestroyed::OnUpdateEffect() {
    if (GetElapsedTime() > m_Duration) {
        Finish();
    }
}

void KXUIEffect_BlockMakeBuilding::OnUpdateEffect() {
    if (GetElapsedTime() > m_Duration) {
        Finish();
    }
}

void KXUIEffect_BlockMatchEffect::OnUpdateEffect() {
    if (GetElapsedTime() > m_DirectTime) {
        Finish();
    }
}

void KXUIEffect_TimedBase::OnUpdateEffect() {
    // Ends on reaching the duration, so 2.0 of 2.0 is enough; the updates that compare with > wait
    // for a later frame.
    if (GetElapsedTime() >= m_DurationTime) {
        Finish();
    }
}

void KXUIEffect_GameWinAnim::OnUpdateEffect() {
    if (GetElapsedTime() >= m_Duration) {
        Finish();
    }
}

void KXUIEffect_FieldMergeBuilding::OnUpdateEffect() {
    if (GetElapsedTime() > m_Duration) {
        Finish();
    }
}

}  // namespace kx
