#include "ingame/skills/presentation/SkillPropertyDataTemplate.h"

#include <memory>

#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "foundation/sound/IngameSoundType.h"
#include "ingame/skills/presentation/KXSkillPropertyData.h"

namespace kx {
namespace {

KXSkillDirectSequenceData InPlaceStep(float duration, SkillDirectEffectType effect, IngameSoundType sound) {
    KXSkillDirectSequenceData step;
    step.m_Duration = duration;
    step.m_SequenceInfoData.m_EffectType = effect;
    step.m_SequenceInfoData.m_SoundID = static_cast<std::int32_t>(sound);
    return step;
}

// From the used icon to the first block.
KXSkillDirectSequenceData FlightStep(SkillDirectActionType action, float duration, float minTime) {
    KXSkillDirectSequenceData step;
    step.m_Duration = duration;
    KXSkillDirectSequenceInfoData& info = step.m_SequenceInfoData;
    info.m_ActionType = action;
    info.m_SoundID = static_cast<std::int32_t>(IngameSoundType::Common_UseSkill);
    info.m_SrcTargetType = SkillDirectTargetType::SkillIconCenter;
    info.m_DestTargetType = SkillDirectTargetType::Block01;
    info.m_MoveMinTime = minTime;
    // The mark reads over the board for the whole flight: it is seen at full size and strength soon
    // after it leaves the icon, rather than growing and fading in all the way.
    info.m_AlphaAnim = engine::ui::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.15f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    info.m_ScaleAnim = engine::ui::AnimationCurve(
        {{0.0f, 0.6f, 0.0f, 0.0f}, {0.15f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    return step;
}

std::unique_ptr<KXSkillDirectData> Script(SkillDirectType type, float endDelay,
                                          std::initializer_list<KXSkillDirectSequenceData> steps) {
    auto script = std::make_unique<KXSkillDirectData>();
    script->m_SkillDirectType = type;
    script->m_EndDelayTime = endDelay;
    script->m_SequenceDataList.assign(steps);
    return script;
}

}  // namespace

void SkillPropertyDataTemplate::Register() {
    engine::TemplateRegistry::Register(KXSkillPropertyData::TemplatePath, &SkillPropertyDataTemplate::Build);
}

void SkillPropertyDataTemplate::Build(engine::Node& root) {
    auto* record = root.AddComponent<KXSkillPropertyData>();
    // The hammer swings on the block, then the block goes up in smoke.
    record->AddSkillDirectData(
        Script(SkillDirectType::BlockDestroyOnceHammer1, 0.1f,
               {InPlaceStep(0.4f, SkillDirectEffectType::None, IngameSoundType::Common_UseSkill),
                InPlaceStep(0.2f, SkillDirectEffectType::Smoke, IngameSoundType::Block_Destroy)}));
    // A curved rainbow flight from the icon, then the block settles into its new kind.
    record->AddSkillDirectData(Script(
        SkillDirectType::BlockChangeRainbow, 0.1f,
        {FlightStep(SkillDirectActionType::MoveTargetCurve, 0.5f, 0.2f),
         InPlaceStep(0.3f, SkillDirectEffectType::ChangeComplete, IngameSoundType::Common_MergeSuccess)}));
    // A straight flight from the icon, then the new chip appears.
    record->AddSkillDirectData(Script(
        SkillDirectType::BlockChangeRedBlock, 0.1f,
        {FlightStep(SkillDirectActionType::MoveTarget, 0.4f, 0.2f),
         InPlaceStep(0.3f, SkillDirectEffectType::ChangeComplete, IngameSoundType::Block_MakeSpecialBlock)}));
}

}  // namespace kx
