/*
 * Moves an effect in a straight line, shaped by its step's curves. StartMove sets up duration,
 * path, fixed scale and turn, then places the first frame through StepMove; OnUpdateEffect steps
 * again until the duration is over. Each position is worked out from the start and the full delta,
 * so no error builds up.
 */
#include "ingameui/popups/skilleffects/KXUIEffect_SkillMoveTarget.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "foundation/nodes/TransformUtil.h"
#include "ingameui/popups/skilleffects/SkillFlightTurn.h"

namespace kx {

KXUIEffect_SkillMoveTargetBase::KXUIEffect_SkillMoveTargetBase(const KXUIEffect_SkillMoveTargetBase& other)
    : Cloneable(other),
      m_AlphaWidget(other.m_AlphaWidget),
      m_RotationTransform(other.m_RotationTransform),
      m_ScaleTransform(other.m_ScaleTransform) {}

void KXUIEffect_SkillMoveTargetBase::StartMove(const KXSkillDirectSequenceInfoData& step, engine::Vec3 from,
                                               engine::Vec3 to, float scale, float duration) {
    // Comes first because it sets the duration that StepMove divides by.
    StartSkillEffect(step, duration);
    startPosition_ = from;
    moveDelta_ = to - from;
    // The fixed scale has its own node, as StepMove rewrites the effect's own scale from the
    // curve.
    if (engine::Node* scaled = m_ScaleTransform.Get()) {
        scaled->GetTransform().SetLocalScale({scale, scale, scale});
    }
    curves_.Load(step, from, to);
    if (curves_.lookAtForward) {
        FaceDirection(from, to);
    } else {
        // A fixed upward direction makes the starting turn independent of the flight's path.
        FaceDirection({0, 0, 0}, {0, 1, 0});
    }
    StepMove();
}

void KXUIEffect_SkillMoveTargetBase::FaceDirection(engine::Vec3 from, engine::Vec3 to) {
    engine::Node* turned = m_RotationTransform.Get();
    if (turned == nullptr) {
        return;
    }
    TransformUtil::ResetLocalRotation(&turned->GetTransform());
    turned->GetTransform().SetLocalEulerAngles({0, 0, SkillFlightTurn::Heading(from, to, true)});
}

void KXUIEffect_SkillMoveTargetBase::StepMove() {
    // Half a second into a flight of 2 gives 0.25, and late frames are held at 1. A zero duration
    // goes straight to 1, without a division.
    const float t = GetDuration() > 0 ? std::min(1.0f, GetElapsedTime() / GetDuration()) : 1.0f;
    if (engine::ui::UIWidget* widget = m_AlphaWidget.Get()) {
        widget->SetAlpha(curves_.alpha.Evaluate(t));
    }
    const engine::Vec3 p = startPosition_ + moveDelta_ * curves_.move.Evaluate(t);
    const float scale = curves_.scale.Evaluate(t);
    SetScale({scale, scale, scale});
    SetWorldPosition({p.x, p.y, 0});
    // World z of 0 can still leave a local z under a shifted parent, so that is cleared as well.
    const engine::Vec3 local = GetTransform().GetLocalPosition();
    GetTransform().SetLocalPosition({local.x, local.y, 0});
    curves_.Spin(m_RotationTransform.Get(), t);
}

void KXUIEffect_SkillMoveTargetBase::OnUpdateEffect() {
    // Stepping before the check lets the last update place the effect at t = 1 before it finishes.
    StepMove();
    if (IsDurationOver()) {
        Finish();
    }
}

void KXUIEffect_SkillMoveTargetBase::RemapReferences(const engine::CloneMap& map) {
    KXUIEffect_SkillEffectBase::RemapReferences(map);
    m_AlphaWidget = map.Remap(m_AlphaWidget);
    m_RotationTransform = map.Remap(m_RotationTransform);
    m_ScaleTransform = map.Remap(m_ScaleTransform);
}

}  // namespace kx
