#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UIEventHandler.h"
#include "foundation/kinds/BlockKinds.h"

namespace engine {
class Node;
}
namespace engine::ui {
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace kx {

// One item of the building shop: a building of a fixed level for material, at a price that rises with
// each purchase, with the free copies the player holds.
class KXUIBuildingShopItemObject : public engine::Cloneable<KXUIBuildingShopItemObject>,
                                   public engine::ui::UIEventHandler {
public:
    using ClickHandler =
        std::function<void(KXUIBuildingShopItemObject&, uint32_t shopId, uint32_t shopItemId)>;

    engine::ui::UISprite* m_IconSprite = nullptr;
    engine::ui::UILabel* m_CountLabel = nullptr;
    engine::ui::UILabel* m_PriceLabel = nullptr;
    // The material mark beside the price; hidden while a free copy makes the card free.
    engine::ui::UISprite* m_PriceIcon = nullptr;
    ClickHandler m_fnClick;

    static KXUIBuildingShopItemObject* CreateSimple(engine::Node& parent);

    void Set(uint32_t shopId, uint32_t shopItemId, uint32_t rewardId);
    void SetPrice(int32_t price);
    void SetFreeCount(int32_t count);
    void OnClickEnter();
    void SetEventListener(ClickHandler handler) { m_fnClick = std::move(handler); }
    engine::Vec3 GetDirectWorldPos() const;
    void AddTutorialFocusComponent(const std::string& name);

    uint32_t ShopItemUID() const { return shopItemId_; }
    BuildingGradeType GetBuildingGradeType() const { return grade_; }
    int32_t GetPrice() const { return price_; }
    // Empty while the item carries no tutorial focus object.
    const std::string& GetTutorialFocusName() const;

    void OnClick() override { OnClickEnter(); }
    void OnDestroy() override { m_fnClick = nullptr; }

private:
    void ShowPriceAndCount();

    uint32_t shopId_ = 0;
    uint32_t shopItemId_ = 0;
    BuildingGradeType grade_ = BuildingGradeType::Building_001;
    int32_t price_ = 0;
    int32_t freeCount_ = 0;
};

}  // namespace kx
