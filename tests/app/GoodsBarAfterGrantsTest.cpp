// The goods bar shows what the account holds after every grant a new player meets: a stage's winnings,
// the daily reward, an achievement's reward and a purchase, each tapped through as a player would.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "app/boot/BootFailure.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "foundation/display/UIDisplayUtil.h"
#include "localserver/save/LocalSaveManager.h"
#include "platform/purchase/KXIAPManager.h"
#include "platform/shop/KXPopup_InAppShop.h"
#include "platform/shop/KXUIInAppShopItemList.h"
#include "platform/shop/KXUIInAppShopItemObject.h"
#include "popups/achievement/KXPopup_Achievement.h"
#include "popups/achievement/KXUIAchievementItemList.h"
#include "popups/achievement/KXUIAchievementItemObject.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/daily/KXPopup_DailyReward.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/ShownTexts.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::BootNewAccount;
using testing::GameHarness;
using testing::InputIsFree;
using testing::NoTutorialLeft;
using testing::ShownTutorialStep;
using testing::TutorialPlayer;

// Full paths from the root node, with names joined by slashes. PathOf builds the same form, so
// fixed paths and paths made from a found node can both go to Tap.
constexpr const char* kShownGold = "UI Root/UIParent/UIGoodsInfo/Visible/GoldGroup/Value";
constexpr const char* kShownMaterial = "UI Root/UIParent/UIGoodsInfo/Visible/MaterialGroup/Value";
constexpr const char* kPopupParent = "UI Root/PopupParent";
constexpr const char* kFieldButtons = "UI Root/FieldParent/UIFieldMain/Buttons/";
// Winnings can arrive in either of these two popups, so WonItemsShown accepts both and
// AnswerWonItems tries the buttons in this order.
constexpr const char* kWonItemsOk[] = {"UI Root/PopupParent/UIPopup_ItemGetResult/Window/Buttons/OK",
                                       "UI Root/PopupParent/UIPopup_ItemListGetResult/Window/Buttons/OK"};
constexpr int kFlightFrames = 600;
// The store's starter pack (gold and more) and its smallest pouch of gold.
constexpr uint32_t kStarterPack = 156161;
constexpr uint32_t kPouchOfGold = 156417;

// Walks up through the parents and puts each name in front, root included. A node OK under Buttons
// under Window grows from "OK" to "Buttons/OK" to "Window/Buttons/OK", and so on up to the root.
std::string PathOf(const engine::Node& node) {
    std::string path = node.GetName();
    for (const engine::Node* parent = node.GetParent(); parent != nullptr; parent = parent->GetParent()) {
        path = parent->GetName() + "/" + path;
    }
    return path;
}

// Turns an amount into the text expected on the bar, so text is compared with text. Zero and
// negative amounts both give "0", so -5 reads "0"; positive ones go through the display formatter.
std::string ValueText(int64_t value) {
    return value <= 0 ? "0" : UIDisplayUtil::FormatBigNumber(value);
}

// What the bar shows and what the account holds, side by side.
struct Goods {
    // Both amounts are kept as texts because a label can only be read as text. Equality therefore
    // means that both texts match, not that raw numbers do.
    std::string gold;
    std::string material;
    bool operator==(const Goods&) const = default;
};

// Lets gtest print both amounts when a comparison fails. It has to stay in the namespace of Goods
// to be found by the lookup.
std::ostream& operator<<(std::ostream& out, const Goods& goods) {
    return out << "gold " << goods.gold << ", material " << goods.material;
}

// A snapshot of the account at the moment of the call. Later grants do not change it, which is
// what makes the before and after comparison work.
Goods AccountGoods() {
    const auto& user = LocalSaveManager::Get().GetAccount().UserData;
    return {ValueText(user.Gold), ValueText(user.Material)};
}

class GoodsBarAfterGrantsTest : public ::testing::Test {
protected:
    // The popups read in Korean, the language of this player.
    void ExpectPopupsInKorean() { english.merge(testing::EnglishTextsUnder(game, kPopupParent)); }
    // A missing node or label gives "(hidden)" instead of a null access, so a comparison that
    // fails for this reason says so in its message.
    Goods ShownGoods() const {
        const auto text = [this](const char* path) {
            const engine::Node* node = game.Find(path);
            const auto* label = node != nullptr ? node->GetComponent<engine::ui::UILabel>() : nullptr;
            return label != nullptr ? label->GetText() : std::string("(hidden)");
        };
        return {text(kShownGold), text(kShownMaterial)};
    }
    // A grant changed the account, and the bar shows the new goods.
    void ExpectGrantShown(const Goods& before, const std::string& grant) {
        // The earlier goods must be taken before the tap that grants the reward. A change in gold
        // or in material alone is enough, since Goods compares both.
        EXPECT_NE(AccountGoods(), before) << grant << " granted no gold or material";
        ExpectBarEqualsAccount(grant);
    }
    // The flights to the bar have landed and nothing more is on its way.
    void ExpectBarEqualsAccount(const std::string& after) {
        // The result of the wait is not used: if flights are still running at the limit, the
        // comparison below decides. The bar must exist when this is called, because its instance
        // is used at once.
        game.StepUntil([] { return KXUIGoodsInfo::Get()->GetRunningFlightCount() == 0; }, kFlightFrames);
        game.Step(30);
        EXPECT_EQ(ShownGoods(), AccountGoods()) << "after " << after;
    }
    bool WonItemsShown() const {
        return PopupHelper::IsPopupShown(PopupKind::ItemGetResult) ||
               PopupHelper::IsPopupShown(PopupKind::ItemListGetResult);
    }
    // Plays on until a winnings popup appears, taps its OK and waits for it to close. A failed
    // ASSERT only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the
    // test as well.
    void AnswerWonItems() {
        ASSERT_TRUE(player.PlayUntil([this] { return WonItemsShown(); }, 6000)) << ShownTutorialStep();
        game.Step(60);
        bool answered = false;
        for (const char* ok : kWonItemsOk) {
            // The short circuit stops tapping after the first success: if the first path fails,
            // the second is tried; if it works, the second is never tapped.
            answered = answered || game.Tap(ok);
        }
        ExpectPopupsInKorean();
        ASSERT_TRUE(answered) << game.DescribeTree(kPopupParent);
        ASSERT_TRUE(player.PlayUntil([this] { return !WonItemsShown(); }, 600));
    }
    bool TapNode(const engine::Node* node) { return node != nullptr && game.Tap(PathOf(*node)); }

    // Order matters: the game is built on the folder's path and the player on the game.
    // Destruction runs in reverse, so the folder outlives both.
    kx::testsupport::TempFolder folder;
    GameHarness game{folder.Path()};
    TutorialPlayer player{game};
    // A set, so a text met on several popups is reported once at the end.
    std::set<std::string> english;
};

TEST_F(GoodsBarAfterGrantsTest, EveryGrantShowsOnTheGoodsBarAtOnce) {
    ASSERT_NO_FATAL_FAILURE(BootNewAccount(game));
    // The condition is never true, so the player gets the whole limit of 300 before the bar is
    // first compared.
    player.PlayUntil([] { return false; }, 300);
    ExpectBarEqualsAccount("the first look at the field");

    // Stages until the daily reward and the achievement for five cleared stages are on offer; the daily
    // reward offers itself on the way back to the field once it opens.
    bool dailyTaken = false;
    while (LocalSaveManager::Get().GetAccount().UserData.BestNormalClearLevel < 5) {
        ASSERT_NO_FATAL_FAILURE(player.PlayStage());
        ASSERT_NO_FATAL_FAILURE(AnswerWonItems());
        ExpectBarEqualsAccount("a stage's winnings");
        // Two ways out: the daily reward is on offer, or no tutorial is left and input is free.
        // The second covers passes without a daily reward.
        ASSERT_TRUE(player.PlayUntil(
            [] {
                return PopupHelper::IsPopupShown(PopupKind::DailyReward) ||
                       (NoTutorialLeft() && InputIsFree());
            },
            6000))
            << ShownTutorialStep();
        // The wait may have ended without the popup, so being shown is checked as well as the
        // pointer.
        if (auto* daily = PopupHelper::GetPopup<KXPopup_DailyReward>(PopupKind::DailyReward);
            daily != nullptr && PopupHelper::IsPopupShown(PopupKind::DailyReward)) {
            game.Step(30);
            ExpectPopupsInKorean();
            const Goods before = AccountGoods();
            ASSERT_TRUE(TapNode(&daily->m_NormalRewardButton->GetNode())) << game.DescribeTree(kPopupParent);
            ASSERT_NO_FATAL_FAILURE(AnswerWonItems());
            ExpectGrantShown(before, "the daily reward");
            ASSERT_TRUE(game.Tap(std::string(kPopupParent) + "/UIPopup_DailyReward/Close"))
                << game.DescribeTree(kPopupParent);
            dailyTaken = true;
            player.PlayUntil([] { return !PopupHelper::IsPopupShown(PopupKind::DailyReward); }, 300);
        }
    }
    EXPECT_TRUE(dailyTaken) << "the daily reward never offered itself";

    ASSERT_TRUE(game.Tap(std::string(kFieldButtons) + "Achievement"))
        << game.DescribeTree("UI Root/FieldParent");
    ASSERT_TRUE(player.PlayUntil([] { return PopupHelper::IsPopupShown(PopupKind::Achievement); }, 300));
    game.Step(30);
    auto* achievements = PopupHelper::GetPopup<KXPopup_Achievement>(PopupKind::Achievement);
    ASSERT_NE(achievements, nullptr);
    const KXUIAchievementItemObject* ready = nullptr;
    // There is no break, so with several rewards ready the last such row is taken.
    for (const auto& row : achievements->m_ShopItemList->Rows()) {
        if (row.Get() != nullptr && row->m_GetRewardGroup->IsActiveInHierarchy()) {
            ready = row.Get();
        }
    }
    ASSERT_NE(ready, nullptr) << "no achievement is ready after five cleared stages";
    ExpectPopupsInKorean();
    const Goods beforeAchievement = AccountGoods();
    ASSERT_TRUE(TapNode(&ready->m_Button->GetNode())) << game.DescribeTree(kPopupParent);
    ASSERT_NO_FATAL_FAILURE(AnswerWonItems());
    ExpectGrantShown(beforeAchievement, "an achievement's reward");
    ASSERT_TRUE(game.Tap(std::string(kPopupParent) + "/UIPopup_Achievement/Close"));
    ASSERT_TRUE(player.PlayUntil([] { return !PopupHelper::IsPopupShown(PopupKind::Achievement); }, 300));

    // The field's shop button opens the store's offers; the starter pack and a pouch of gold are bought.
    ASSERT_TRUE(game.Tap(std::string(kFieldButtons) + "AdsRemove"))
        << game.DescribeTree("UI Root/FieldParent");
    ASSERT_TRUE(player.PlayUntil([] { return PopupHelper::IsPopupShown(PopupKind::InAppShop); }, 300));
    game.StepUntil([] { return KXIAPManager::Instance()->IsInitialized(); }, 300);
    game.Step(30);
    auto* shop = PopupHelper::GetPopup<KXPopup_InAppShop>(PopupKind::InAppShop);
    ASSERT_NE(shop, nullptr);
    // The shop stays open for both purchases, and the cell is looked up afresh for each offer.
    for (const uint32_t offer : {kStarterPack, kPouchOfGold}) {
        const KXUIInAppShopItemObject* cell = nullptr;
        for (const auto& candidate : shop->List()->Cells()) {
            if (candidate.Get() != nullptr && candidate->ShopItemUID() == offer) {
                cell = candidate.Get();
            }
        }
        ASSERT_NE(cell, nullptr) << offer << "\n" << game.DescribeTree(kPopupParent);
        const Goods before = AccountGoods();
        ASSERT_TRUE(TapNode(&cell->m_Button->GetNode()));
        // A purchase is confirmed by its own result popup, so AnswerWonItems is not used here.
        ASSERT_TRUE(
            player.PlayUntil([] { return PopupHelper::IsPopupShown(PopupKind::CashShopGetResult); }, 300));
        game.Step(60);
        ExpectPopupsInKorean();
        ASSERT_TRUE(game.Tap(std::string(kPopupParent) + "/UIPopup_CashShopGetResult/OK"))
            << game.DescribeTree(kPopupParent);
        ExpectGrantShown(before, "a purchase");
    }
    // Reported last and without stopping, so every collected text is listed after the goods checks
    // have run.
    for (const std::string& text : english) {
        ADD_FAILURE() << "a Korean player reads English: " << text;
    }
}

}  // namespace
}  // namespace kx
