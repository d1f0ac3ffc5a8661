#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "field/popups/KXUIBuildingInfoItemObject.h"
#include "popups/core/framework/KXPopupObject.h"

namespace kx {

// Every building level in a list, those above the player's best building as silhouettes.
class KXPopup_IngameBuildingAllInfo : public engine::Cloneable<KXPopup_IngameBuildingAllInfo, KXPopupObject> {
public:
    static constexpr int32_t kFirstLevel = 1;
    static constexpr int32_t kTopLevel = 20;

    class BuildingAllInfoData : public PopupData {
    public:
        BuildingAllInfoData() : PopupData(PopupKind::IngameBuildingAllInfo) {}
        int32_t bestBuildingLevel = 0;
    };

    std::vector<engine::Ref<KXUIBuildingInfoItemObject>> m_BuildingInfoUIItemList;

    void OnClickClose() { Close(false); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override { return true; }
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override { data_.reset(); }

private:
    std::shared_ptr<BuildingAllInfoData> data_;
};

}  // namespace kx
