/*
 * Drives the shop popup and the purchase result popup with taps, drags and the back key over the
 * purchase test world. The tests find an offer's cell in the opened shop, tap its button and then
 * look at the result popup, or else inspect the cell's pictures, counts and layout directly. Bus
 * messages are counted by a receiver that installs its own dispatcher for as long as it lives.
 * Tables are edited before the shop is opened, since the cells are checked against the edited
 * rows.
 */
#include "platform/shop/KXPopup_CashShopGetResult.h"

#include <gtest/gtest.h>

#include "app/core/GameConstants.h"
#include "app/core/messages/SceneMessageKind.h"
#include "engine/ui/UICamera.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "foundation/messaging/IMessageReceiver.h"
#include "foundation/messaging/MessageDispatcher.h"
#include "foundation/messaging/MessagePost.h"
#include "ingameui/effects/templates/EffectTemplates.h"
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
constexpr int32_t kRefreshKind = static_cast<int32_t>(SceneMessageKind::UpdateUIAllByReward);
constexpr uint32_t kPotionItem = 8001;

// Counts bus messages of one kind; by default the purchase close steps, each of which announces the
// bought reward once.
struct BuySuccessCounter final : IMessageReceiver {
    // Installs the dispatcher before registering, and the destructor undoes both in reverse, so
    // the instance pointer is cleared before the member it points to is destroyed. Keep one
    // counter alive at a time: the destructor sets the instance to null whoever set it last.
    explicit BuySuccessCounter(int32_t counted = kBuySuccessKind) : kind(counted) {
        SingletonHelper<MessageDispatcher>::SetInstance(&dispatcher);
        MessagePost::AddReceiver(kind, this);
    }
    ~BuySuccessCounter() override {
        MessagePost::RemoveReceiver(kind, this);
        SingletonHelper<MessageDispatcher>::SetInstance(nullptr);
    }
    // Registration is done directly in the constructor and destructor, so these two hooks have
    // nothing to do.
    void RegistReceiver(int32_t) override {}
    void UnregistReceiver(int32_t) override {}
    void OnMessageProc(const BusMessagePtr& message) override { count += message->Kind() == kind; }
    // Ticks the dispatcher first, so that a message still waiting there is counted too. The total
    // runs on from construction and is not reset by reading it.
    int Count() {
        dispatcher.Tick();
        return count;
    }
    int32_t kind;
    MessageDispatcher dispatcher;
    int count = 0;
};

class CashShopGetResultTest : public testing::PopupFixture, public test::PurchaseWorld {
protected:
    // The rows are named and typed before the purchase manager is started. Item 803 gets the
    // Simple type here, yet its purchase is expected in m_OnceItemObject, so the type alone does
    // not decide which cell is used.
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
    // BundleItemUIDs is shared by the whole process and one test fills it. Clearing it here also
    // covers a test that stops early at a failed ASSERT, because gtest still runs TearDown then.
    void TearDown() override {
        GameConstants::BundleItemUIDs.clear();
        SingletonHelper<KXIAPManager>::Destroy();
        CashShopController::Reset();
        PopupFixture::TearDown();
    }

    // Opens the shop and searches its cells by item id, returning null when the popup or the cell
    // is not there. A hidden cell is returned as well, so callers check visibility themselves. The
    // list keeps ownership, so use the pointer only while the shop's cells stand.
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
        // A pointer to member lets a row name the cell it expects before any popup exists; it is
        // applied to the actual popup further down.
        engine::Ref<KXUIInAppShopItemObject> KXPopup_CashShopGetResult::*cell;
    };
    const Case cases[] = {
        {801, &KXPopup_CashShopGetResult::m_BundleItemObject},
        {802, &KXPopup_CashShopGetResult::m_SimpleItemObject},
        {803, &KXPopup_CashShopGetResult::m_OnceItemObject},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // A new counter for every round starts again at zero, so the single close step expected at
        // the end belongs to this purchase.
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
        // Count() ticks the dispatcher, so zero means that nothing was posted yet, not that a
        // message is still queued.
        EXPECT_EQ(closeSteps.Count(), 0) << "the close step waits for the popup";
        EXPECT_FALSE(shown->m_Button->GetNode().IsActiveInHierarchy()) << "the bought offer is no second buy";
        EXPECT_FALSE(shown->m_PriceLabel->GetNode().IsActiveInHierarchy());

        engine::Node* ok = result->GetNode().Find("OK");
        ASSERT_NE(ok, nullptr);
        Tap(ok);
        Settle();
        EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::CashShopGetResult));
        // The popup is read after it was closed, so this relies on closing hiding the object and
        // not destroying it.
        EXPECT_EQ(result->ShownCell(), nullptr);
        EXPECT_EQ(closeSteps.Count(), 1);
        PopupHelper::ClosePopup(PopupKind::InAppShop);
        Settle();
    }
}

TEST_F(CashShopGetResultTest, AnOfferShowsItsPictureItsBundleBackgroundAndWhatItGives) {
    auto potion = std::make_unique<KXItemData_Consume>();
    potion->UID = kPotionItem;
    potion->IconSprite = "Item_Potion";
    tables.items.Datas.Insert(kPotionItem, std::move(potion));
    tables.items.GetItemByUID(test::kGoldItem)->IconSprite = "Goods_Gold";
    // GetByID hands out the base type, and the cast gives null if the row is another kind of drop.
    // Drop 1802 is what item 802 gives, as the checks on its cell show.
    auto* drop = dynamic_cast<KXRewardDropAssign*>(tables.drops.GetByID(1802));
    ASSERT_NE(drop, nullptr);
    drop->IconSprite = "Shop_GoldPile";
    auto group = std::make_unique<KXRewardDropAssignItemGroup>();
    auto entry = std::make_unique<KXRewardDropAssignItem>();
    entry->ItemRefUID = kPotionItem;
    // Equal minimum and maximum fix the count, so the label has one possible text.
    entry->MinCount = entry->MaxCount = 1500;
    group->Datas.push_back(std::move(entry));
    drop->Datas.push_back(std::move(group));
    // The position in this list picks the background: 801 is at 0 and 802 at 1. Item 804 is not
    // listed and is expected to show background 0.
    GameConstants::BundleItemUIDs = {801, 802};

    struct Case {
        uint32_t item;
        size_t background;
        std::vector<std::string> counts;
    };
    for (const Case& c : {Case{801, 0, {"100"}}, Case{802, 1, {"1,000", "1500"}}, Case{804, 0, {"5"}}}) {
        SCOPED_TRACE(c.item);
        KXUIInAppShopItemObject* cell = ShopCell(c.item);
        ASSERT_NE(cell, nullptr);
        // Comparing every background with the expected index also proves that the others are
        // switched off.
        for (size_t i = 0; i < cell->m_BundleBGContainer.size(); ++i) {
            EXPECT_EQ(cell->m_BundleBGContainer[i]->IsActiveSelf(), i == c.background) << i;
        }
        std::vector<std::string> counts;
        for (const auto& reward : cell->m_GoldShopReawrdItemList) {
            // Slots without a reward stay in the list but inactive, so they are skipped; otherwise
            // their labels would be compared too.
            if (reward->GetNode().IsActiveSelf()) {
                counts.push_back(reward->m_CountLabel->GetText());
            }
        }
        EXPECT_EQ(counts, c.counts) << "gold with separators, other items in plain digits";
        EXPECT_EQ(cell->m_GoldShopReawrdItemList[0]->ItemUID(), test::kGoldItem);
        EXPECT_EQ(cell->m_GoldShopReawrdItemList[0]->m_IconSprite->spriteName, "Goods_Gold");
        PopupHelper::ClosePopup(PopupKind::InAppShop);
        Settle();
    }
    KXUIInAppShopItemObject* cell = ShopCell(802);
    EXPECT_EQ(cell->m_MainIconSprite->spriteName, "Shop_GoldPile");
    EXPECT_EQ(cell->m_GoldShopReawrdItemList[1]->m_IconSprite->spriteName, "Item_Potion");
}

// A pack once showed only three of its five rewards.
TEST_F(CashShopGetResultTest, APackOfFiveShowsEveryRewardInTwoRowsInsideItsCell) {
    auto* drop = dynamic_cast<KXRewardDropAssign*>(tables.drops.GetByID(1802));
    ASSERT_NE(drop, nullptr);
    // Adds one gold group at a time until there are five. Starting from one group, the added
    // counts are 10001, 10002, 10003 and 10004, so each reward has its own amount.
    while (drop->Datas.size() < 5) {
        auto group = std::make_unique<KXRewardDropAssignItemGroup>();
        auto entry = std::make_unique<KXRewardDropAssignItem>();
        entry->ItemRefUID = test::kGoldItem;
        entry->MinCount = entry->MaxCount = static_cast<int32_t>(10000 + drop->Datas.size());
        group->Datas.push_back(std::move(entry));
        drop->Datas.push_back(std::move(group));
    }
    KXUIInAppShopItemObject* cell = ShopCell(802);
    ASSERT_NE(cell, nullptr);
    std::vector<engine::Vec3> places;
    for (const auto& reward : cell->m_GoldShopReawrdItemList) {
        if (reward->GetNode().IsActiveSelf()) {
            places.push_back(reward->GetTransform().GetLocalPosition());
        }
    }
    ASSERT_EQ(places.size(), 5u);
    EXPECT_GT(places[0].y, places[3].y) << "the last two in a second row";
    for (const engine::Vec3& place : places) {
        // Both values are local positions, so reward and button must be placed in the same frame.
        // The margins add up: the button has to be more than 145 units to the right of the reward.
        // Likewise the check below needs a y above -47.
        EXPECT_LT(place.x + 70, cell->m_Button->GetTransform().GetLocalPosition().x - 75)
            << "clear of the buy button";
        EXPECT_GT(place.y - 18, -65) << "inside the cell";
    }
}

TEST_F(CashShopGetResultTest, TheOffersScrollInsideTheWindowAndStillBuyWhereTheyScrolledTo) {
    CashShopController::OpenInAppShop();
    Settle();
    auto* popup = PopupHelper::GetPopup<KXPopup_InAppShop>(PopupKind::InAppShop);
    ASSERT_NE(popup, nullptr);
    KXUIInAppShopItemList* list = popup->List();
    // A window two rows high, so the offers overflow it.
    list->SetScrollViewRegionW(2 * KXUIInAppShopItemList::kCellSpacing);
    // The full view is needed here: the simple view shows fewer offers, and the test needs enough
    // rows to overflow the window.
    Tap(&list->m_MoreOffersButton->GetNode());
    std::vector<KXUIInAppShopItemObject*> shown;
    for (const auto& cell : list->Cells()) {
        if (cell->GetActive()) {
            shown.push_back(cell.Get());
        }
    }
    ASSERT_GE(shown.size(), 3u);
    // Subtracting the lower cell from the upper one also fixes the order: a swapped pair would
    // give a negative distance.
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_FLOAT_EQ(
            shown[i - 1]->GetTransform().GetPosition().y - shown[i]->GetTransform().GetPosition().y,
            KXUIInAppShopItemList::kCellSpacing)
            << "one row per offer";
    }
    engine::ui::UIPanel* clip = list->m_ScrollViewPanel.Get();
    // Without clipping, the visibility checks that follow would say nothing about the window, so
    // the test stops here.
    ASSERT_TRUE(clip->ClipsContent());
    KXUIInAppShopItemObject* first = shown.front();
    KXUIInAppShopItemObject* last = shown.back();
    const engine::Vec3 before = first->GetTransform().GetPosition();
    EXPECT_TRUE(clip->IsVisible({before.x, before.y}));
    // The last offer is judged by its button and not by its cell, because the button is what gets
    // tapped after the scroll.
    const engine::Vec3 lastBefore = last->m_Button->GetTransform().GetPosition();
    EXPECT_FALSE(clip->IsVisible({lastBefore.x, lastBefore.y})) << "the last offer starts below the window";

    // The player drags the list up from the first offer's picture.
    const engine::ui::Vec2 from = camera->WorldToScreen({before.x - 220, before.y});
    const engine::ui::Vec2 to = camera->WorldToScreen({before.x - 220, before.y + 600});
    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Began, from);
    // The drag is split into six moves with a frame after each, so the list can follow as it would
    // a finger. At step 3, t is 0.5 and the touch is 300 units up; at step 6 it is exactly at the
    // end point.
    for (int step = 1; step <= 6; ++step) {
        const float t = static_cast<float>(step) / 6;
        camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Moved,
                             {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        Step();
    }
    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Ended, to);
    // Lets any movement left after the release come to rest, so that the positions read next are
    // final.
    Settle();
    const engine::Vec3 after = first->GetTransform().GetPosition();
    EXPECT_GT(after.y, before.y) << "the list followed the drag";
    const engine::Vec3 lastAfter = last->m_Button->GetTransform().GetPosition();
    ASSERT_TRUE(clip->IsVisible({lastAfter.x, lastAfter.y})) << "the last offer scrolled into the window";

    Tap(&last->m_Button->GetNode());
    Step(2);
    ASSERT_TRUE(PopupHelper::IsPopupShown(PopupKind::CashShopGetResult));
    auto* result = PopupHelper::GetPopup<KXPopup_CashShopGetResult>(PopupKind::CashShopGetResult);
    // The tap is made at the button's new place, so a match shows that touches reach the scrolled
    // offer and not the one that was there before.
    EXPECT_EQ(result->ShownCell()->ShopItemUID(), last->ShopItemUID());
}

TEST_F(CashShopGetResultTest,
       TheBackKeyClosesThePurchaseResultWhoseGoldFliesToTheGoodsBarBeforeEveryScreenRefreshes) {
    // The bar's pieces are the game's effects, which take their time.
    EffectTemplates::Register();
    KXUIGoodsInfo::Create();
    // Must exist before the purchase, since it installs the dispatcher and would miss a refresh
    // posted earlier.
    BuySuccessCounter refreshes(kRefreshKind);
    KXUIInAppShopItemObject* offer = ShopCell(802);
    ASSERT_NE(offer, nullptr);
    Tap(&offer->m_Button->GetNode());
    Step(2);
    auto* result = PopupHelper::GetPopup<KXPopup_CashShopGetResult>(PopupKind::CashShopGetResult);
    ASSERT_TRUE(result != nullptr && result->IsShow());
    Settle();
    PressBack();
    Settle();
    EXPECT_FALSE(result->IsShow());
    // The flight still runs after Settle, which therefore does not wait for it. It is read before
    // refreshes.Count() ticks the dispatcher and takes in the refresh.
    EXPECT_EQ(KXUIGoodsInfo::Get()->GetRunningFlightCount(), 1) << "the bought gold flies";
    EXPECT_EQ(refreshes.Count(), 1);
    KXUIGoodsInfo::Release();
}

}  // namespace
}  // namespace kx
