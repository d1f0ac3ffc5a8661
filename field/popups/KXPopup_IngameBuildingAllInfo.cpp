/*
 * Fills one row for each building level from 1 to 20 and listens for touches and drags while it is
 * open. OnShow subscribes with callbacks that capture this popup, so both OnHide and OnDestroy
 * have to unsubscribe.
 */
#include "field/popups/KXPopup_IngameBuildingAllInfo.h"

#include "engine/CloneMap.h"
#include "localserver/rules/GameDataQuery.h"
#include "tables/records/ItemRecords.h"

namespace kx {

bool KXPopup_IngameBuildingAllInfo::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const BuildingAllInfoData*>(data) != nullptr;
}

bool KXPopup_IngameBuildingAllInfo::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<BuildingAllInfoData>(GetPopupData());
    if (!data_) {
        return false;
    }
    // Subscribed only after the data check, so a refused show leaves no callback behind.
    touches_.Subscribe(
        [this](engine::Node& touched) {
            if (!KeepsOpenOnTouch(touched)) {
                Close(true);
            }
        },
        [this](engine::Node&) { Close(true); });
    // Index 0 is level 1 and index 19 is level 20; a longer list is cut off there. An empty
    // reference ends the loop too, so rows behind it are not filled.
    for (size_t i = 0; i < m_BuildingInfoUIItemList.size(); ++i) {
        const int32_t level = kFirstLevel + static_cast<int32_t>(i);
        KXUIBuildingInfoItemObject* row = m_BuildingInfoUIItemList[i].Get();
        if (level > kTopLevel || row == nullptr) {
            break;
        }
        row->SetActive(true);
        if (const KXItemData_Building* building = GameDataQuery::GetBuildingItemByLevel(level)) {
            row->Set(building->IconSprite, level);
        }
        // With a best level of 5, rows 1 to 5 show their picture and row 6 onwards is a
        // silhouette.
        row->SetSilhouette(data_->bestBuildingLevel < level);
    }
    return true;
}

void KXPopup_IngameBuildingAllInfo::OnHide() {
    touches_.Unsubscribe();
    data_.reset();
}

void KXPopup_IngameBuildingAllInfo::OnDestroy() {
    touches_.Unsubscribe();
    KXPopupObject::OnDestroy();
}

bool KXPopup_IngameBuildingAllInfo::KeepsOpenOnTouch(const engine::Node& touched) const {
    // Climbs from the touched node to the root, so a touch on a picture or label inside a row
    // counts as a touch on that row. Empty references never match, because node is not null inside
    // the loop.
    for (const engine::Node* node = &touched; node != nullptr; node = node->GetParent()) {
        if (node == m_CloseButton.Get() || node == m_BG.Get()) {
            return true;
        }
        for (const auto& row : m_BuildingInfoUIItemList) {
            if (row.Get() != nullptr && node == &row.Get()->GetNode()) {
                return true;
            }
        }
    }
    return false;
}

void KXPopup_IngameBuildingAllInfo::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    for (auto& row : m_BuildingInfoUIItemList) {
        row = map.Remap(row);
    }
    m_CloseButton = map.Remap(m_CloseButton);
    m_BG = map.Remap(m_BG);
}

}  // namespace kx
