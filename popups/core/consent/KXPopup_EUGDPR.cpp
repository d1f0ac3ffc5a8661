/*
 * Shows the privacy consent question in one of several button layouts, chosen by the mode in its
 * data. Confirm accepts, while the close buttons and the back key share one path that the
 * first-start mode blocks.
 */
#include "popups/core/consent/KXPopup_EUGDPR.h"

#include "app/core/GameConstants.h"
#include "engine/CloneMap.h"
#include "foundation/singleton/SingletonHelper.h"
#include "popups/core/framework/PopupButtonBinding.h"
#include "popups/core/helper/IPopupHostService.h"

namespace kx {

bool KXPopup_EUGDPR::OnInitialize() {
    BindPopupButtons(m_ConfirmButtons, "OnClick_Confirm", [this] { OnClick_Confirm(); });
    BindPopupButtons(m_CloseButtons, "OnClick_Close", [this] { OnClick_Close(); });
    BindPopupButtons(m_LearnMoreButtons, "OnClickLearnMore", [this] { OnClickLearnMore(); });
    return true;
}

bool KXPopup_EUGDPR::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const EUGDPRData*>(data) != nullptr;
}

bool KXPopup_EUGDPR::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<EUGDPRData>(GetPopupData());
    if (!data_) {
        return false;
    }
    // The mode's number selects the group, so the container must list its groups in enum order:
    // YesNo is 2.
    ActivateOnlyGroup(m_ButtonGroupContainer, static_cast<int>(data_->mode));
    if (engine::Node* close = m_CloseButton.Get()) {
        // Independent of the mode; hiding the button does not disable the back key.
        close->SetActive(data_->showCloseButton);
    }
    return true;
}

void KXPopup_EUGDPR::OnHide() {
    data_.reset();
}

void KXPopup_EUGDPR::OnClick_Confirm() {
    Confirm();
}

// At the first start the question must be answered.
void KXPopup_EUGDPR::OnClick_Close() {
    if (data_ && data_->mode == ConsentPopupType::AppStart) {
        return;
    }
    Close(false);
}

// Leaves the popup open, so the question still stands after reading. Without a host service
// nothing happens.
void KXPopup_EUGDPR::OnClickLearnMore() {
    if (IPopupHostService* host = SingletonHelper<IPopupHostService>::Instance()) {
        host->OpenUrl(GameConstants::PrivacyPolicyUrl);
    }
}

bool KXPopup_EUGDPR::OnBackKey() {
    if (!data_) {
        return false;
    }
    OnClick_Close();
    // The key counts as handled even when the first-start mode keeps the popup open.
    return true;
}

void KXPopup_EUGDPR::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    RemapAll(m_ButtonGroupContainer, map);
    m_CloseButton = map.Remap(m_CloseButton);
    RemapAll(m_ConfirmButtons, map);
    RemapAll(m_CloseButtons, map);
    RemapAll(m_LearnMoreButtons, map);
}

}  // namespace kx
