#pragma once

#include "engine/Ref.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// Asks whether to switch to the chosen language (the game restarts from the intro).
class KXPopup_SelectLanguageConfirm : public engine::Cloneable<KXPopup_SelectLanguageConfirm, KXPopupObject> {
public:
    class SelectLanguageConfirmData : public PopupData {
    public:
        SelectLanguageConfirmData() : PopupData(PopupKind::SelectLanguageConfirm) {}
    };

    // Template settings.
    engine::Ref<UIButton> m_OkButton;
    engine::Ref<UIButton> m_CancelButton;

    void OnClick_OK() { Confirm(); }
    void OnClick_Cancel() { Close(false); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override {
        return dynamic_cast<const SelectLanguageConfirmData*>(data) != nullptr;
    }
    bool OnShow(PopupData&) override { return true; }
};

}  // namespace kx
