/*
 * Builds one offer list when the popup is initialized and refreshes it at each show. The list is
 * kept in list_, which stays null if its template is not found, and the later steps then skip it.
 */
#include "platform/shop/KXPopup_InAppShop.h"

#include "engine/CloneMap.h"
#include "platform/shop/CashShopController.h"
#include "platform/shop/CashShopResultData.h"

namespace kx {

bool KXPopup_InAppShop::OnInitialize() {
    // Without a set parent the list hangs under the popup's own node.
    engine::Node* parent = m_ShopParent.Get() != nullptr ? m_ShopParent.Get() : &GetNode();
    KXUIInAppShopItemList* list = KXUIInAppShopItemList::Create(parent);
    if (list != nullptr) {
        list->Initialize(false, true);
        if (const engine::ui::UIPanel* panel = m_Panel.Get()) {
            list->SetPanelDepth(panel->GetSortingOrder(), true, panel->GetDepth());
        }
        list->SetScrollviewResizeFactor(1, 1);
    }
    list_ = list;
    return true;
}

bool KXPopup_InAppShop::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const InAppShopData*>(data) != nullptr;
}

bool KXPopup_InAppShop::OnShow(PopupData&) {
    CashShopController::Cache();
    if (KXUIInAppShopItemList* list = list_.Get()) {
        // Returns to the short view even if "more offers" was opened last time; it must precede
        // UpdateUIState, which picks the cells by this type.
        list->InitShowType(InAppShopShowType::Simple);
    }
    UpdateUIState(true);
    return true;
}

void KXPopup_InAppShop::UpdateUIState(bool reposition) {
    if (KXUIInAppShopItemList* list = list_.Get()) {
        list->UpdateUIState(reposition);
    }
}

void KXPopup_InAppShop::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_ShopParent = map.Remap(m_ShopParent);
    m_Panel = map.Remap(m_Panel);
    list_ = map.Remap(list_);
}

}  // namespace kx
