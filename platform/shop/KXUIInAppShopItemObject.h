#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <vector>
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "platform/shop/InAppShopItemData.h"
#include "platform/shop/KXUIGoldShopRewardItemObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// One offer of the in-app shop: its picture, name, what it gives, price and stickers; a tap asks to buy it.
class KXUIInAppShopItemObject : public engine::Cloneable<KXUIInAppShopItemObject> {
public:
    using ItemData = InAppShopItemData;
    using ClickCallback = std::function<void(uint32_t shopUid, uint32_t shopItemUid)>;
    static constexpr const char* kSimplePath = "Prefab/UI/Popup/InAppShop/UIInAppShopItemObject_Simple";
    static constexpr const char* kBundlePath = "Prefab/UI/Popup/InAppShop/UIInAppShopItemObject_Bundle";
    static constexpr const char* kOncePath = "Prefab/UI/Popup/InAppShop/UIInAppShopItemObject_Once";

    // Template settings.
    engine::Ref<engine::ui::UILabel> m_PriceLabel;
    engine::Ref<engine::ui::UILabel> m_DisplayLabel;
    engine::Ref<engine::Node> m_BestValueGroup;
    engine::Ref<engine::Node> m_MostPopularGroup;
    engine::Ref<engine::ui::UISprite> m_MainIconSprite;
    // One background per bundle, in the order of the game's bundle list; the first for any other offer.
    std::vector<engine::Ref<engine::Node>> m_BundleBGContainer;
    std::vector<engine::Ref<KXUIGoldShopRewardItemObject>> m_GoldShopReawrdItemList;
    engine::Ref<UIButton> m_Button;

    // A live cell from the template at `path` under `parent`; none when the template is missing.
    static KXUIInAppShopItemObject* Create(const char* path, engine::Node* parent);
    // Where the reward icon at that index stands when the cell shows that many: one row of up to three,
    // else two rows.
    static engine::Vec3 RewardIconPosition(int index, int shownCount);

    void Set(const ItemData& data);
    void SetEventListener(ClickCallback callback) { m_fnClick = std::move(callback); }
    void SetActive(bool active);
    bool GetActive() const;
    void OnClickEnter();

    uint32_t ShopUID() const { return data_.ShopUID; }
    uint32_t ShopItemUID() const { return data_.ShopItemUID; }
    bool IsOnceBuyItem() const { return data_.IsOnceBuyItem; }
    bool IsRecommand() const { return data_.IsRecommand; }
    kx::InAppShopType InAppShopType() const { return data_.InAppShopType; }

    void Awake() override;
    void OnDestroy() override { m_fnClick = nullptr; }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void SetMainIcon(uint32_t rewardId);
    void SetBundleBackground(uint32_t shopItemUid);
    void SetRewardItems(uint32_t rewardId);

    ItemData data_{0, 0, 0, "", false, kx::InAppShopType::Bundle};
    ClickCallback m_fnClick;
};

}  // namespace kx
