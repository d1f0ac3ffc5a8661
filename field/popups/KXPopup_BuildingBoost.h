#pragma once

#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "field/buildings/BuildingPicture.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// Offers a building for a rewarded ad, showing it and saying so; once the ad was watched the data's
// callback runs with the icon's world position (where the opener's effects may start), then the popup
// confirms.
class KXPopup_BuildingBoost : public engine::Cloneable<KXPopup_BuildingBoost, KXPopupObject> {
public:
    class BuildingBoostData : public PopupData {
    public:
        BuildingBoostData() : PopupData(PopupKind::BuildingBoost) {}
        std::function<void(engine::Vec3)> onWatched;
    };

    engine::Ref<engine::ui::UISprite> m_BuildingIcon;
    engine::Ref<UIButton> m_AdsButton;
    // Says what the ad gives: the boost's building, drawn at m_BuildingIcon.
    engine::Ref<engine::ui::UILabel> m_DescLabel;

    // The building the boost gives (its reward's first item); 0 when the tables name none.
    static uint32_t RewardBuildingId();

    void OnClickAds();
    void OnClickClose() { Close(false); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override { data_.reset(); }

private:
    std::shared_ptr<BuildingBoostData> data_;
    BuildingPicture picture_;
};

}  // namespace kx
