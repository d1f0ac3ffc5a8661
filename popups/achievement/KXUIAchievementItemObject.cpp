/*
 * Fills one achievement row from the game tables and the player's saved progress, and reports taps
 * on its button to a listener. The factories clone a registered template, Awake binds the button,
 * and the owner then sets the achievement id and calls UpdateUI with a step. UpdateUI stores that
 * step, so a later tap passes on the same pair of ids that the row was last updated with.
 */
#include "popups/achievement/KXUIAchievementItemObject.h"

#include <cmath>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/EventDelegate.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/LevelMarkText.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "tables/records/AchievementRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/RewardDropRecords.h"
#include "uikit/tutorial/KXTutorialFocusObject.h"

namespace kx {
namespace {

// Replaces the first occurrence only: "Collect {0}" with the value 500 gives "Collect 500". A text
// without the key comes back unchanged.
std::string ReplaceArgument(std::string format, const std::string& key, const std::string& value) {
    const size_t at = format.find(key);
    return at == std::string::npos ? format : format.replace(at, key.size(), value);
}

void SetIcon(engine::ui::UISprite* sprite, const std::string& atlas, const std::string& name) {
    if (sprite == nullptr) {
        return;
    }
    // An empty atlas name clears the atlas, so no picture of an earlier atlas is kept. The size is
    // adjusted last, once atlas and sprite name are both in place.
    sprite->atlas = atlas.empty() ? nullptr : ResourceCache::Load<engine::ui::UIAtlas>(atlas);
    sprite->spriteName = name;
    sprite->MakePixelPerfect();
}

void SetGroup(const engine::Ref<engine::Node>& group, bool active) {
    if (engine::Node* node = group.Get()) {
        node->SetActive(active);
    }
}

}  // namespace

// Returns null when no template is registered under the path, so callers must check the result.
KXUIAchievementItemObject* KXUIAchievementItemObject::CreateFrom(const char* path, engine::Node* parent) {
    const engine::Node* prototype = engine::TemplateRegistry::Get(path);
    return prototype == nullptr
               ? nullptr
               : engine::Node::Instantiate(*prototype, parent)->GetComponent<KXUIAchievementItemObject>();
}

KXUIAchievementItemObject* KXUIAchievementItemObject::Create(engine::Node* parent) {
    return CreateFrom(kTemplatePath, parent);
}

KXUIAchievementItemObject* KXUIAchievementItemObject::CreateBuildingHighLevel(engine::Node* parent) {
    return CreateFrom(kBuildingHighLevelPath, parent);
}

void KXUIAchievementItemObject::Awake() {
    if (UIButton* button = m_Button.Get()) {
        engine::ui::EventDelegate::Add(button->onClick, "OnClickEnter", [this] { OnClickEnter(); });
    }
}

void KXUIAchievementItemObject::UpdateUI(uint32_t stepId) {
    // Stored before the lookups, so it changes even when the step is unknown and the rest of the
    // row stays as it was.
    stepId_ = stepId;
    const auto* achievements = SingletonHelper<KXAchievementCategory>::Instance();
    const KXAchievementData* achievement =
        achievements == nullptr ? nullptr : achievements->GetByID(achievementId_);
    // Both lookups have to succeed: an unknown achievement or a step that is not part of it ends
    // the update here.
    const KXAchievementItemData* step =
        achievement == nullptr ? nullptr : achievement->GetAchievementItemDataByID(stepId);
    if (step == nullptr) {
        return;
    }
    const int64_t goal = step->GoalValue01;
    if (auto* label = m_DisplayLabel.Get()) {
        // The goal takes the place of "{0}" in the table's description.
        label->SetText(ReplaceArgument(achievement->Description, "{0}", std::to_string(goal)));
    }
    const bool highLevel = achievement->AchievementType == AchievementType::BuildingHighLevel;
    // For building achievements the goal is a building level, and the grade derived from it picks
    // the icon, the level mark and the bonus. Other types compute it but do not use it.
    const BuildingGradeType grade = GameDataQuery::LevelToBuildingGrade(goal);
    // The level label is reached only when the row has a building icon; the high-level template
    // sets both, the ordinary one neither.
    if (highLevel && m_BuildingIcon.Get() != nullptr) {
        if (const KXItemData_Building* building = GameDataQuery::GetBuildingItemByGrade(grade)) {
            SetIcon(m_BuildingIcon.Get(), building->IconAtlas, building->IconSprite);
        }
        if (auto* level = m_HighBuildingLevelLabel.Get()) {
            level->SetText(LevelMarkText::Of(static_cast<int>(GameDataQuery::GradeToVezidErereBlock(grade))));
        }
    }
    // All three groups are switched off first, so the one chosen below is the only one showing,
    // whatever the row showed before.
    SetActiveCompleteGroup(false);
    SetActiveGetRewardGroup(false);
    SetActiveProgressingGroup(false);
    // The state is asked for by achievement, not by step, so it describes the saved progress even
    // if stepId were some other step.
    switch (LocalUserDataRules::GetAchievementState(achievementId_)) {
        case AchievementState::AllComplete:
            SetActiveCompleteGroup(true);
            break;
        case AchievementState::Goal:
            SetActiveGetRewardGroup(true);
            break;
        case AchievementState::During:
            SetActiveProgressingGroup(true);
            break;
    }
    const int64_t progress = LocalUserDataRules::GetAchievementProgress(achievementId_);
    if (auto* count = m_CountLabel.Get()) {
        count->SetText(std::to_string(progress) + " / " + std::to_string(goal));
    }
    if (auto* bar = m_ProgressSlider.Get()) {
        // A goal of 0 counts as reached and gives a full bar instead of dividing by zero. The
        // division is done in double, since integers would give 0 until the goal is met: 30 of 120
        // fills 0.25.
        bar->SetValue(
            goal == 0 ? 1.0f : static_cast<float>(static_cast<double>(progress) / static_cast<double>(goal)));
    }
    if (highLevel) {
        if (auto* reward = m_RewardCountLabel.Get()) {
            reward->GetNode().SetActive(true);
            // The ratio is a multiplier, so only the part above 1 is shown: 1.25 gives 25.
            // Rounding matters because 1.15 comes out just below 15 in floating point and a plain
            // cast would show 14.
            const double bonus = (GameDataQuery::GetClearRewardRatio(grade) - 1.0) * 100.0;
            reward->SetText(UIDisplayUtil::FormatPercentPlus(static_cast<int64_t>(std::lround(bonus))));
        }
        // These rows show the bonus in place of an item, so the step's RewardID is not looked up.
        return;
    }
    ShowReward(step->RewardID);
}

void KXUIAchievementItemObject::ShowReward(uint32_t rewardId) {
    const auto* drops = SingletonHelper<KXRewardDropCategory>::Instance();
    // Only assigned drops can be shown; for another kind or an unknown id the cast yields null,
    // and the icon and count stay as they are.
    const auto* drop =
        drops == nullptr ? nullptr : dynamic_cast<const KXRewardDropAssign*>(drops->GetByID(rewardId));
    const auto* items = SingletonHelper<KXItemCategory>::Instance();
    if (drop == nullptr || items == nullptr) {
        return;
    }
    // Each usable group writes to the same icon and label, so with several groups the last one
    // stays visible. Groups that are empty or name an unknown item are passed over.
    for (const auto& group : drop->Datas) {
        if (group->Datas.empty()) {
            continue;
        }
        // The first entry stands for its whole group.
        const auto& entry = *group->Datas[0];
        const KXItemData* item = items->GetItemByUID(entry.ItemRefUID);
        if (item == nullptr) {
            continue;
        }
        SetIcon(m_RewardIconSprite.Get(), item->IconAtlas, item->IconSprite);
        if (auto* count = m_RewardCountLabel.Get()) {
            // The count is hidden for Consume items, though its text is still set. Setting it
            // active each time brings it back when the next step rewards another type.
            count->GetNode().SetActive(item->itemType != ItemType::Consume);
            count->SetText(UIDisplayUtil::FormatBigNumber(entry.MaxCount));
        }
    }
}

void KXUIAchievementItemObject::OnClickEnter() {
    // Empty until a listener is set and again after OnDestroy; a tap then does nothing.
    if (m_fnClick) {
        m_fnClick(*this, achievementId_, stepId_);
    }
}

void KXUIAchievementItemObject::AddTutorialFocusComponent(const std::string& name) {
    engine::Node* node = m_TutorialFocusObject.Get();
    // Added at most once: a second call keeps the first name.
    if (node != nullptr && node->GetComponent<KXTutorialFocusObject>() == nullptr) {
        node->AddComponent<KXTutorialFocusObject>()->m_FocusObjectName = name;
    }
}

void KXUIAchievementItemObject::SetActiveCompleteGroup(bool active) {
    SetGroup(m_CompleteGroup, active);
}

void KXUIAchievementItemObject::SetActiveGetRewardGroup(bool active) {
    SetGroup(m_GetRewardGroup, active);
}

void KXUIAchievementItemObject::SetActiveProgressingGroup(bool active) {
    SetGroup(m_ProgressingGroup, active);
}

// A row is cloned from a template, so each reference has to be moved to the clone's own parts. A
// new Ref member must be added here too, or the clone would keep the template's.
void KXUIAchievementItemObject::RemapReferences(const engine::CloneMap& map) {
    m_RewardIconSprite = map.Remap(m_RewardIconSprite);
    m_RewardCountLabel = map.Remap(m_RewardCountLabel);
    m_DisplayLabel = map.Remap(m_DisplayLabel);
    m_CountLabel = map.Remap(m_CountLabel);
    m_ProgressSlider = map.Remap(m_ProgressSlider);
    m_ProgressingGroup = map.Remap(m_ProgressingGroup);
    m_CompleteGroup = map.Remap(m_CompleteGroup);
    m_GetRewardGroup = map.Remap(m_GetRewardGroup);
    m_BuildingIcon = map.Remap(m_BuildingIcon);
    m_TutorialFocusObject = map.Remap(m_TutorialFocusObject);
    m_HighBuildingLevelLabel = map.Remap(m_HighBuildingLevelLabel);
    m_Button = map.Remap(m_Button);
}

}  // namespace kx
