/*
 * Ties the popup to its achievement list: the rows are built once at initialization, and what they
 * show is refreshed from the saved progress on each show.
 */
#include "popups/achievement/KXPopup_Achievement.h"

#include "engine/CloneMap.h"

namespace kx {

bool KXPopup_Achievement::OnInitialize() {
    if (KXUIAchievementItemList* list = m_ShopItemList.Get()) {
        list->Initialize(false);
        list->SetScrollviewResizeFactor(1, 1);
    }
    return true;
}

bool KXPopup_Achievement::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const AchievementData*>(data) != nullptr;
}

// The data adds no fields, so it is not read; true also lays the rows out again.
bool KXPopup_Achievement::OnShow(PopupData&) {
    UpdateUIState(true);
    return true;
}

void KXPopup_Achievement::UpdateUIState(bool reposition) {
    if (KXUIAchievementItemList* list = m_ShopItemList.Get()) {
        list->UpdateUIState(reposition);
    }
}

void KXPopup_Achievement::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_ShopItemList = map.Remap(m_ShopItemList);
}

}  // namespace kx
