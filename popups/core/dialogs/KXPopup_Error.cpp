/*
 * Copies a title and a message into the error box and leaves closing to the base class. The typed
 * data is taken in OnShow and dropped in OnHide.
 */
#include "popups/core/dialogs/KXPopup_Error.h"

#include "engine/CloneMap.h"

namespace kx {

bool KXPopup_Error::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const ErrorData*>(data) != nullptr;
}

bool KXPopup_Error::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<ErrorData>(GetPopupData());
    if (!data_) {
        return false;
    }
    if (auto* label = m_NameLabel.Get()) {
        label->SetText(data_->title);
    }
    if (auto* label = m_ContextLabel.Get()) {
        label->SetText(data_->message);
    }
    return true;
}

void KXPopup_Error::OnHide() {
    data_.reset();
}

bool KXPopup_Error::OnBackKey() {
    // Without data the key is not consumed and can go on to another handler; otherwise the base
    // decides.
    return data_ != nullptr && KXPopupObject::OnBackKey();
}

void KXPopup_Error::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_NameLabel = map.Remap(m_NameLabel);
    m_ContextLabel = map.Remap(m_ContextLabel);
}

}  // namespace kx
