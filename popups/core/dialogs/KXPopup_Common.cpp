/*
 * Fills the message box from its CommonData and maps the ways of leaving it to an answer. The
 * button type chosen by the caller picks the visible button group in OnShow and decides later
 * whether OnClick_Close and the back key confirm or cancel.
 */
#include "popups/core/dialogs/KXPopup_Common.h"

#include "engine/CloneMap.h"
#include "popups/core/framework/PopupButtonBinding.h"

namespace kx {

bool KXPopup_Common::OnInitialize() {
    BindPopupButtons(m_CloseButtons, "OnClick_Close", [this] { OnClick_Close(); });
    return true;
}

bool KXPopup_Common::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const CommonData*>(data) != nullptr;
}

bool KXPopup_Common::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<CommonData>(GetPopupData());
    if (!data_) {
        return false;
    }
    // The enum value is the index: YesNo is 2, so the third group is the one shown and the others
    // are hidden.
    ActivateOnlyGroup(m_ButtonGroupContainer, static_cast<int>(data_->buttonType));
    if (auto* label = m_NameLabel.Get()) {
        label->SetText(data_->title);
    }
    if (auto* label = m_ContextLabel.Get()) {
        label->SetText(data_->message);
    }
    if (auto* sound = m_YesButtonSound.Get()) {
        sound->SetEnabled(!data_->muteYesSound);
    }
    return true;
}

void KXPopup_Common::OnHide() {
    data_.reset();
}

// A one-button OK box answers yes whichever way it is left.
void KXPopup_Common::OnClick_Close() {
    if (data_ && data_->buttonType == PopupButtonType::Confirm) {
        // A click during the opening animation is dropped, so the box cannot be answered before it
        // is fully open.
        if (IsOpenAnimationDone()) {
            Confirm();
        }
        return;
    }
    Close(false);
}

bool KXPopup_Common::OnBackKey() {
    // Other button types take the base path, which ends in the cancel callback.
    if (data_ && data_->buttonType == PopupButtonType::Confirm && IsShow()) {
        OnClick_Close();
        return true;
    }
    return KXPopupObject::OnBackKey();
}

void KXPopup_Common::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_NameLabel = map.Remap(m_NameLabel);
    m_ContextLabel = map.Remap(m_ContextLabel);
    m_YesButtonSound = map.Remap(m_YesButtonSound);
    RemapAll(m_ButtonGroupContainer, map);
    RemapAll(m_CloseButtons, map);
}

}  // namespace kx
