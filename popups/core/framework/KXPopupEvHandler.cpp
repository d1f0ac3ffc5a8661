/*
 * Connects a template button to the popup it belongs to. Awake reads the handler name and binds
 * one of three methods, which forward the click to Close or Confirm of that popup.
 */
#include "popups/core/framework/KXPopupEvHandler.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

void KXPopupEvHandler::OnClickClose() {
    if (KXPopupObject* popup = m_PopupObject.Get()) {
        popup->Close(false);
    }
}

void KXPopupEvHandler::OnClickConfirm() {
    if (KXPopupObject* popup = m_PopupObject.Get()) {
        popup->Confirm();
    }
}

void KXPopupEvHandler::OnClickCloseImmediate() {
    if (KXPopupObject* popup = m_PopupObject.Get()) {
        popup->Close(true);
    }
}

// Bound at run time: a handler captured in the template would point at the prototype.
void KXPopupEvHandler::Awake() {
    UIButton* button = GetNode().GetComponent<UIButton>();
    if (button == nullptr) {
        return;
    }
    // The names are compared as text, and one that matches neither confirm nor immediate close
    // falls to the last branch, a plain close.
    if (m_ClickHandler == kConfirm) {
        engine::ui::EventDelegate::Add(button->onClick, kConfirm, [this] { OnClickConfirm(); });
    } else if (m_ClickHandler == kCloseImmediate) {
        engine::ui::EventDelegate::Add(button->onClick, kCloseImmediate, [this] { OnClickCloseImmediate(); });
    } else {
        engine::ui::EventDelegate::Add(button->onClick, kClose, [this] { OnClickClose(); });
    }
}

void KXPopupEvHandler::RemapReferences(const engine::CloneMap& map) {
    // After cloning, the reference has to lead to the popup in the same clone; otherwise the click
    // would close the template's popup.
    m_PopupObject = map.Remap(m_PopupObject);
}

}  // namespace kx
