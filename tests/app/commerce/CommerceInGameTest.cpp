/*
 * Runs purchases, the daily reward and the language choice through the real popups of a booted
 * game, over a local store and a save in a temporary folder. SetUp boots into the field and
 * WireCommerce connects the field to the shop and the prompts; Restart does the same again over
 * the same folder. A purchase goes from an offer's button to the store, which holds it as pending
 * until the grant is made and then lists it as confirmed. The tests compare the account's gold
 * with those two lists and with the popups on screen.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/boot/BootFailure.h"
#include "app/commerce/CommerceWiring.h"
#include "app/core/GameConstants.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "field/links/FieldPlatform.h"
#include "field/links/FieldPrompts.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/save/LocalSaveManager.h"
#include "platform/mail/SupportMailer.h"
#include "platform/net/NetworkReachability.h"
#include "platform/purchase/KXIAPManager.h"
#include "platform/purchase/LocalStore.h"
#include "platform/shop/KXPopup_InAppShop.h"
#include "platform/shop/KXUIInAppShopItemObject.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/daily/KXPopup_DailyReward.h"
#include "popups/settings/KXPopup_SelectLanguageConfirm.h"
#include "popups/settings/KXPopup_SelectLanguageList.h"
#include "popups/settings/KXPopup_Setting.h"
#include "tables/records/ShopRecords.h"
#include "tests/app/support/GameHarness.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"
#include "uikit/buttons/UIButton.h"

namespace kx {
namespace {

using testing::GameHarness;

constexpr const char* kFieldMain = "UI Root/FieldParent/UIFieldMain";
// The shop table's first gold offer.
constexpr uint32_t kGoldOffer = 156417;
// The store's product for the same offer, used where a test starts a purchase at the store itself
// and not through the shop's button.
constexpr const char* kGoldOfferProduct = "kx.gold.1";

// Builds the path from the root down to the node, as Tap takes it, by putting each parent's name
// in front.
std::string PathOf(const engine::Node& node) {
    std::string path = node.GetName();
    for (const engine::Node* parent = node.GetParent(); parent != nullptr; parent = parent->GetParent()) {
        path = parent->GetName() + "/" + path;
    }
    return path;
}

// Every active label's text under the node, in tree order.
void CollectTexts(const engine::Node& node, std::vector<std::string>& texts) {
    // A hidden node ends the walk for its whole subtree, so texts below a closed panel are not
    // collected.
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    if (const auto* label = node.GetComponent<engine::ui::UILabel>()) {
        texts.push_back(label->GetText());
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        CollectTexts(*node.GetChild(i), texts);
    }
}

// Read from the save manager's account and not from the goods bar, so a number still counting up
// on the screen cannot disturb the checks.
int64_t SavedGold() {
    return LocalSaveManager::Get().GetAccount().UserData.Gold;
}

// The game booted into the field with the store, the purchase manager and the popups' hooks in place.
class CommerceInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        ASSERT_TRUE(game.TickTheTerms()) << BootFailure::Message();
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
        ASSERT_NO_FATAL_FAILURE(WireCommerce());
    }
    // A new start of the game over the same data folder, with no frame stepped since the last action.
    void Restart() {
        // The store and the purchase manager of the last run go first, so that WireCommerce works
        // with new ones and not with what the old run held in memory. The terms are not ticked
        // here, since SetUp has done so over the same folder.
        CommerceWiring::Release();
        game.Boot();
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
        ASSERT_NO_FATAL_FAILURE(WireCommerce());
    }
    void WireCommerce() {
        game.Step(60);
        // The boot's purchase-manager step makes them once the composition calls the wiring.
        if (CommerceWiring::Store() == nullptr) {
            ASSERT_EQ(CommerceWiring::CreatePurchaseManager(folder.Path()), "");
            CommerceWiring::WireHooks();
        }
        ASSERT_NE(KXIAPManager::Instance(), nullptr);
        // The field reaches the shop and the higher popups through the commerce links alone.
        FieldPlatform::Links platform;
        CommerceWiring::ApplyTo(platform);
        FieldPlatform::Wire(platform);
        FieldPrompts::Links prompts;
        CommerceWiring::ApplyTo(prompts);
        FieldPrompts::Wire(prompts);
        // Popups the field has opened by itself are closed, so that a later IsPopupShown speaks of
        // what the test did.
        PopupHelper::CloseAllPopups();
        game.Step(30);
    }
    // Runs before the fixture's members are destroyed, so the game and the folder still exist
    // while the wiring is taken down.
    void TearDown() override { CommerceWiring::Release(); }

    // Takes a null node as a failed tap, so a caller can assert on the result without a check of
    // its own.
    bool TapNode(const engine::Node* node) { return node != nullptr && game.Tap(PathOf(*node)); }
    template <class Popup>
    Popup* WaitForPopup(PopupKind kind) {
        // A wait that runs out is not reported here; callers assert on the returned pointer. The
        // steps after it give the popup time to open before anything in it is tapped.
        game.StepUntil([kind] { return PopupHelper::IsPopupShown(kind); }, 300);
        game.Step(30);
        return PopupHelper::GetPopup<Popup>(kind);
    }
    KXPopup_InAppShop* OpenShop() {
        FieldPlatform::OpenInAppShop();
        auto* shop = WaitForPopup<KXPopup_InAppShop>(PopupKind::InAppShop);
        // The purchase manager is awaited only after the popup, because opening the shop is what
        // registers the products. Purchases the store still holds are delivered from then on,
        // which the restart tests rely on.
        game.StepUntil([] { return KXIAPManager::Instance()->IsInitialized(); }, 300);
        game.Step(10);
        return shop;
    }
    static KXUIInAppShopItemObject* Offer(const KXPopup_InAppShop& shop, uint32_t item) {
        for (const auto& cell : shop.List()->Cells()) {
            // The list may hold empty cells, so each handle is checked before its item is
            // compared. Null is returned when no cell shows the item.
            if (cell.Get() != nullptr && cell->ShopItemUID() == item) {
                return cell.Get();
            }
        }
        return nullptr;
    }
    // Buys through the offer's button and closes whatever the purchase opened.
    void BuyFromTheShop(uint32_t item) {
        KXPopup_InAppShop* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        KXUIInAppShopItemObject* offer = Offer(*shop, item);
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(TapNode(&offer->m_Button->GetNode())) << game.DescribeTree("UI Root/PopupParent");
        // Whatever the purchase opened is still up on return: the forged receipt test looks for
        // its error popup, and tests that go on to open the shop again call CloseAllPopups first.
        game.Step(120);
    }

    std::vector<std::string> FieldTexts() const {
        std::vector<std::string> texts;
        // While the field is not there, as during a new start, the list is simply empty.
        if (const engine::Node* field = game.Find(kFieldMain)) {
            CollectTexts(*field, texts);
        }
        return texts;
    }

    kx::testsupport::TempFolder folder;
    // Declared after the folder because it is built from the folder's path, and destroyed before
    // it.
    GameHarness game{folder.Path()};
};

TEST_F(CommerceInGameTest, TheStoreSellsTheShopTablesProductsAtTheirSettingsPrices) {
    ASSERT_NE(OpenShop(), nullptr);
    std::vector<std::string> sold;
    for (const IapProductEntry& entry : KXIAPManager::Instance()->Products()) {
        sold.push_back(entry.ProductId() + " " + entry.PriceText());
    }
    // Compares whole lists, so a missing product, an extra one, a changed price or a different
    // order each fails.
    EXPECT_EQ(sold, (std::vector<std::string>{"kx.once.starter $0.99", "kx.gold.1 $0.99", "kx.gold.2 $4.99",
                                              "kx.gold.3 $9.99", "kx.bundle.1 $19.99"}));
}

TEST_F(CommerceInGameTest, ABuyTapGrantsOnceAndAForgedReceiptGrantsNothing) {
    const int64_t before = SavedGold();
    ASSERT_NO_FATAL_FAILURE(BuyFromTheShop(kGoldOffer));
    const int64_t granted = SavedGold();
    EXPECT_GT(granted, before);
    EXPECT_EQ(CommerceWiring::Store()->ConfirmedTransactions().size(), 1u);
    EXPECT_TRUE(CommerceWiring::Store()->PendingPurchases().empty());
    // More frames after the grant, to catch a purchase that is delivered or granted a second time.
    game.Step(120);
    EXPECT_EQ(SavedGold(), granted) << "granted once";

    PopupHelper::CloseAllPopups();
    game.Step(30);
    CommerceWiring::Store()->ForgeNextReceipt();
    // The same offer is bought again, so the receipt is the one thing that differs from the
    // purchase that was granted.
    ASSERT_NO_FATAL_FAILURE(BuyFromTheShop(kGoldOffer));
    EXPECT_EQ(SavedGold(), granted);
    EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::Error)) << game.DescribeTree("UI Root/PopupParent");
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

// The host's network, as the device reports it.
struct OnlineNetwork : IReachabilitySource {
    // A fixed answer keeps the mail test independent of the connection of the machine it runs on.
    bool IsInternetReachable() const override { return true; }
};

// The mails written to the data folder's outbox (no mailbox is configured), in name order.
std::vector<std::string> OutboxMails(const std::filesystem::path& dataFolder) {
    std::vector<std::string> mails;
    const std::filesystem::path outbox = dataFolder / SupportMailer::kOutboxFolder;
    // With an error code the iterator does not throw for a folder that cannot be opened; it equals
    // the end, and the result is an empty list. The test can therefore ask before the outbox
    // exists.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(outbox, error)) {
        if (entry.path().extension() == ".eml") {
            std::ifstream file(entry.path(), std::ios::binary);
            mails.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
    }
    return mails;
}

TEST_F(CommerceInGameTest, APurchaseSendsItsSupportMailToTheOutbox) {
    NetworkReachability::SetSource(std::make_shared<OnlineNetwork>());
    ASSERT_NO_FATAL_FAILURE(BuyFromTheShop(kGoldOffer));
    game.StepUntil(
        [this] {
            // Waits for the send before listing the folder, so that the mail is not read while it
            // is still being written.
            SupportMailer::WaitForSend();
            return !OutboxMails(folder.Path()).empty();
        },
        300);
    // Put back before the asserts below, since a failing one leaves the test at once and the
    // source would stay for later tests.
    NetworkReachability::SetSource(nullptr);
    const std::vector<std::string> mails = OutboxMails(folder.Path());
    ASSERT_EQ(mails.size(), 1u) << "the purchase mail was dropped";
    const std::string subject = "Tidal Forge Purchase Success";
    // Base64 turns every 3 bytes, or the rest of them, into 4 characters, and EVP_EncodeBlock
    // writes a closing zero as well. The subject has 28 bytes: (28 + 2) / 3 = 10 groups, 40
    // characters, 41 with the zero. The returned length leaves the zero out, so the resize below
    // cuts the text to 40.
    std::string encoded(4 * ((subject.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                       reinterpret_cast<const unsigned char*>(subject.data()),
                                       static_cast<int>(subject.size()));
    encoded.resize(static_cast<std::size_t>(length));
    // The header carries the subject as a MIME encoded word, so the plain text would not be found
    // in the mail.
    EXPECT_NE(mails.front().find("Subject: =?UTF-8?B?" + encoded + "?="), std::string::npos) << mails.front();
}

TEST_F(CommerceInGameTest, APurchaseCutOffByAQuitIsGrantedOnceAtTheNextStart) {
    const int64_t before = SavedGold();
    ASSERT_NO_FATAL_FAILURE(BuyFromTheShop(kGoldOffer));
    // An ordinary purchase is measured first, so the checks after the restarts can count in whole
    // purchases and need no amount from the shop table.
    const int64_t perPurchase = SavedGold() - before;
    ASSERT_GT(perPurchase, 0);
    PopupHelper::CloseAllPopups();
    game.Step(30);

    // The store delivers the next purchase and the game quits before its next frame.
    ASSERT_NE(OpenShop(), nullptr);
    // Started at the store directly and with no step afterwards, so the game has no frame in which
    // to grant it.
    CommerceWiring::Store()->InitiatePurchase(kGoldOfferProduct);
    ASSERT_EQ(CommerceWiring::Store()->PendingPurchases().size(), 1u) << "delivered, not yet granted";
    game.Quit();
    ASSERT_NO_FATAL_FAILURE(Restart());
    // The store delivers what it still holds once the shop registers its products again.
    ASSERT_NE(OpenShop(), nullptr);
    game.Step(120);
    // One grant from the measured purchase and one from the purchase that was cut off. A lost
    // purchase would leave one grant, a double delivery would make three.
    EXPECT_EQ(SavedGold(), before + 2 * perPurchase);
    EXPECT_TRUE(CommerceWiring::Store()->PendingPurchases().empty());

    // A second start shows that the grant was remembered on the disk and that the store no longer
    // holds the purchase.
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_NE(OpenShop(), nullptr);
    game.Step(120);
    EXPECT_EQ(SavedGold(), before + 2 * perPurchase) << "nothing is delivered twice";
}

// A paid purchase the server refused was once finished without its grant after a few tries.
TEST_F(CommerceInGameTest, APaidPurchaseTheServerCannotGrantWaitsAndIsGrantedWhenTheShopOpensAgain) {
    const int64_t before = SavedGold();
    // The shop table no longer holds the offer when the server looks it up.
    KXShopItemData* offer = SingletonHelper<KXShopCategory>::Instance()->GetShopItemDataByItemUID(kGoldOffer);
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(OpenShop(), nullptr);
    // The pointer leads into the table itself, so this hides the offer from a lookup by its
    // number: 156417 becomes 1156417. It is done after the shop has opened, so the cell is already
    // built and is still found under the old number.
    offer->UID = kGoldOffer + 1000000;
    KXUIInAppShopItemObject* cell =
        Offer(*PopupHelper::GetPopup<KXPopup_InAppShop>(PopupKind::InAppShop), kGoldOffer);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(TapNode(&cell->m_Button->GetNode()));
    game.Step(120);

    EXPECT_EQ(SavedGold(), before);
    EXPECT_EQ(CommerceWiring::Store()->PendingPurchases().size(), 1u) << "paid, kept unconfirmed";
    EXPECT_TRUE(CommerceWiring::Store()->ConfirmedTransactions().empty());
    ASSERT_TRUE(PopupHelper::IsPopupShown(PopupKind::Error)) << game.DescribeTree("UI Root/PopupParent");
    std::vector<std::string> told;
    CollectTexts(*game.Find("UI Root/PopupParent"), told);
    const std::string waiting = PopupHelper::Text(PopupHelper::kPurchaseWaitingText);
    // Looks for the waiting text inside each label, so the popup may put other words around it.
    EXPECT_NE(std::find_if(told.begin(), told.end(),
                           [&](const std::string& text) { return text.find(waiting) != std::string::npos; }),
              told.end())
        << game.DescribeTree("UI Root/PopupParent");

    // The table must hold the offer again before the shop opens, because the opening delivers the
    // pending purchase anew.
    offer->UID = kGoldOffer;
    PopupHelper::CloseAllPopups();
    game.Step(30);
    ASSERT_NE(OpenShop(), nullptr);
    game.Step(120);
    // Nothing was tapped since the shop opened again, so this gold comes from the purchase paid
    // for earlier.
    EXPECT_GT(SavedGold(), before);
    EXPECT_TRUE(CommerceWiring::Store()->PendingPurchases().empty());
    EXPECT_EQ(CommerceWiring::Store()->ConfirmedTransactions().size(), 1u);
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

TEST_F(CommerceInGameTest, TheFieldsDailyRewardPromptClaimsOnce) {
    ASSERT_FALSE(LocalUserDataRules::IsDailyRewardAccepted());
    // A copy of the account, not a reference, so the claim cannot change it and the two states can
    // be compared.
    const auto unclaimed = LocalSaveManager::Get().GetAccount();
    const int32_t today = LocalUserDataRules::GetTodayDailyRewardIndex();
    FieldPrompts::ShowDailyRewardConfirmUI(today, 1);
    auto* popup = WaitForPopup<KXPopup_DailyReward>(PopupKind::DailyReward);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TapNode(&popup->m_NormalRewardButton->GetNode())) << game.DescribeTree("UI Root/PopupParent");
    game.Step(120);
    EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::ItemGetResult)) << "the taken reward is shown";
    EXPECT_TRUE(LocalUserDataRules::IsDailyRewardAccepted());
    const auto claimed = LocalSaveManager::Get().GetAccount();
    // The whole user data is compared because the test does not fix which kind of reward the day
    // gives.
    EXPECT_NE(claimed.UserData, unclaimed.UserData) << "the reward was granted";

    PopupHelper::CloseAllPopups();
    game.Step(30);
    // The prompt is asked for directly with the same day, so the second tap tests the claim itself
    // and not whether the field would offer it.
    FieldPrompts::ShowDailyRewardConfirmUI(today, 1);
    auto* again = WaitForPopup<KXPopup_DailyReward>(PopupKind::DailyReward);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(TapNode(&again->m_NormalRewardButton->GetNode()));
    game.Step(120);
    EXPECT_EQ(LocalSaveManager::Get().GetAccount().UserData, claimed.UserData)
        << "a second claim grants nothing";
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

TEST_F(CommerceInGameTest, ChoosingALanguageInTheSettingsChangesTheShownTextsAtOnce) {
    const std::vector<std::string> shownBefore = FieldTexts();
    ASSERT_FALSE(shownBefore.empty()) << game.DescribeTree("UI Root/FieldParent");
    FieldPrompts::ShowSetting();
    auto* setting = WaitForPopup<KXPopup_Setting>(PopupKind::Setting);
    ASSERT_NE(setting, nullptr);
    ASSERT_TRUE(TapNode(&setting->m_LanguageButton->GetNode()));
    auto* list = WaitForPopup<KXPopup_SelectLanguageList>(PopupKind::SelectLanguageList);
    ASSERT_NE(list, nullptr);
    const LanguageType before = AppEnvironment::GetLanguage();
    // Picks English unless it is already in use, and Korean then, so the choice is a real change
    // whatever language the game booted in.
    const LanguageType chosen = before == LanguageType::ENG ? LanguageType::KOR : LanguageType::ENG;
    // The list is indexed by the language's enum value; at() throws if there is no such entry.
    KXPopup_SelectLanguageListItem* item = list->Items().at(static_cast<size_t>(chosen)).Get();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(TapNode(&item->m_Button->GetNode()));
    auto* confirm = WaitForPopup<KXPopup_SelectLanguageConfirm>(PopupKind::SelectLanguageConfirm);
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(TapNode(&confirm->m_OkButton->GetNode()));
    ASSERT_TRUE(game.StepUntil([chosen] { return AppEnvironment::GetLanguage() == chosen; }, 600));
    // The game starts again from the intro and comes back to the field in the new language.
    const bool relabelled = game.StepUntil(
        [&] {
            const std::vector<std::string> shown = FieldTexts();
            // The count has to match as well. During the restart the list is empty or only partly
            // filled, and that alone would already differ from the old texts.
            return game.CurrentScene() == SceneType::InField && shown.size() == shownBefore.size() &&
                   shown != shownBefore;
        },
        3000);
    EXPECT_TRUE(relabelled) << game.DescribeTree(kFieldMain);
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

TEST_F(CommerceInGameTest, AnOfferShowsWhatItGivesAndThePurchaseResultLeftByTheBackKeyFliesItsGold) {
    KXPopup_InAppShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    KXUIInAppShopItemObject* offer = Offer(*shop, kGoldOffer);
    ASSERT_NE(offer, nullptr);
    const engine::ui::testsupport::ScreenPicture picture = engine::ui::testsupport::ScreenPicture::Shoot(
        engine::ui::testsupport::ScreenPicture::OutputFolder() / "game-shop-list.png");
    EXPECT_TRUE(picture);
    const KXUIGoldShopRewardItemObject* gives = offer->m_GoldShopReawrdItemList.front().Get();
    ASSERT_TRUE(gives->GetNode().IsActiveInHierarchy()) << "the offer shows what it gives";
    EXPECT_EQ(gives->ItemUID(), GameConstants::GoldItemUID);
    EXPECT_EQ(gives->m_CountLabel->GetText(), UIDisplayUtil::FormatNumber(gives->ItemCount()));
    EXPECT_FALSE(offer->m_MainIconSprite->spriteName.empty());

    // Taken just before the tap, so the difference further down is this one purchase.
    const int64_t before = SavedGold();
    ASSERT_TRUE(TapNode(&offer->m_Button->GetNode())) << game.DescribeTree("UI Root/PopupParent");
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::CashShopGetResult); }, 300));
    game.Step(60);
    // The gold is in the account while the result popup is still open; the flight that follows its
    // closing only shows it. The expected amount is the one the offer displayed.
    EXPECT_EQ(SavedGold(), before + gives->ItemCount());
    game.PressBack();
    ASSERT_TRUE(game.StepUntil([] { return !PopupHelper::IsPopupShown(PopupKind::CashShopGetResult); }, 60));
    // Checked as soon as the popup is gone, with no further steps, because a flight that has
    // landed would no longer be counted.
    EXPECT_GT(KXUIGoodsInfo::Get()->GetRunningFlightCount(), 0) << "the bought gold flies to the goods bar";
    EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::InAppShop)) << "back in the shop";
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

}  // namespace
}  // namespace kx
