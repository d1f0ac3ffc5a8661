#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/AnimationCurve.h"

namespace engine {
class Node;
}
namespace engine::ui {
class UIGrid;
}

namespace kx {

class KXUIBuildingShopItemObject;
class KXUIBuildingShopItemObject_Ads;

// The building shop strip of the field: the usable items of the building shop and the ads slot. It only
// presents and forwards; purchases, ads and taking the ads building are the field screen's handlers.
class KXUIBuildingShopItemList : public engine::Cloneable<KXUIBuildingShopItemList> {
public:
    using BuyListener = std::function<void(KXUIBuildingShopItemObject&, uint32_t shopItemId)>;
    static constexpr const char* kSpinLockName = "StartBuildingShopAdsResultDirect";
    static constexpr const char* kTutorialFocusName = "TutorialBuyBuildingBtn";
    static constexpr float kHiddenOffsetY = -400;

    // A larger value changes the spin's pictures faster.
    engine::ui::AnimationCurve m_BuildingShopAdsDirectCurve =
        engine::ui::AnimationCurve::Linear(0, 1, 1, 0.25f);
    float m_BuildingShopAdsDirectTotalTime = 3;

    engine::ui::UIGrid* m_ItemListGrid = nullptr;
    engine::Node* m_Strip = nullptr;
    KXUIBuildingShopItemObject_Ads* m_BuildingShopObject_Ads = nullptr;

    static KXUIBuildingShopItemList* Build(engine::Node& parent);

    bool Initialize(std::function<void()> adsTake, std::function<void()> adsWatch, BuyListener buy);
    void Show();
    void Hide();
    void ToggleShowHide();
    void ForceHide();
    bool IsShown() const { return shown_; }
    void UpdateUIState(int unused = 0);
    void UpdateAdsItemObjectUIState();
    engine::Vec3 GetAdsItemObjectWorldPos() const;
    void PlayAdsResultDirect(uint32_t wonBuildingId, uint32_t rewardDropId);
    const std::vector<KXUIBuildingShopItemObject*>& GetItems() const { return items_; }
    void SetActive(bool active);

private:
    void ApplyShown();
    engine::Routine AdsResultDirect(uint32_t wonBuildingId, uint32_t rewardDropId);
    engine::Routine Spin();

    std::vector<KXUIBuildingShopItemObject*> items_;
    BuyListener buyListener_;
    std::function<void()> adsTakeListener_;
    std::function<void()> adsWatchListener_;
    bool shown_ = false;
};

}  // namespace kx
