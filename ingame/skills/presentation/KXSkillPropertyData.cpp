/*
 * Keeps the presentation scripts and answers which one a skill effect plays and how long it lasts.
 * A lookup turns the effect type into a direct type, then searches the list for it. Awake
 * publishes the component in a shared slot if that is empty, and OnDestroy or the destructor takes
 * it out again. The component owns the scripts, so pointers it returns are valid only while it and
 * its list entry live.
 */
#include "ingame/skills/presentation/KXSkillPropertyData.h"

#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {

// The list holds unique_ptr entries, which cannot be copied, so each script is duplicated. The
// copy is not published here; that waits for its Awake.
KXSkillPropertyData::KXSkillPropertyData(const KXSkillPropertyData& other)
    : Cloneable(other),
      ISkillDirectDataSource(other),
      m_SkillDirectDelayTime(other.m_SkillDirectDelayTime),
      m_SkillAutoMatchingMoveTime(other.m_SkillAutoMatchingMoveTime),
      m_SkillRotationStartRotationFactor(other.m_SkillRotationStartRotationFactor),
      m_SkillDirectDataList(CopyScripts(other.m_SkillDirectDataList)) {}

// A component that never came alive gets no OnDestroy; the published slot must not outlive it either way.
KXSkillPropertyData::~KXSkillPropertyData() {
    Unpublish();
}

engine::Node* KXSkillPropertyData::Create() {
    return NodeUtil::Instantiate(ResourceLoader::Load<engine::Node>(TemplatePath));
}

SkillDirectType KXSkillPropertyData::ConvertSkillToDirectType(SkillEffectType skillEffectType,
                                                              std::int32_t /*directType*/) {
    switch (skillEffectType) {
        case SkillEffectType::BlockDestroyOnce:
        // Both destroy effects share the hammer script.
        case SkillEffectType::BlockDestroy1And2Building:
            return SkillDirectType::BlockDestroyOnceHammer1;
        case SkillEffectType::BlockChangeSkyToChip02:
            return SkillDirectType::BlockChangeRedBlock;
        case SkillEffectType::BlockChangeRedToChip01:
        case SkillEffectType::BlockChangeChip02ToChip04:
        case SkillEffectType::BlockExchange:
        case SkillEffectType::BlockChangeUpgradeOnce:
        case SkillEffectType::BlockChangeUpgradeRandom:
            return SkillDirectType::BlockChangeRainbow;
        default:
            // Effects without a case end up here; unless a script of type None is listed, their
            // lookup yields null and a time of 0.
            return SkillDirectType::None;
    }
}

const KXSkillDirectData* KXSkillPropertyData::GetSkillDirectData(SkillDirectType skillDirectType) const {
    for (const auto& script : m_SkillDirectDataList) {
        if (script != nullptr && script->m_SkillDirectType == skillDirectType) {
            return script.get();
        }
    }
    return nullptr;
}

const KXSkillDirectData* KXSkillPropertyData::GetSkillDirectData(SkillEffectType skillEffectType,
                                                                 std::int32_t directType) const {
    return GetSkillDirectData(ConvertSkillToDirectType(skillEffectType, directType));
}

bool KXSkillPropertyData::AddSkillDirectData(std::unique_ptr<KXSkillDirectData> script) {
    // Refusing a second script of a type keeps the first-match search unambiguous. The script was
    // taken by value, so a refused one is destroyed.
    if (script == nullptr || GetSkillDirectData(script->m_SkillDirectType) != nullptr) {
        return false;
    }
    m_SkillDirectDataList.push_back(std::move(script));
    return true;
}

void KXSkillPropertyData::CopyFrom(const KXSkillPropertyData& other) {
    // Copying from itself would replace every script with a duplicate and leave pointers handed
    // out earlier dangling.
    if (&other == this) {
        return;
    }
    m_SkillDirectDelayTime = other.m_SkillDirectDelayTime;
    m_SkillAutoMatchingMoveTime = other.m_SkillAutoMatchingMoveTime;
    m_SkillRotationStartRotationFactor = other.m_SkillRotationStartRotationFactor;
    m_SkillDirectDataList = CopyScripts(other.m_SkillDirectDataList);
}

SkillDirectLookup KXSkillPropertyData::LookUpSkillDirect(SkillEffectType effectType,
                                                         std::int32_t directType) const {
    const KXSkillDirectData* script = GetSkillDirectData(effectType, directType);
    // For BlockDestroyOnce this is the hammer script with 0.4 + 0.2 + 0.1 = 0.7.
    return {script, script != nullptr ? script->GetTotalTime() : 0.0f};
}

void KXSkillPropertyData::Awake() {
    // A later copy leaves the slot alone and does not take over when the first one goes, since the
    // slot is tried only here.
    if (SingletonHelper<ISkillDirectDataSource>::Instance() == nullptr) {
        SingletonHelper<ISkillDirectDataSource>::SetInstance(this);
    }
}

void KXSkillPropertyData::OnDestroy() {
    Unpublish();
}

KXSkillPropertyData::SkillDirectDataList KXSkillPropertyData::CopyScripts(
    const SkillDirectDataList& scripts) {
    SkillDirectDataList copies;
    copies.reserve(scripts.size());
    for (const auto& script : scripts) {
        if (script != nullptr) {
            copies.push_back(std::make_unique<KXSkillDirectData>(*script));
        }
    }
    return copies;
}

void KXSkillPropertyData::Unpublish() {
    // The identity test lets unpublished copies be destroyed without emptying the slot of the live
    // one, and makes the second call, from the destructor after OnDestroy, harmless.
    if (SingletonHelper<ISkillDirectDataSource>::Instance() == this) {
        SingletonHelper<ISkillDirectDataSource>::ClearInstance();
    }
}

}  // namespace kx
