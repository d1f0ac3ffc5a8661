#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "platform/shop/KXUIInAppShopItemObject.h"
#include "uikit/buttons/UIButton.h"
#include "uikit/screen/KXScrollViewResizer.h"

namespace kx {

enum class InAppShopShowType : int32_t { Simple = 0, All = 1 };

// The offers of the in-app shop: built from the shop table at once, then corrected from the store's
// product list (its prices; what it does not sell hidden). The simple view shows a few offers and a
// "more offers" button that shows them all. The offers scroll in a clipped view laid out by a grid.
class KXUIInAppShopItemList : public engine::Cloneable<KXUIInAppShopItemList> {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/Popup/InAppShop/UIInAppShopItemList";
    static constexpr float kCellSpacing = 150.0f;

    // Template settings.
    engine::Ref<engine::ui::UIGrid> m_ItemListGrid;
    engine::Ref<engine::ui::UIScrollView> m_ItemListScrollView;
    engine::Ref<engine::ui::UIPanel> m_ScrollViewPanel;
    engine::Ref<engine::ui::UIPanel> m_HighPanel2;
    engine::Ref<KXScrollViewResizer> m_ResizeScrollView;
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
    void SetParent(engine::Node* parent);
    void SetActive(bool active);
    // The list's panels take the popup's depth: panels draw by depth across every popup, then in tree
    // order, so they cover their own popup's window and stay under any popup opened above it.
    void SetPanelDepth(int sortingOrder, bool useSortingOrder, int depth);
    void SetScrollviewResizeFactor(float positionFactor, float regionFactor);
    // Keeps the clip region's centre and width.
    void SetScrollViewRegionW(float height);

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
    bool resizeEnabled_ = false;
};

}  // namespace kx
