#include "field/popups/KXPopup_BuildingBoost.h"

#include "engine/CloneMap.h"
#include "field/links/FieldPlatform.h"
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
    engine::Ref<engine::Component> self(this);
    FieldPlatform::ShowRewardedAd(FieldPlatform::RewardReason::BuildingBoost, [self](bool rewarded) {
        auto* popup = static_cast<KXPopup_BuildingBoost*>(self.Get());
        if (popup == nullptr || !rewarded || !popup->data_) {
            return;
        }
        if (popup->data_->onWatched) {
            const engine::ui::UISprite* icon = popup->m_BuildingIcon.Get();
            popup->data_->onWatched(icon ? icon->GetTransform().GetPosition() : engine::Vec3{});
        }
        popup->Confirm();
    });
}

void KXPopup_BuildingBoost::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_BuildingIcon = map.Remap(m_BuildingIcon);
    m_AdsButton = map.Remap(m_AdsButton);
}

}  // namespace kx
