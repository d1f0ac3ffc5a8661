/*
 * Offers the once-only item at the store's price and passes the click to CashShopController. The
 * popup does not wait for a result itself: its receiver listens for the buy-success message
 * between OnInitialize and OnRelease and closes it then.
 */
#include "platform/shop/KXPopup_AdsBuyInduce.h"

#include "app/core/GameConstants.h"
#include "app/core/messages/SceneMessageKind.h"
#include "engine/CloneMap.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "platform/purchase/KXIAPManager.h"
#include "platform/shop/CashShopController.h"
#include "popups/core/framework/PopupButtonBinding.h"
#include "tables/records/ShopRecords.h"

namespace kx {
namespace {

constexpr int32_t kBuySuccessKind = static_cast<int32_t>(SceneMessageKind::InAppShopBuySuccess);

}  // namespace

// The receiver is left out because it holds a reference to the popup it was made for; the copy
// gets its own in OnInitialize.
KXPopup_AdsBuyInduce::KXPopup_AdsBuyInduce(const KXPopup_AdsBuyInduce& other)
    : Cloneable(other), m_BuyPriceLabel(other.m_BuyPriceLabel), m_BuyButton(other.m_BuyButton) {}

bool KXPopup_AdsBuyInduce::OnInitialize() {
    BindPopupButton(m_BuyButton, "OnClickBuyShopItem", [this] { OnClickBuyShopItem(); });
    receiver_ = std::make_unique<Receiver>(*this);
    receiver_->RegistReceiver(kBuySuccessKind);
    return true;
}

void KXPopup_AdsBuyInduce::OnRelease() {
    // The check lets a release without a registration, or a second release, pass without effect.
    if (receiver_ != nullptr) {
        receiver_->UnregistReceiver(kBuySuccessKind);
        receiver_.reset();
    }
}

bool KXPopup_AdsBuyInduce::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const AdsBuyInduceData*>(data) != nullptr;
}

bool KXPopup_AdsBuyInduce::OnShow(PopupData&) {
    const auto* shops = SingletonHelper<KXShopCategory>::Instance();
    const KXShopItemData* item =
        shops == nullptr ? nullptr : shops->GetShopItemDataByItemUID(GameConstants::OnceItemUID);
    auto* label = m_BuyPriceLabel.Get();
    if (item != nullptr && label != nullptr) {
        const KXIAPManager* manager = KXIAPManager::Instance();
        // The store's price is available only after the manager is initialized and knows the item;
        // until then the label reads "Buy". Without an item or a label the popup still opens, with
        // the text left as it was.
        const IapProductEntry* product =
            manager != nullptr && manager->IsInitialized() ? manager->GetByItemUID(item->UID) : nullptr;
        label->SetText(product != nullptr ? product->PriceText() : "Buy");
    }
    return true;
}

void KXPopup_AdsBuyInduce::OnClickBuyShopItem() {
    // Nothing is left to buy once the purchase is done, so the click only closes the popup.
    if (LocalUserDataRules::IsOncePurchaseDone()) {
        Close(false);
        return;
    }
    CashShopController::BuyProdect(GameConstants::OnceItemShopUID, GameConstants::OnceItemUID);
}

void KXPopup_AdsBuyInduce::OnMessageProc(const BusMessagePtr& message) {
    // A popup that is not shown ignores the message, as there is nothing to close.
    if (message != nullptr && message->Kind() == kBuySuccessKind && IsShow()) {
        Close(false);
    }
}

void KXPopup_AdsBuyInduce::RemapReferences(const engine::CloneMap& map) {
    // After cloning, the references still name the template's nodes; mapping them makes this copy
    // use its own label and button.
    KXPopupObject::RemapReferences(map);
    m_BuyPriceLabel = map.Remap(m_BuyPriceLabel);
    m_BuyButton = map.Remap(m_BuyButton);
}

}  // namespace kx
