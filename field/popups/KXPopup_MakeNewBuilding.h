#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "field/buildings/BuildingPicture.h"
#include "popups/core/data/RewardPopupData.h"
#include "popups/core/framework/KXPopupObject.h"

namespace kx {

// Announces a building level the player reached for the first time.
class KXPopup_MakeNewBuilding : public engine::Cloneable<KXPopup_MakeNewBuilding, KXPopupObject> {
public:
    using MakeNewBuildingData = kx::MakeNewBuildingData;

    engine::Ref<engine::ui::UILabel> m_ItemNameLabel;
    engine::Ref<engine::ui::UILabel> m_ItemDescLabel;
    engine::Ref<engine::Node> m_RewadItemIconParent;

    // The picture shown, made with the popup; none before it was initialised.
    const BuildingPicture* GetPicture() const { return picture_.sprite ? &picture_ : nullptr; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override { data_.reset(); }
    // Taken without closing while the popup holds its data: only its button closes it.
    bool OnBackKey() override { return data_ != nullptr; }

private:
    std::shared_ptr<MakeNewBuildingData> data_;
    BuildingPicture picture_;
};

}  // namespace kx
