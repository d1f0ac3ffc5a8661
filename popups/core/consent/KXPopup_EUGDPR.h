#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "popups/core/consent/ConsentPopupType.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// The EU consent question: at the first start (it cannot be left without an answer), from the settings,
// and as the quit question after a refusal.
class KXPopup_EUGDPR : public engine::Cloneable<KXPopup_EUGDPR, KXPopupObject> {
public:
    class EUGDPRData : public PopupData {
    public:
        EUGDPRData() : PopupData(PopupKind::GDPR) {}
        ConsentPopupType mode = ConsentPopupType::AppStart;
        bool showCloseButton = false;
    };

    // Template settings. The groups are indexed by ConsentPopupType.
    std::vector<engine::Ref<engine::Node>> m_ButtonGroupContainer;
    engine::Ref<engine::Node> m_CloseButton;
    // Every button that runs OnClick_Confirm, OnClick_Close or OnClickLearnMore.
    std::vector<engine::Ref<UIButton>> m_ConfirmButtons;
    std::vector<engine::Ref<UIButton>> m_CloseButtons;
    std::vector<engine::Ref<UIButton>> m_LearnMoreButtons;

    void OnClick_Confirm();
    void OnClick_Close();
    void OnClickLearnMore();
    const EUGDPRData* GetData() const { return data_.get(); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override;
    bool OnBackKey() override;

private:
    std::shared_ptr<EUGDPRData> data_;
};

}  // namespace kx
