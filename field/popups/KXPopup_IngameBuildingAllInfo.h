#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "field/popups/GlobalTouchSubscription.h"
#include "field/popups/KXUIBuildingInfoItemObject.h"
#include "popups/core/framework/KXPopupObject.h"

namespace kx {

// Every building level in a list, those above the player's best building as silhouettes. A touch outside
// its rows, its close button and its panel closes it at once, and so does any drag that starts.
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
    engine::Ref<engine::Node> m_CloseButton;
    engine::Ref<engine::Node> m_BG;

    void OnClickClose() { Close(false); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override { return true; }
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override;
    void OnDestroy() override;

private:
    bool KeepsOpenOnTouch(const engine::Node& touched) const;

    std::shared_ptr<BuildingAllInfoData> data_;
    GlobalTouchSubscription touches_;
};

}  // namespace kx
