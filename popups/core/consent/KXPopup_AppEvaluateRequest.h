#pragma once

#include <memory>

#include "engine/Ref.h"
#include "popups/core/data/OptionKinds.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// The app-rating request. The rate button confirms; "later" and "never" cancel with the answer written
// into the data first. The back key does nothing.
class KXPopup_AppEvaluateRequest : public engine::Cloneable<KXPopup_AppEvaluateRequest, KXPopupObject> {
public:
    class AppEvaluateRequestData : public PopupData {
    public:
        AppEvaluateRequestData() : PopupData(PopupKind::AppEvaluateRequest) {}
        AppEvaluateShowType result = AppEvaluateShowType::FirstShow;
    };

    // Template settings.
    engine::Ref<UIButton> m_AfterRateButton;
    engine::Ref<UIButton> m_ExitButton;

    void OnClickAfterRate();
    void OnClickExit();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override;
    bool OnBackKey() override { return true; }

private:
    void CloseWith(AppEvaluateShowType result);

    std::shared_ptr<AppEvaluateRequestData> data_;
};

}  // namespace kx
