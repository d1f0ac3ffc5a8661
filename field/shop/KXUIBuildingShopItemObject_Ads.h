/*
 * Declares the ads slot of the building shop, a component that polls its cooldown while enabled
 * and lends its pictures to a spin driven from outside. The spin methods hold no timing; the
 * caller sets the pace and restores the normal state afterwards.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {
class Node;
}
namespace engine::ui {
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace kx {

// The ads slot of the building shop: the cooldown left, then a watch-an-ad sign, then (after the
// spin) the building the server chose, waiting to be taken.
class KXUIBuildingShopItemObject_Ads : public engine::Cloneable<KXUIBuildingShopItemObject_Ads>,
                                       public engine::ui::UIEventHandler {
public:
    // The countdown is polled ten times a second, so the shown time trails the user data by about
    // a tenth of a second.
    static constexpr float kRefreshSeconds = 0.1f;
    // Also the largest number of candidates a spin can name pictures for.
    static constexpr size_t kSpinPictureCount = 11;

    engine::Node* m_AdsGroup = nullptr;
    engine::ui::UILabel* m_RewardAdsTimeLabel = nullptr;
    engine::ui::UISprite* m_RewardAdsSprite = nullptr;
    engine::Node* m_BuildingGroup = nullptr;
    engine::ui::UISprite* m_BuildingIconSprite = nullptr;
    engine::Node* m_AnimationGroup = nullptr;
    std::vector<engine::ui::UISprite*> m_AnimationRewardIconSpriteList;
    // Sprites tinted grey while the ad is on cooldown and white once it is ready.
    std::vector<engine::ui::UISprite*> m_GraySpriteList;

    static KXUIBuildingShopItemObject_Ads* Build(engine::Node& parent);

    void UpdateUIState();
    void UpdateTime();
    void OnClickEnter();
    void SetEventListener(std::function<void()> watch, std::function<void()> take);
    engine::Vec3 GetDirectWorldPos() const;

    // The spin's steps.
    void SettingBuildingIDLIst(uint32_t rewardDropId);
    void SortBuildingShopAnimSpriteList(uint32_t wonBuildingId);
    void ReadyForAnimation();
    void SetActiveSprite(size_t index);
    const std::vector<uint32_t>& GetCandidates() const { return candidates_; }
    bool IsGrey() const { return grey_; }

    void OnClick() override { OnClickEnter(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Repeat();
    static bool IsBuildingWaiting();

    std::function<void()> watchListener_;
    std::function<void()> takeListener_;
    // Item ids for the spin, refilled each time; after sorting, a winner found among them stands
    // first.
    std::vector<uint32_t> candidates_;
    // Kept so that OnDisable can stop the polling routine.
    engine::RoutineHandle repeat_;
    bool grey_ = false;
};

}  // namespace kx
