#include "platform/shop/KXPopup_CashShopGetResult.h"

#include <gtest/gtest.h>

#include "app/core/messages/SceneMessageKind.h"
#include "foundation/messaging/IMessageReceiver.h"
#include "foundation/messaging/MessageDispatcher.h"
#include "foundation/messaging/MessagePost.h"
#include "platform/shop/CashShopController.h"
#include "platform/shop/KXPopup_InAppShop.h"
#include "platform/shop/ShopTemplates.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/platform/purchase/PurchaseFixture.h"
#include "tests/popups/core/PopupFixture.h"

namespace kx {
namespace {

using test::kInAppShop;

constexpr int32_t kBuySuccessKind = static_cast<int32_t>(SceneMessageKind::InAppShopBuySuccess);

// Counts the purchase close steps: each one announces the bought reward once on the bus.
struct BuySuccessCounter final : IMessageReceiver {
    BuySuccessCounter() {
        SingletonHelper<MessageDispatcher>::SetInstance(&dispatcher);
        MessagePost::AddReceiver(kBuySuccessKind, this);
    }
    ~BuySuccessCounter() override {
        MessagePost::RemoveReceiver(kBuySuccessKind, this);
        SingletonHelper<MessageDispatcher>::SetInstance(nullptr);
    }
    void RegistReceiver(int32_t) override {}
    void UnregistReceiver(int32_t) override {}
    void OnMessageProc(const BusMessagePtr& message) override { count += message->Kind() == kBuySuccessKind; }
    int Count() {
        dispatcher.Tick();
        return count;
    }
    MessageDispatcher dispatcher;
    int count = 0;
};

class CashShopGetResultTest : public testing::PopupFixture, public test::PurchaseWorld {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        ShopTemplates::RegisterAll();
        CashShopController::Reset();
        KXShopData* shop = tables.shops.GetByID(kInAppShop);
        for (const auto& item : shop->ShopItemDatas) {
            item->Name = "Offer " + std::to_string(item->UID);
            item->InAppShopType = item->UID == 801 ? InAppShopType::Bundle : InAppShopType::Simple;
            // The simple view shows only the recommended bundle.
            item->IsRecommand = item->UID == 801;
        }
        StartWithoutProducts();
    }
    void TearDown() override {
        SingletonHelper<KXIAPManager>::Destroy();
        CashShopController::Reset();
        PopupFixture::TearDown();
    }

    KXUIInAppShopItemObject* ShopCell(uint32_t item) {
        CashShopController::OpenInAppShop();
        Settle();
        auto* shop = PopupHelper::GetPopup<KXPopup_InAppShop>(PopupKind::InAppShop);
        if (shop == nullptr) {
            return nullptr;
        }
        for (const auto& cell : shop->List()->Cells()) {
            if (cell->ShopItemUID() == item) {
                return cell.Get();
            }
        }
        return nullptr;
    }
};

TEST_F(CashShopGetResultTest, ThePurchaseShowsTheBoughtCellAndOkClosesItRunningTheCloseStepOnce) {
    struct Case {
        uint32_t item;
        engine::Ref<KXUIInAppShopItemObject> KXPopup_CashShopGetResult::*cell;
    };
    const Case cases[] = {
        {801, &KXPopup_CashShopGetResult::m_BundleItemObject},
        {802, &KXPopup_CashShopGetResult::m_SimpleItemObject},
        {803, &KXPopup_CashShopGetResult::m_OnceItemObject},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        BuySuccessCounter closeSteps;
        KXUIInAppShopItemObject* offer = ShopCell(c.item);
        ASSERT_NE(offer, nullptr);
        Tap(&offer->m_Button->GetNode());
        Step(2);

        auto* result = PopupHelper::GetPopup<KXPopup_CashShopGetResult>(PopupKind::CashShopGetResult);
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(PopupHelper::IsPopupShown(PopupKind::CashShopGetResult));
        KXUIInAppShopItemObject* shown = result->ShownCell();
        ASSERT_EQ(shown, (result->*c.cell).Get()) << "the cell of the bought kind";
        EXPECT_EQ(shown->ShopItemUID(), c.item);
        EXPECT_EQ(shown->m_DisplayLabel->GetText(), "Offer " + std::to_string(c.item));
        EXPECT_EQ(closeSteps.Count(), 0) << "the close step waits for the popup";

        engine::Node* ok = result->GetNode().Find("OK");
        ASSERT_NE(ok, nullptr);
        Tap(ok);
        Settle();
        EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::CashShopGetResult));
        EXPECT_EQ(result->ShownCell(), nullptr);
        EXPECT_EQ(closeSteps.Count(), 1);
        PopupHelper::ClosePopup(PopupKind::InAppShop);
        Settle();
    }
}

}  // namespace
}  // namespace kx
