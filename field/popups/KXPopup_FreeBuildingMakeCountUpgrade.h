#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

class MessageReceiver;

// Raises how many free buildings the free-building button can hold, for material. It sends the request
// itself; a purchase in the in-app shop while it is open refreshes it.
class KXPopup_FreeBuildingMakeCountUpgrade
    : public engine::Cloneable<KXPopup_FreeBuildingMakeCountUpgrade, KXPopupObject> {
public:
    class FreeBuildingMakeCountUpgradeData : public PopupData {
    public:
        FreeBuildingMakeCountUpgradeData() : PopupData(PopupKind::FreeBuildingMakeCountUpgrade) {}
    };

    engine::Ref<engine::ui::UILabel> m_CurrCountLabel;
    engine::Ref<engine::ui::UILabel> m_NextCountLabel;
    engine::Ref<engine::ui::UILabel> m_BuyPriceLabel;
    engine::Ref<engine::Node> m_UpgradeBtnGroup;
    engine::Ref<engine::Node> m_UpgradeMaxGroup;
    engine::Ref<UIButton> m_BuyButton;

    void OnClickBuy();
    void OnClickClose() { Close(false); }
    void Refresh();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    void OnRelease() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override { data_.reset(); }

private:
    class ShopReceiver;

    std::shared_ptr<FreeBuildingMakeCountUpgradeData> data_;
    // Made by the initialised copy only, so a template never holds one to share.
    std::shared_ptr<ShopReceiver> receiver_;
};

}  // namespace kx
