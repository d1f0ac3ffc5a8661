/*
 * Declares a row component that works on parts wired up by a template and holds little state of
 * its own: the achievement id, the step last shown and the listener. SetAchievementID must come
 * before UpdateUI, which looks the step up within that achievement.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// One achievement: the step under way with its goal, progress and reward, in progress, ready to claim
// or all done.
class KXUIAchievementItemObject : public engine::Cloneable<KXUIAchievementItemObject> {
public:
    using ClickCallback =
        std::function<void(KXUIAchievementItemObject&, uint32_t achievementId, uint32_t stepId)>;
    // Both paths are registry keys: the builders register under them and the factories look them
    // up, so the two sides must use the same constants.
    static constexpr const char* kTemplatePath = "Prefab/UI/Popup/Achievement/UIAchievementItemObject";
    static constexpr const char* kBuildingHighLevelPath =
        "Prefab/UI/Popup/Achievement/UIAchievementItemObject_BuildingHighLevel";

    // Template settings.
    engine::Ref<engine::ui::UISprite> m_RewardIconSprite;
    // Shows the item count, or the bonus percentage in a building high-level row.
    engine::Ref<engine::ui::UILabel> m_RewardCountLabel;
    engine::Ref<engine::ui::UILabel> m_DisplayLabel;
    engine::Ref<engine::ui::UILabel> m_CountLabel;
    engine::Ref<engine::ui::UIProgressBar> m_ProgressSlider;
    engine::Ref<engine::Node> m_ProgressingGroup;
    engine::Ref<engine::Node> m_CompleteGroup;
    engine::Ref<engine::Node> m_GetRewardGroup;
    // Set by the high-level template only, like m_HighBuildingLevelLabel; code using either must
    // allow for null.
    engine::Ref<engine::ui::UISprite> m_BuildingIcon;
    // The templates point this at the claim button's node, which receives the tutorial focus
    // component.
    engine::Ref<engine::Node> m_TutorialFocusObject;
    engine::Ref<engine::ui::UILabel> m_HighBuildingLevelLabel;
    engine::Ref<UIButton> m_Button;

    static KXUIAchievementItemObject* Create(engine::Node* parent);
    static KXUIAchievementItemObject* CreateBuildingHighLevel(engine::Node* parent);

    void UpdateUI(uint32_t stepId);
    void OnClickEnter();
    void AddTutorialFocusComponent(const std::string& name);
    void SetAchievementID(uint32_t id) { achievementId_ = id; }
    uint32_t AchievementUID() const { return achievementId_; }
    // 0 until the first UpdateUI.
    uint32_t StepUID() const { return stepId_; }
    // Holds one listener; a new one replaces the old.
    void SetEventListener(ClickCallback callback) { m_fnClick = std::move(callback); }
    void SetActiveCompleteGroup(bool active);
    void SetActiveGetRewardGroup(bool active);
    void SetActiveProgressingGroup(bool active);

    void Awake() override;
    // Drops the listener, which may capture its owner, so that a destroyed row can no longer call
    // it.
    void OnDestroy() override { m_fnClick = nullptr; }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    static KXUIAchievementItemObject* CreateFrom(const char* path, engine::Node* parent);
    void ShowReward(uint32_t rewardId);

    uint32_t achievementId_ = 0;
    uint32_t stepId_ = 0;
    ClickCallback m_fnClick;
};

}  // namespace kx
