#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "foundation/messaging/MessageReceiver.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// The offer to buy the removal of ads: shows the store's price and buys the once-only item; it closes
// itself once a purchase removed the ads.
class KXPopup_AdsBuyInduce : public engine::Cloneable<KXPopup_AdsBuyInduce, KXPopupObject> {
public:
    class AdsBuyInduceData : public PopupData {
    public:
        AdsBuyInduceData() : PopupData(PopupKind::AdsBuyInduce) {}
    };

    // Template settings.
    engine::Ref<engine::ui::UILabel> m_BuyPriceLabel;
    engine::Ref<UIButton> m_BuyButton;

    KXPopup_AdsBuyInduce() = default;
    // Copies the settings; the bus registration is made per copy.
    KXPopup_AdsBuyInduce(const KXPopup_AdsBuyInduce& other);

    void OnClickBuyShopItem();
    void OnMessageProc(const BusMessagePtr& message);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    void OnRelease() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;

private:
    class Receiver : public MessageReceiver {
    public:
        explicit Receiver(KXPopup_AdsBuyInduce& popup) : popup_(popup) {}
        void OnMessageProc(const BusMessagePtr& message) override { popup_.OnMessageProc(message); }

    private:
        KXPopup_AdsBuyInduce& popup_;
    };

    std::unique_ptr<Receiver> receiver_;
};

}  // namespace kx
