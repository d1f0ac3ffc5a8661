/*
 * Tests the shop from the controller down to the saved account: which offers are listed, what a
 * tap buys, and which message a failure or a restore shows. The fixture joins the popup test base
 * with the purchase test world, and a larger shop can replace the default one before the popup is
 * opened. Tests tap buttons, let frames pass and then compare the popups with the saved user and
 * the store. They also cover the separate ad removal offer, which sells the once-only item.
 */
#include "platform/shop/CashShopController.h"

#include <gtest/gtest.h>

#include "app/core/GameConstants.h"
#include "platform/shop/KXPopup_AdsBuyInduce.h"
#include "platform/shop/KXPopup_CashShopGetResult.h"
#include "platform/shop/KXPopup_InAppShop.h"
#include "platform/shop/ShopTemplates.h"
#include "popups/core/dialogs/KXPopup_CommonAutoHide.h"
#include "popups/core/dialogs/KXPopup_Error.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/platform/purchase/PurchaseFixture.h"
#include "tests/popups/core/PopupFixture.h"

namespace kx {
namespace {

using test::kInAppShop;

// The shop popup over the purchase stand-ins: offers are tapped on the UI camera.
class CashShopTest : public testing::PopupFixture, public test::PurchaseWorld {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        ShopTemplates::RegisterAll();
        CashShopController::Reset();
        StartWithoutProducts();
    }
    // The purchase manager goes first and the popup base last, so the manager is gone before the
    // base is taken down.
    void TearDown() override {
        SingletonHelper<KXIAPManager>::Destroy();
        CashShopController::Reset();
        PopupFixture::TearDown();
    }

    // Five simple offers, two bundles (only the first recommended) and the once-only offer, all sold.
    void UseLargeShop() {
        KXShopData* shop = tables.shops.GetByID(kInAppShop);
        // Table and catalogue are replaced together, because a table item that the store does not
        // sell is not registered as a product.
        shop->ShopItemDatas.clear();
        catalog.clear();
        for (uint32_t uid = 811; uid <= 818; ++uid) {
            const std::string id = "kx.offer." + std::to_string(uid);
            tables.AddShopItem(*shop, uid, id.c_str(), 10);
            KXShopItemData& item = *shop->ShopItemDatas.back();
            item.Name = "Offer " + std::to_string(uid);
            // 811 to 815 are simple and 816 to 818 are bundles by type. 818 is also the once-only
            // offer through its buy type, and the expected lists treat it as that.
            item.InAppShopType = uid >= 816 ? InAppShopType::Bundle : InAppShopType::Simple;
            item.IsRecommand = uid == 816;
            item.ItemBuyType = uid == 818 ? ItemBuyType::Once : ItemBuyType::Continue;
            StoreProduct product;
            product.Definition.Id = id;
            // The price follows from the id, so a test can tell offers apart: 812 gives "$2.99"
            // and 818 gives "$8.99".
            product.PriceText = "$" + std::to_string(uid - 810) + ".99";
            catalog.push_back(product);
        }
        // Starts the purchase side again, since SetUp started it with the smaller shop.
        StartWithoutProducts();
    }

    KXPopup_InAppShop* OpenShop() {
        CashShopController::OpenInAppShop();
        Settle();
        return PopupHelper::GetPopup<KXPopup_InAppShop>(PopupKind::InAppShop);
    }
    // Visibility is taken through the whole hierarchy, so a cell under a hidden parent does not
    // count. The result keeps the list's order, which the tests compare as well.
    static std::vector<uint32_t> ShownItems(const KXPopup_InAppShop& popup) {
        std::vector<uint32_t> shown;
        for (const auto& cell : popup.List()->Cells()) {
            if (cell->GetNode().IsActiveInHierarchy()) {
                shown.push_back(cell->ShopItemUID());
            }
        }
        return shown;
    }
    // Finds hidden cells too, which the once-only test needs in order to check that a cell has
    // disappeared.
    static KXUIInAppShopItemObject* Cell(const KXPopup_InAppShop& popup, uint32_t item) {
        for (const auto& cell : popup.List()->Cells()) {
            if (cell->ShopItemUID() == item) {
                return cell.Get();
            }
        }
        return nullptr;
    }
    // An empty result means that no error popup is open, so comparing with "" asserts that there
    // was no error. The cast is unchecked and relies on the error popup carrying ErrorData.
    std::string ErrorMessage() {
        auto* error = PopupHelper::GetPopup<KXPopup_Error>(PopupKind::Error);
        if (error == nullptr || !PopupHelper::IsPopupShown(PopupKind::Error)) {
            return "";
        }
        return static_cast<KXPopup_Error::ErrorData&>(*error->GetPopupData()).message;
    }
};

TEST_F(CashShopTest, CallersDuringOneRunAllHearItsResult) {
    std::vector<bool> results;
    for (int i = 0; i < 3; ++i) {
        CashShopController::BuildCashShopItemList([&](bool ok) { results.push_back(ok); });
    }
    // No frame passes between the calls and this check, so all three callbacks must have run by
    // the time the last call returns.
    EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(CashShopController::IsInitialized());
    EXPECT_EQ(iap->Products().size(), 3u) << "the unsold table item is not registered";
}

TEST_F(CashShopTest, SimpleViewShowsAFewOffersAndMoreOffersShowsAll) {
    UseLargeShop();
    KXPopup_InAppShop* popup = OpenShop();
    ASSERT_NE(popup, nullptr);
    // Two simple offers (one place is the once-only offer's), the recommended bundle, the once-only.
    EXPECT_EQ(ShownItems(*popup), (std::vector<uint32_t>{811, 812, 816, 818}));
    EXPECT_EQ(Cell(*popup, 812)->m_PriceLabel->GetText(), "$2.99") << "the store's price";

    Tap(&popup->List()->m_MoreOffersButton->GetNode());
    EXPECT_EQ(ShownItems(*popup), (std::vector<uint32_t>{811, 812, 813, 814, 815, 816, 817, 818}));
    EXPECT_FALSE(popup->List()->m_MoreOffsetGroup->IsActiveSelf());
}

TEST_F(CashShopTest, TappingAnOfferBuysItAndTheOnceOnlyOfferThenDisappears) {
    UseLargeShop();
    KXPopup_InAppShop* popup = OpenShop();
    const int64_t goldBefore = savedUser().Gold;
    Tap(&Cell(*popup, 818)->m_Button->GetNode());
    Step(2);
    // The 10 is the amount given to AddShopItem when the large shop was built.
    EXPECT_EQ(savedUser().Gold, goldBefore + 10);
    EXPECT_EQ(savedUser().OnlyonePurchase01, 1);
    // An empty pending list shows that the purchase was also confirmed to the store, not just
    // granted.
    EXPECT_TRUE(store->PendingPurchases().empty());
    EXPECT_EQ(ErrorMessage(), "");
    std::vector<uint32_t> listed;
    // The list is built afresh from the saved user and drops 818 at once, while the open popup
    // still has its old cell until the result is closed.
    for (const InAppShopItemData& d : CashShopController::BuildShopItemList()) {
        listed.push_back(d.ShopItemUID);
    }
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 818u), 0);
    // The shop catches up once the purchase result is dismissed.
    auto* result = PopupHelper::GetPopup<KXPopup_CashShopGetResult>(PopupKind::CashShopGetResult);
    ASSERT_NE(result, nullptr);
    Tap(result->GetNode().Find("OK"));
    Settle();
    EXPECT_FALSE(Cell(*popup, 818)->GetNode().IsActiveInHierarchy());
}

TEST_F(CashShopTest, AForgedReceiptShowsTheFailureAndGrantsNothing) {
    KXPopup_InAppShop* popup = OpenShop();
    const int64_t goldBefore = savedUser().Gold;
    // Has to be set before the tap, as it affects the next receipt the store makes.
    store->ForgeNextReceipt();
    Tap(&Cell(*popup, 802)->m_Button->GetNode());
    Step(2);
    EXPECT_NE(ErrorMessage().find("LocalReceiptCheckFailed"), std::string::npos) << ErrorMessage();
    EXPECT_EQ(savedUser().Gold, goldBefore);
    EXPECT_EQ(savedUser().TotalPurchaseCount, 0);
}

TEST_F(CashShopTest, BuyingBeforeTheStoreStartedShowsTheInitialiseError) {
    CashShopController::BuyProdect(kInAppShop, 801);
    Settle();
    EXPECT_EQ(ErrorMessage(), "text511234");
    // The next number is still 1, so the request was turned down before the store made a
    // transaction.
    EXPECT_EQ(store->NextTransactionNumber(), 1);
}

TEST_F(CashShopTest, ABuildingShopRowNeverYieldsAnInAppOffer) {
    tables.shops.GetByID(kInAppShop)->ShopType = ShopType::Building;
    iap->BuildProduct(
        test::ShopInfos(), [](bool) {}, nullptr, nullptr);
    // The manager does start, so the empty list below comes from the shop's type and not from a
    // failed start.
    ASSERT_TRUE(iap->IsInitialized());
    EXPECT_TRUE(CashShopController::BuildShopItemList().empty());
}

TEST_F(CashShopTest, RestoreOnThisStoreOnlyTellsThatTheOnceOnlyOfferIsOwned) {
    CashShopController::RestoreTransaction();
    Settle();
    // With nothing owned the restore stays silent. The count is then set by hand, so the second
    // call differs in ownership alone.
    EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::CommonAutoHide));
    savedUser().OnlyonePurchase01 = 1;
    CashShopController::RestoreTransaction();
    Settle();
    auto* toast = PopupHelper::GetPopup<KXPopup_CommonAutoHide>(PopupKind::CommonAutoHide);
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->GetData(), nullptr);
    EXPECT_EQ(toast->GetData()->message, "text633090");
}

TEST_F(CashShopTest, TheAdRemovalOfferShowsTheStorePriceBuysOnceAndThenOnlyCloses) {
    GameConstants::OnceItemShopUID = kInAppShop;
    GameConstants::OnceItemUID = 803;
    // Entry 2 is the product of item 803. The price is changed before the restart and Cache(), so
    // that the offer shows the new text.
    catalog[2].PriceText = "$4.99";
    StartWithoutProducts();
    CashShopController::Cache();
    PopupHelper::OpenPopup(std::make_shared<KXPopup_AdsBuyInduce::AdsBuyInduceData>());
    Settle();
    auto* offer = PopupHelper::GetPopup<KXPopup_AdsBuyInduce>(PopupKind::AdsBuyInduce);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->m_BuyPriceLabel->GetText(), "$4.99");
    const engine::Vec3 button = offer->m_BuyButton->GetNode().GetTransform().GetPosition();
    const engine::Vec3 price = offer->m_BuyPriceLabel->GetNode().GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(price.x, button.x) << "the price is written on its button";
    EXPECT_FLOAT_EQ(price.y, button.y);

    Tap(&offer->m_BuyButton->GetNode());
    Step(2);
    EXPECT_EQ(savedUser().OnlyonePurchase01, 1);
    EXPECT_EQ(savedUser().TotalPurchaseCount, 1);
    ASSERT_TRUE(offer->IsShow());
    auto* result = PopupHelper::GetPopup<KXPopup_CashShopGetResult>(PopupKind::CashShopGetResult);
    ASSERT_TRUE(result != nullptr && result->IsShow()) << "the purchase result covers the offer";
    // The offer stays open beneath the result, so this tap aims at a covered button. If it got
    // through, the offer would close or the purchase count would rise.
    Tap(&offer->m_BuyButton->GetNode());
    Settle();
    EXPECT_TRUE(result->IsShow()) << "a tap on the offer under the result reaches the result's dim only";
    Tap(result->GetNode().Find("OK"));
    Settle();
    ASSERT_FALSE(result->IsShow());
    Tap(&offer->m_BuyButton->GetNode());
    Settle();
    EXPECT_FALSE(offer->IsShow()) << "ads are removed: the offer only closes";
    EXPECT_EQ(savedUser().TotalPurchaseCount, 1);
    // TearDown does not touch these process-wide values, so they are put back here for the tests
    // that follow.
    GameConstants::OnceItemShopUID = 0;
    GameConstants::OnceItemUID = 0;
}

}  // namespace
}  // namespace kx
