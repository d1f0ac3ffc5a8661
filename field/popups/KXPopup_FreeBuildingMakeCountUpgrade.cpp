/*
 * Shows the current and next limit of free buildings with the upgrade's price, and sends the
 * upgrade request on a click. Refresh reads all values afresh from LocalUserDataRules, both when
 * the popup shows and when ShopReceiver hears of a purchase. The receiver is registered in
 * OnInitialize and removed in OnRelease, so it also listens while the popup is hidden.
 */
#include "field/popups/KXPopup_FreeBuildingMakeCountUpgrade.h"

#include <string>

#include "app/core/messages/SceneMessageKind.h"
#include "engine/CloneMap.h"
#include "field/links/FieldPrompts.h"
#include "foundation/messaging/MessageReceiver.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/server/ServerRequestApi.h"
#include "popups/core/framework/PopupButtonBinding.h"

namespace kx {

// Refreshes the popup on a purchase of the in-app shop while it is shown.
class KXPopup_FreeBuildingMakeCountUpgrade::ShopReceiver : public MessageReceiver {
public:
    explicit ShopReceiver(KXPopup_FreeBuildingMakeCountUpgrade& popup) : popup_(popup) {}
    void OnMessageProc(const BusMessagePtr& message) override {
        // The receiver stays registered while the popup is hidden, hence the check; the next
        // OnShow refreshes anyway.
        if (message->Kind() == static_cast<int32_t>(SceneMessageKind::InAppShopBuySuccess) &&
            popup_.IsShow()) {
            popup_.Refresh();
        }
    }

private:
    // The popup owns the receiver and lets go of it in OnRelease, so the receiver must not be kept
    // alive elsewhere beyond that.
    KXPopup_FreeBuildingMakeCountUpgrade& popup_;
};

bool KXPopup_FreeBuildingMakeCountUpgrade::OnInitialize() {
    BindPopupButton(m_BuyButton, "OnClickBuy", [this] { OnClickBuy(); });
    receiver_ = std::make_shared<ShopReceiver>(*this);
    receiver_->RegistReceiver(static_cast<int32_t>(SceneMessageKind::InAppShopBuySuccess));
    return true;
}

void KXPopup_FreeBuildingMakeCountUpgrade::OnRelease() {
    // Without a dispatcher there is nothing to unregister from, and only the pointer is dropped.
    if (receiver_ && MessageReceiver::DefaultDispatcher() != nullptr) {
        receiver_->UnregistReceiver(static_cast<int32_t>(SceneMessageKind::InAppShopBuySuccess));
    }
    receiver_.reset();
}

bool KXPopup_FreeBuildingMakeCountUpgrade::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const FreeBuildingMakeCountUpgradeData*>(data) != nullptr;
}

bool KXPopup_FreeBuildingMakeCountUpgrade::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<FreeBuildingMakeCountUpgradeData>(GetPopupData());
    Refresh();
    // The data carries no values that Refresh needs; it only has to be of the right type, or the
    // show fails.
    return data_ != nullptr;
}

void KXPopup_FreeBuildingMakeCountUpgrade::Refresh() {
    if (auto* label = m_CurrCountLabel.Get()) {
        label->SetText(std::to_string(LocalUserDataRules::GetFreeBuildingMaxCount()));
    }
    const bool maxed = LocalUserDataRules::IsFreeBuildingUpgradeMaxed();
    if (auto* label = m_NextCountLabel.Get()) {
        // At the maximum there is no next limit to ask for, so a fixed text is shown.
        label->SetText(maxed ? "??" : std::to_string(LocalUserDataRules::GetNextFreeBuildingMaxCount()));
    }
    if (auto* group = m_UpgradeBtnGroup.Get()) {
        group->SetActive(!maxed);
    }
    if (auto* group = m_UpgradeMaxGroup.Get()) {
        group->SetActive(maxed);
    }
    // At the maximum no price is looked up; the label keeps its old text inside the group hidden
    // above.
    if (auto* label = m_BuyPriceLabel.Get(); label && !maxed) {
        label->SetText(std::to_string(LocalUserDataRules::GetFreeBuildingUpgradePrice()));
    }
}

void KXPopup_FreeBuildingMakeCountUpgrade::OnClickBuy() {
    // The answer may arrive after the popup is gone, so the callback holds a Ref instead of this
    // and checks it before confirming.
    engine::Ref<engine::Component> self(this);
    ServerRequestApi::UpgradeMakeFreeBuilding([self](ServerPacket& response) {
        auto* popup = static_cast<KXPopup_FreeBuildingMakeCountUpgrade*>(self.Get());
        if (!response.IsSuccess) {
            FieldPrompts::ShowNotEnoughGoldToast();
        } else if (popup) {
            popup->Confirm();
        }
    });
}

// Each widget field needs its line here so that a clone uses its own widgets. The receiver is left
// out because every initialised popup makes its own.
void KXPopup_FreeBuildingMakeCountUpgrade::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_CurrCountLabel = map.Remap(m_CurrCountLabel);
    m_NextCountLabel = map.Remap(m_NextCountLabel);
    m_BuyPriceLabel = map.Remap(m_BuyPriceLabel);
    m_UpgradeBtnGroup = map.Remap(m_UpgradeBtnGroup);
    m_UpgradeMaxGroup = map.Remap(m_UpgradeMaxGroup);
    m_BuyButton = map.Remap(m_BuyButton);
}

}  // namespace kx
