/*
 * Binds the two buttons to confirming and closing, and points both references at the clone's own
 * buttons when the popup is cloned; the opener's callbacks do the actual language switch.
 */
#include "popups/settings/KXPopup_SelectLanguageConfirm.h"

#include "engine/CloneMap.h"
#include "popups/core/framework/PopupButtonBinding.h"

namespace kx {

bool KXPopup_SelectLanguageConfirm::OnInitialize() {
    BindPopupButton(m_OkButton, "OnClick_OK", [this] { OnClick_OK(); });
    BindPopupButton(m_CancelButton, "OnClick_Cancel", [this] { OnClick_Cancel(); });
    return true;
}

void KXPopup_SelectLanguageConfirm::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_OkButton = map.Remap(m_OkButton);
    m_CancelButton = map.Remap(m_CancelButton);
}

}  // namespace kx
