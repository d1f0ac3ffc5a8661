/*
 * Asks for an app rating and hands the answer back through the popup's own data object. OnShow
 * takes a share of that data, the bound buttons write their result into it and close the popup,
 * and OnHide lets it go.
 */
#include "popups/core/consent/KXPopup_AppEvaluateRequest.h"

#include "engine/CloneMap.h"
#include "popups/core/framework/PopupButtonBinding.h"

namespace kx {

bool KXPopup_AppEvaluateRequest::OnInitialize() {
    BindPopupButton(m_AfterRateButton, "OnClickAfterRate", [this] { OnClickAfterRate(); });
    BindPopupButton(m_ExitButton, "OnClickExit", [this] { OnClickExit(); });
    return true;
}

bool KXPopup_AppEvaluateRequest::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const AppEvaluateRequestData*>(data) != nullptr;
}

bool KXPopup_AppEvaluateRequest::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<AppEvaluateRequestData>(GetPopupData());
    // Data of another type makes the show fail.
    return data_ != nullptr;
}

void KXPopup_AppEvaluateRequest::OnHide() {
    // Releases only this popup's share; a caller that kept its own pointer can still read the
    // result.
    data_.reset();
}

void KXPopup_AppEvaluateRequest::OnClickAfterRate() {
    CloseWith(AppEvaluateShowType::AfterShow);
}

void KXPopup_AppEvaluateRequest::OnClickExit() {
    CloseWith(AppEvaluateShowType::DontShow);
}

void KXPopup_AppEvaluateRequest::CloseWith(AppEvaluateShowType result) {
    if (data_) {
        // Written before closing, because OnHide drops data_.
        data_->result = result;
    }
    Close(false);
}

void KXPopup_AppEvaluateRequest::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_AfterRateButton = map.Remap(m_AfterRateButton);
    m_ExitButton = map.Remap(m_ExitButton);
}

}  // namespace kx
