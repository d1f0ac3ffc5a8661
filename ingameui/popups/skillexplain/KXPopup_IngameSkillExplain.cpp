/*
 * Shows one skill's icon and texts beside a running demonstration. Initialization builds the demo
 * runner, sound node and effect manager once and wires them to the board system. Each show looks
 * the skill up by the uid in the popup data and starts its demo, which Update ticks while the
 * board area is visible. Hiding clears blocks and effects but keeps that machinery until release.
 */
#include "ingameui/popups/skillexplain/KXPopup_IngameSkillExplain.h"

#include <string>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/effects/IngameEffectManager.h"
#include "ingameui/effects/KXUIEffect.h"
#include "ingameui/popups/skillselect/KXUIRankSelectSkillObject.h"
#include "ingameui/popups/skillselect/SkillIconArt.h"
#include "ingameui/sound/KXIngameSoundSystem.h"
#include "popups/core/framework/PopupButtonBinding.h"
#include "tables/records/SkillRecords.h"

namespace kx {

// Defined here because the header only forward-declares IngameEffectManager, and destroying the
// unique_ptr that holds it needs the complete type.
KXPopup_IngameSkillExplain::KXPopup_IngameSkillExplain() = default;

KXPopup_IngameSkillExplain::~KXPopup_IngameSkillExplain() = default;

// Copies the template settings only. The runner, effects, sound node, icons and data start empty,
// so each clone builds its own in OnInitialize.
KXPopup_IngameSkillExplain::KXPopup_IngameSkillExplain(const KXPopup_IngameSkillExplain& other)
    : Cloneable(other),
      m_SkillSprite(other.m_SkillSprite),
      m_SkillNameLabel(other.m_SkillNameLabel),
      m_SkillExplainLabel(other.m_SkillExplainLabel),
      m_uiSkillExplainSystem(other.m_uiSkillExplainSystem),
      m_SkillIconGrid(other.m_SkillIconGrid),
      m_SkillRewardBoostGroup(other.m_SkillRewardBoostGroup),
      m_CloseButton(other.m_CloseButton) {}

KXIngameSoundSystem* KXPopup_IngameSkillExplain::SoundSystem() const {
    // The reference is empty before OnInitialize and after OnRelease, and callers get null then.
    engine::Node* node = soundNode_.Get();
    return node != nullptr ? node->GetComponent<KXIngameSoundSystem>() : nullptr;
}

bool KXPopup_IngameSkillExplain::OnInitialize() {
    BindPopupButton(m_CloseButton, "OnClickClose", [this] { Close(false); });
    runner_ = std::make_unique<SkillDemoRunner>();
    engine::Node* soundNode = engine::Node::Create(kSoundNodeName);
    auto* sound = soundNode->AddComponent<KXIngameSoundSystem>();
    sound->Initialize();
    // A scene load does not remove this node, so OnRelease has to destroy it explicitly.
    soundNode->SetSurviveSceneLoad(true);
    soundNode_ = soundNode;
    if (KXUISkillExplainSystem* system = m_uiSkillExplainSystem.Get()) {
        effects_ = std::make_unique<IngameEffectManager>();
        engine::Node* effectParent = system->GetUEffectParent();
        effects_->Init(sound, effectParent, effectParent, system);
        effects_->SetSortingOrderBase(kEffectSortingOrderBase);
        // Must happen before a render manager is made: CreateRenderManager copies both pointers
        // once and does not read them again for an existing manager.
        system->SetFeedback(sound, effects_.get());
        system->Initialize();
        runner_->Init(system);
    }
    CreateSkillIcons();
    return true;
}

void KXPopup_IngameSkillExplain::CreateSkillIcons() {
    const KXSkillCategory* skills = SingletonHelper<KXSkillCategory>::Instance();
    if (skills == nullptr) {
        return;
    }
    engine::Node* grid = m_SkillIconGrid.Get();
    for (const auto& [uid, row] : skills->Datas) {
        // Null rows and icons that cannot be created are skipped. Names are numbered by the icons
        // kept so far, so the numbering has no gaps.
        KXUIRankSelectSkillObject* icon = row != nullptr ? KXUIRankSelectSkillObject::Create() : nullptr;
        if (icon == nullptr) {
            continue;
        }
        icon->Set(*row, nullptr);
        icon->GetNode().SetName(kItemNamePrefix + std::to_string(skillIcons_.size()));
        // Without a grid the icons hang directly under the popup.
        icon->SetParent(grid != nullptr ? &grid->GetTransform() : &GetTransform());
        icon->SetActive(true);
        icon->SetCheckSprite(false);
        icon->SetActiveExplainGroup(false);
        skillIcons_.emplace_back(icon);
    }
}

bool KXPopup_IngameSkillExplain::CanAcceptData(const PopupData* data) {
    // The cast of a null pointer is null, so missing data is refused just like data of another
    // type.
    return dynamic_cast<const SkillExplainData*>(data) != nullptr;
}

bool KXPopup_IngameSkillExplain::OnShow(PopupData&) {
    // Takes shared ownership instead of using the reference passed in, which keeps the data alive
    // until OnHide lets it go.
    data_ = std::dynamic_pointer_cast<SkillExplainData>(GetPopupData());
    const KXSkillCategory* skills = SingletonHelper<KXSkillCategory>::Instance();
    const KXSkillData* skill = skills != nullptr && data_ ? skills->GetDataByUID(data_->skillUid) : nullptr;
    // The buttons that open this popup pass ids of the skill table; an unknown id shows an empty window
    // rather than failing.
    SkillIconArt::Apply(m_SkillSprite.Get(), skill != nullptr ? skill->IconAtlas : "",
                        skill != nullptr ? skill->IconSprite : "");
    if (engine::ui::UILabel* name = m_SkillNameLabel.Get()) {
        name->SetText(skill != nullptr ? skill->Name : "");
    }
    if (engine::ui::UILabel* explain = m_SkillExplainLabel.Get()) {
        explain->SetText(skill != nullptr ? skill->Description : "");
    }
    if (KXUISkillExplainSystem* system = m_uiSkillExplainSystem.Get()) {
        // Update ticks the demo only while this node is active in the hierarchy, so without this
        // call a demo could be loaded and then stand still.
        system->SetActive(true);
    }
    if (engine::Node* boost = m_SkillRewardBoostGroup.Get()) {
        boost->SetActive(false);
    }
    if (engine::Node* grid = m_SkillIconGrid.Get()) {
        // Hides the icons made in OnInitialize together, as they are children of this grid.
        grid->SetActive(false);
    }
    if (runner_ && skill != nullptr) {
        runner_->LoadDemo(skill->UID, skill->ExplainStageMapUID);
        runner_->StartDemo();
    }
    return true;
}

void KXPopup_IngameSkillExplain::Update() {
    const KXUISkillExplainSystem* system = m_uiSkillExplainSystem.Get();
    if (runner_ && system != nullptr && system->GetNode().IsActiveInHierarchy()) {
        runner_->Tick();
    }
}

// Empties the board but keeps the runner, effect manager and sound node, so the next OnShow can
// load a demo without initializing again.
void KXPopup_IngameSkillExplain::OnHide() {
    if (runner_) {
        runner_->ClearBlocks();
    }
    DeactivateDemoEffects();
    data_.reset();
}

void KXPopup_IngameSkillExplain::DeactivateDemoEffects() {
    const KXUISkillExplainSystem* system = m_uiSkillExplainSystem.Get();
    engine::Node* parent = system != nullptr ? system->GetUEffectParent() : nullptr;
    if (parent == nullptr) {
        return;
    }
    // Collected first: going back to its pool moves an effect away from this parent.
    std::vector<engine::Ref<KXUIEffect>> active;
    for (std::size_t i = 0; i < parent->GetChildCount(); ++i) {
        KXUIEffect* effect = parent->GetChild(i)->GetComponent<KXUIEffect>();
        // Tests the effect's own flag rather than the hierarchy, so a running effect is still
        // found when a node above it is already switched off.
        if (effect != nullptr && effect->GetNode().IsActiveSelf()) {
            active.emplace_back(effect);
        }
    }
    for (const auto& ref : active) {
        // The reference is resolved again here, so an effect destroyed since it was collected is
        // skipped.
        if (KXUIEffect* effect = ref.Get()) {
            effect->SetActive(false);
        }
    }
}

void KXPopup_IngameSkillExplain::OnRelease() {
    // The sound system is a component of the sound node, so it is released while that node still
    // exists.
    if (KXIngameSoundSystem* sound = SoundSystem()) {
        sound->Release();
    }
    NodeUtil::Destroy(soundNode_.Get());
    // From here on SoundSystem() returns null.
    soundNode_ = nullptr;
    if (runner_) {
        runner_->Release();
        runner_.reset();
    }
    if (effects_) {
        effects_->Release();
        effects_.reset();
    }
    if (KXUISkillExplainSystem* system = m_uiSkillExplainSystem.Get()) {
        system->Release();
    }
}

// Remaps the copied template settings. The sound node and the icon list need no entry, because a
// clone starts without them.
void KXPopup_IngameSkillExplain::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_SkillSprite = map.Remap(m_SkillSprite);
    m_SkillNameLabel = map.Remap(m_SkillNameLabel);
    m_SkillExplainLabel = map.Remap(m_SkillExplainLabel);
    m_uiSkillExplainSystem = map.Remap(m_uiSkillExplainSystem);
    m_SkillIconGrid = map.Remap(m_SkillIconGrid);
    m_SkillRewardBoostGroup = map.Remap(m_SkillRewardBoostGroup);
    m_CloseButton = map.Remap(m_CloseButton);
}

}  // namespace kx
