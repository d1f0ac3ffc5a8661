#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// Offers an hour of every building's gold for a rewarded ad; the opener grants it on confirm.
class KXPopup_GoldBoost : public engine::Cloneable<KXPopup_GoldBoost, KXPopupObject> {
public:
    static constexpr uint32_t kGoldText = 653826;

    class GoldBoostData : public PopupData {
    public:
        GoldBoostData() : PopupData(PopupKind::GoldBoost) {}
    };

    engine::Ref<engine::ui::UILabel> m_GoldLabel;
    engine::Ref<UIButton> m_AdsButton;

    void OnClickAds();
    void OnClickClose() { Close(false); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override { data_.reset(); }

private:
    std::shared_ptr<GoldBoostData> data_;
};

}  // namespace kx
