/*
 * Shows how much gold 3600 seconds of production are worth and offers it through a rewarded ad.
 * OnInitialize ties the ad button to OnClickAds, which hands the popup over to the shared
 * ad-then-confirm helper. The data carries no values, so it serves only to identify the request.
 */
#include "field/popups/KXPopup_GoldBoost.h"

#include "engine/CloneMap.h"
#include "field/popups/FieldPopupText.h"
#include "field/popups/RewardedAdConfirm.h"
#include "foundation/display/UIDisplayUtil.h"
#include "localserver/rules/LocalGoldRewardRules.h"
#include "popups/core/framework/PopupButtonBinding.h"

namespace kx {

bool KXPopup_GoldBoost::OnInitialize() {
    BindPopupButton(m_AdsButton, "OnClickAds", [this] { OnClickAds(); });
    return true;
}

bool KXPopup_GoldBoost::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const GoldBoostData*>(data) != nullptr;
}

bool KXPopup_GoldBoost::OnShow(PopupData&) {
    // The label is filled whether or not the cast succeeds, because its amount comes from the
    // rules and not from the data; only the result depends on the cast.
    data_ = std::dynamic_pointer_cast<GoldBoostData>(GetPopupData());
    if (engine::ui::UILabel* label = m_GoldLabel.Get()) {
        label->SetText(FieldPopupText::Format(
            kGoldText, UIDisplayUtil::FormatBigNumber(LocalGoldRewardRules::ComputeGoldForSeconds(3600))));
    }
    return data_ != nullptr;
}

void KXPopup_GoldBoost::OnClickAds() {
    ConfirmAfterRewardedAd(*this, FieldPlatform::RewardReason::GoldBoost);
}

void KXPopup_GoldBoost::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_GoldLabel = map.Remap(m_GoldLabel);
    m_AdsButton = map.Remap(m_AdsButton);
}

}  // namespace kx
