/*
 * Presents one building by name, description and picture. The picture is built once under the
 * template's icon parent in OnInitialize, and each show only switches it to the building named by
 * the data.
 */
#include "field/popups/KXPopup_MakeNewBuilding.h"

#include "engine/CloneMap.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/ItemRecords.h"

namespace kx {

namespace {

constexpr int kPictureDepth = 10;

}  // namespace

bool KXPopup_MakeNewBuilding::OnInitialize() {
    // Without a parent no picture is built, and OnShow then skips it by testing the sprite.
    if (engine::Node* parent = m_RewadItemIconParent.Get()) {
        picture_ = BuildingPicture::Build(*parent, kPictureDepth);
    }
    return true;
}

bool KXPopup_MakeNewBuilding::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const MakeNewBuildingData*>(data) != nullptr;
}

bool KXPopup_MakeNewBuilding::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<MakeNewBuildingData>(GetPopupData());
    if (!data_) {
        return false;
    }
    const auto* items = SingletonHelper<KXItemCategory>::Instance();
    // A dynamic_cast of null gives null, so an unknown id and an item that is not a building end
    // in the same branch below.
    const auto* building =
        items ? dynamic_cast<const KXItemData_Building*>(items->GetItemByUID(data_->buildingItemId))
              : nullptr;
    if (building == nullptr) {
        return true;
    }
    if (auto* name = m_ItemNameLabel.Get()) {
        name->SetText(building->Name);
    }
    if (auto* description = m_ItemDescLabel.Get()) {
        description->SetText(building->Description);
        // The description's node is switched off for an empty text and on again for the next
        // building that has one.
        description->GetNode().SetActive(!building->Description.empty());
    }
    if (picture_.sprite) {
        picture_.Show(building->UID);
    }
    return true;
}

void KXPopup_MakeNewBuilding::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_ItemNameLabel = map.Remap(m_ItemNameLabel);
    m_ItemDescLabel = map.Remap(m_ItemDescLabel);
    m_RewadItemIconParent = map.Remap(m_RewadItemIconParent);
}

}  // namespace kx
