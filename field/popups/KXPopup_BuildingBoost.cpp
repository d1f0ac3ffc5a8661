#include "field/popups/KXPopup_BuildingBoost.h"

#include "engine/CloneMap.h"
#include "field/popups/RewardedAdConfirm.h"
#include "popups/core/framework/PopupButtonBinding.h"

namespace kx {

bool KXPopup_BuildingBoost::OnInitialize() {
    BindPopupButton(m_AdsButton, "OnClickAds", [this] { OnClickAds(); });
    return true;
}

bool KXPopup_BuildingBoost::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const BuildingBoostData*>(data) != nullptr;
}

bool KXPopup_BuildingBoost::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<BuildingBoostData>(GetPopupData());
    return data_ != nullptr;
}

void KXPopup_BuildingBoost::OnClickAds() {
    ConfirmAfterRewardedAd(
        *this, FieldPlatform::RewardReason::BuildingBoost, [](KXPopup_BuildingBoost& popup) {
            if (!popup.data_) {
                return false;
            }
            if (popup.data_->onWatched) {
                const engine::ui::UISprite* icon = popup.m_BuildingIcon.Get();
                popup.data_->onWatched(icon ? icon->GetTransform().GetPosition() : engine::Vec3{});
            }
            return true;
        });
}

void KXPopup_BuildingBoost::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_BuildingIcon = map.Remap(m_BuildingIcon);
    m_AdsButton = map.Remap(m_AdsButton);
}

}  // namespace kx
