#pragma once

#include "engine/Ref.h"
#include "engine/ui/UIPanel.h"
#include "platform/shop/KXUIInAppShopItemList.h"
#include "popups/core/framework/KXPopupObject.h"

namespace kx {

// The in-app shop: the offer list under `m_ShopParent`, asked for the store's products when shown.
class KXPopup_InAppShop : public engine::Cloneable<KXPopup_InAppShop, KXPopupObject> {
public:
    // Template settings.
    engine::Ref<engine::Node> m_ShopParent;
    engine::Ref<engine::ui::UIPanel> m_Panel;

    void UpdateUIState(bool reposition);
    KXUIInAppShopItemList* List() const { return list_.Get(); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;

private:
    engine::Ref<KXUIInAppShopItemList> list_;
};

}  // namespace kx
