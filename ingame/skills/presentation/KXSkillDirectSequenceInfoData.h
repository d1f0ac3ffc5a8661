#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/AnimationCurve.h"
#include "engine/ui/Color.h"
#include "ingame/skills/presentation/SkillDirectTypes.h"
#include "tables/settings/GamePropertyValues.h"

namespace kx {

// One action of a script step: its sound, where it starts and ends, and how its effect flies. Some values
// are authored for effects that do not read them yet and are only carried.
class KXSkillDirectSequenceInfoData {
public:
    SkillDirectActionType m_ActionType = SkillDirectActionType::Normal;
    // An IngameSoundType value; 0 plays nothing.
    std::int32_t m_SoundID = 0;
    float m_SoundDelayPlayTime = 0.0f;
    SkillDirectTargetType m_SrcTargetType = SkillDirectTargetType::Block01;
    SkillDirectTargetType m_DestTargetType = SkillDirectTargetType::Block01;
    SkillDirectEffectType m_EffectType = SkillDirectEffectType::None;
    VirtualPosEffectType m_VirtualPosEffectType = VirtualPosEffectType::None;
    std::int32_t m_Value01 = 0;
    std::int32_t m_Value02 = 0;
    float m_fValue1 = 1.0f;
    // Scale growth per count of the direct.
    float m_fValue2 = 1.0f;
    bool m_bValue1 = false;
    // A flight this long takes exactly the step's duration, plus the minimum time.
    float m_MoveStandardDistance = 1.5f;
    float m_MoveMinTime = 1.0f;
    bool m_LookAtForward = true;
    // Resource paths of the animated objects the skill effect shows.
    std::vector<std::string> m_SkillDirectObjectPrefabList;
    engine::ui::Color m_Color = engine::ui::Color::White();
    float m_Scale = 1.0f;
    SkillCurveDirectionType m_CurveDirectionType = SkillCurveDirectionType::Left;
    float m_CurveFactorMin = 0.4f;
    float m_CurveFactorMax = 0.6f;
    float m_BezierFactor1Min = 0.1f;
    float m_BezierFactor1Max = 0.3f;
    float m_BezierFactor2Min = 0.6f;
    float m_BezierFactor2Max = 0.8f;
    engine::ui::AnimationCurve m_MoveAnim = GamePropertyValues::LinearZeroToOne();
    engine::ui::AnimationCurve m_ScaleAnim = GamePropertyValues::LinearZeroToOne();
    engine::ui::AnimationCurve m_AlphaAnim = GamePropertyValues::LinearZeroToOne();
    // The total spin is 720 degrees times the value at time 1.
    engine::ui::AnimationCurve m_RotationAnimZ =
        engine::ui::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});

    bool IsMoving() const {
        return m_ActionType == SkillDirectActionType::MoveTarget ||
               m_ActionType == SkillDirectActionType::MoveTargetCurve;
    }
};

}  // namespace kx
