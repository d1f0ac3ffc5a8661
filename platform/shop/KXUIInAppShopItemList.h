#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/shop/KXUIInAppShopItemObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

enum class InAppShopShowType : int32_t { Simple = 0, All = 1 };

// The offers of the in-app shop: built from the shop table at once, then corrected from the store's
// product list (its prices; what it does not sell hidden). The simple view shows a few offers and a
// "more offers" button that shows them all.
class KXUIInAppShopItemList : public engine::Cloneable<KXUIInAppShopItemList> {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/Popup/InAppShop/UIInAppShopItemList";
    static constexpr float kCellSpacing = 150.0f;
    static constexpr float kFirstCellY = 330.0f;

    // Template settings.
    engine::Ref<engine::Node> m_ItemListGrid;
    engine::Ref<engine::Node> m_MoreOffsetGroup;
    engine::Ref<engine::Node> m_DummyFundObject;
    engine::Ref<UIButton> m_MoreOffersButton;
    int32_t m_SimpleShowCount = 3;
    int32_t m_BundleShowCount = 2;

    static KXUIInAppShopItemList* Create(engine::Node* parent);

    void Initialize(bool resizeEnabled, bool moreOffersAllowed);
    void InitShowType(InAppShopShowType type) { showType_ = type; }
    void UpdateUIState(bool reposition);
    void OnClickMoreOffsers();

    InAppShopShowType ShowType() const { return showType_; }
    const std::vector<engine::Ref<KXUIInAppShopItemObject>>& Cells() const { return cells_; }

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ShowWithStoreList(const std::vector<InAppShopItemData>& items);
    void ShowWithoutStoreList();
    void Reposition();

    std::vector<engine::Ref<KXUIInAppShopItemObject>> cells_;
    InAppShopShowType showType_ = InAppShopShowType::Simple;
    bool moreOffersAllowed_ = false;
};

}  // namespace kx
