/*
 * Shows the material amount carried by the request and confirms the popup by way of a rewarded ad.
 * The amount is only displayed here; the ad button passes the popup and a reward reason to the
 * shared helper.
 */
#include "field/popups/KXPopup_MaterialBoost.h"

#include "engine/CloneMap.h"
#include "field/popups/RewardedAdConfirm.h"
#include "foundation/display/UIDisplayUtil.h"
#include "popups/core/framework/PopupButtonBinding.h"

namespace kx {

bool KXPopup_MaterialBoost::OnInitialize() {
    BindPopupButton(m_AdsButton, "OnClickAds", [this] { OnClickAds(); });
    return true;
}

bool KXPopup_MaterialBoost::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const MaterialBoostData*>(data) != nullptr;
}

bool KXPopup_MaterialBoost::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<MaterialBoostData>(GetPopupData());
    // The amount lives in the data, so the label is left alone when the cast failed, and the show
    // is refused.
    if (data_ && m_RewardLabel.Get()) {
        m_RewardLabel.Get()->SetText("+" + UIDisplayUtil::FormatBigNumber(data_->rewardAmount));
    }
    return data_ != nullptr;
}

void KXPopup_MaterialBoost::OnClickAds() {
    ConfirmAfterRewardedAd(*this, FieldPlatform::RewardReason::MaterialBoost);
}

void KXPopup_MaterialBoost::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_RewardLabel = map.Remap(m_RewardLabel);
    m_AdsButton = map.Remap(m_AdsButton);
}

}  // namespace kx
