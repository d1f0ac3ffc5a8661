/*
 * Declares a popup whose opener supplies the reward amount in MaterialBoostData; the popup shares
 * ownership of that data from OnShow until OnHide.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// Offers material for a rewarded ad; the opener grants it on confirm.
class KXPopup_MaterialBoost : public engine::Cloneable<KXPopup_MaterialBoost, KXPopupObject> {
public:
    class MaterialBoostData : public PopupData {
    public:
        MaterialBoostData() : PopupData(PopupKind::MaterialBoost) {}
        // To be set by the opener before the popup is shown, as OnShow turns it into text once; a
        // later change does not reach the label.
        int32_t rewardAmount = 0;
    };

    engine::Ref<engine::ui::UILabel> m_RewardLabel;
    engine::Ref<UIButton> m_AdsButton;

    void OnClickAds();
    // Closes without going through the ad helper that OnClickAds uses.
    void OnClickClose() { Close(false); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override { data_.reset(); }

private:
    std::shared_ptr<MaterialBoostData> data_;
};

}  // namespace kx
