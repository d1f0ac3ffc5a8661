// What the field offers a player who has come some way, in the whole game and through taps on the UI
// camera: the app-rating request and what each answer leaves after a restart, the building boost with
// its start level and cooldown, a hard stage on the stage button, and the cheat popup of a tool build.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/boot/BootFailure.h"
#include "app/common/AppHostService.h"
#include "app/core/GameConstants.h"
#include "app/core/scenes/SceneType.h"
#include "app/ui/KXUILetterBox.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "field/main/KXUIFieldMain.h"
#include "field/popups/FieldPopupText.h"
#include "field/shop/KXUIBuildingShopItemList.h"
#include "field/shop/KXUIBuildingShopItemObject.h"
#include "field/widgets/KXUIFieldBuildingBoost.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/options/OptionStore.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/settings/KXPopup_Setting.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/StageCategory.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::BootNewAccount;
using testing::GameHarness;
using testing::InputIsFree;
using testing::NoTutorialLeft;
using testing::TutorialPlayer;

constexpr const char* kRatingButtons = "UI Root/PopupParent/UIPopup_AppEvaluateRequest/Window/Buttons/";
constexpr const char* kBoost = "UI Root/FieldParent/UIFieldMain/Buttons/BuildingBoost/Root";
constexpr const char* kBoostAds = "UI Root/PopupParent/UIPopup_BuildingBoost/Window/Buttons/Ads";
constexpr const char* kFieldMain = "UI Root/FieldParent/UIFieldMain";
constexpr const char* kResult = "UI Root/PopupParent/UIPopup_ItemGetResult/";
constexpr const char* kTestButton = "UI Root/FieldParent/UIFieldMain/Buttons/Test";
constexpr const char* kCheat = "UI Root/PopupParent/UIPopup_Cheat/";
constexpr const char* kResultOk = "UI Root/PopupParent/UIPopup_ItemGetResult/Window/Buttons/OK";
constexpr const char* kYes = "UI Root/PopupParent/UIPopup_Common/Window/Buttons/YesNo/Yes";
// The rating request comes from this level on, the building boost too.
constexpr std::int32_t kOffersLevel = 8;
constexpr int kFieldFrames = 3000;

// A player who has cleared `level` stages: a fresh install, played that far, then the game closed.
void PrepareAccount(const std::filesystem::path& folder, std::int32_t level) {
    GameHarness first(folder);
    ASSERT_NO_FATAL_FAILURE(BootNewAccount(first));
    LocalSaveManager::Get().GetAccount().UserData.BestNormalClearLevel = level;
    UserDataStore::Instance()->GetSection<UserAccountData>()->BestNormalClearLevel = level;
    LocalSaveManager::Get().MarkDirty();
    first.Step(5);
    first.Quit();
}

bool RatingShown() {
    return PopupHelper::IsPopupShown(PopupKind::AppEvaluateRequest);
}

// Plays on the field until `done`, as a player: every tutorial step is done, and any other popup is
// answered after a look: what a reward brought with its OK button, the rest (the day's reward) with the
// back key; the rating request waits for the test's own answer.
bool PlayFieldUntil(GameHarness& game, const std::function<bool()>& done, int maxFrames = kFieldFrames) {
    TutorialPlayer player(game);
    int popupShownFrames = 0;
    player.watch = [&] {
        const bool answerable = PopupHelper::IsAnyPopupOpen() && !RatingShown();
        popupShownFrames = answerable ? popupShownFrames + 1 : 0;
        if (popupShownFrames > 0 && popupShownFrames % 30 == 0) {
            if (!game.Tap(kResultOk)) {
                game.PressBack();
            }
        }
    };
    return player.PlayUntil(done, maxFrames);
}

// The free-copy counts the building shop shows, in list order.
std::vector<std::string> ShopCountTexts(const KXUIFieldMain& main) {
    std::vector<std::string> texts;
    for (const KXUIBuildingShopItemObject* item : main.m_ShopItemList->GetItems()) {
        texts.push_back(item->m_CountLabel->GetText());
    }
    return texts;
}

// The building a building-shop item offers.
const KXItemData* ShopBuilding(uint32_t shopItemId) {
    const auto& shopItems = GameConstants::BuildingShopItemUIDs;
    const auto* items = SingletonHelper<KXItemCategory>::Instance();
    for (size_t i = 0; items != nullptr && i < shopItems.size(); ++i) {
        if (shopItems[i] == shopItemId) {
            return items->GetItemByUID(GameConstants::BuildingShopRewardItemUIDs[i]);
        }
    }
    return nullptr;
}

// Settled on the field: no tutorial left, no popup, nothing locked.
bool FieldIsFree() {
    return NoTutorialLeft() && InputIsFree() && !PopupHelper::IsAnyPopupOpen();
}

// The stored app-rating option; a show type of -1 while there is no option store.
KXAppEvaluateOptionData StoredRatingOption() {
    if (const OptionStore* options = SingletonHelper<OptionStore>::Instance()) {
        return options->GetAppEvaluateOption();
    }
    KXAppEvaluateOptionData none;
    none.AppEvaluateShowType = -1;
    return none;
}

class FieldOffersTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppHostService::UseBrowserOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { AppHostService::UseBrowserOpener({}); }

    // The game started again on a prepared account, up to the field.
    void BootToField(GameHarness& game) {
        game.Boot();
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 1200)) << BootFailure::Message();
    }

    kx::testsupport::TempFolder folder;
    std::vector<std::string> opened;
};

struct RatingCase {
    const char* button;
    AppEvaluateShowType stored;
    bool rated;
    bool opensStore;
    // Hours after the answer at which the request comes again; 0: never.
    int asksAgainAfterHours;
};

TEST_F(FieldOffersTest, EachRatingAnswerIsStoredAndHonouredAfterARestart) {
    const std::vector<RatingCase> cases = {
        {"Rate", AppEvaluateShowType::DontShow, true, true, 0},
        {"Never", AppEvaluateShowType::DontShow, true, false, 0},
        {"Later", AppEvaluateShowType::AfterShow, false, false, 72},
    };
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.button);
        kx::testsupport::TempFolder caseFolder;
        opened.clear();
        ASSERT_NO_FATAL_FAILURE(PrepareAccount(caseFolder.Path(), kOffersLevel));
        {
            GameHarness game(caseFolder.Path());
            ASSERT_NO_FATAL_FAILURE(BootToField(game));
            ASSERT_TRUE(PlayFieldUntil(game, RatingShown)) << game.DescribeTree("UI Root/PopupParent");
            game.Step(30);
            ASSERT_TRUE(game.Tap(std::string(kRatingButtons) + c.button))
                << game.DescribeTree("UI Root/PopupParent");
            game.Step(10);
            EXPECT_FALSE(RatingShown());
            EXPECT_EQ(StoredRatingOption().AppEvaluateShowType, static_cast<int32_t>(c.stored));
            EXPECT_EQ(LocalSaveManager::Get().GetAccount().UserData.AppEvaluation, c.rated ? 1 : 0);
            EXPECT_EQ(opened.size(), c.opensStore ? 1u : 0u);
            if (c.opensStore && !opened.empty()) {
                EXPECT_EQ(opened.front(), "https://play.google.com/store/apps/details?id=com.kx.puzzle");
            }
            game.Quit();
        }
        // Restarted a day later: no request; three days later only "later" asks again.
        for (const int hours : {24, 72}) {
            GameHarness again(caseFolder.Path());
            again.Clock().Advance(std::chrono::hours(hours));
            ASSERT_NO_FATAL_FAILURE(BootToField(again));
            const bool asked = PlayFieldUntil(again, RatingShown, 900);
            EXPECT_EQ(asked, c.asksAgainAfterHours != 0 && hours >= c.asksAgainAfterHours) << hours << " h";
            EXPECT_EQ(StoredRatingOption().AppEvaluateShowType, static_cast<int32_t>(c.stored));
            again.Quit();
        }
    }
}

TEST_F(FieldOffersTest, TheBuildingBoostIsRefusedWhileItCoolsDownAndOnceReadyBringsABuildingTheShopCounts) {
    ASSERT_NO_FATAL_FAILURE(PrepareAccount(folder.Path(), kOffersLevel));
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(BootToField(game));
    // The rating request comes first; the player puts it off.
    ASSERT_TRUE(PlayFieldUntil(game, RatingShown));
    game.Step(30);
    ASSERT_TRUE(game.Tap(std::string(kRatingButtons) + "Later"));
    ASSERT_TRUE(PlayFieldUntil(game, FieldIsFree));

    // The log-in started the boost's cooldown: the button shows the time left and a tap opens nothing.
    ASSERT_NE(game.Find(kBoost), nullptr) << game.DescribeTree("UI Root/FieldParent/UIFieldMain/Buttons");
    ASSERT_NE(game.Find(std::string(kBoost) + "/Time"), nullptr);
    ASSERT_TRUE(game.Tap(kBoost));
    game.Step(30);
    EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::BuildingBoost));

    game.Clock().Advance(std::chrono::hours(4));
    ASSERT_TRUE(game.StepUntil([&] { return game.Find(std::string(kBoost) + "/Ready") != nullptr; }, 60));
    ASSERT_TRUE(game.Tap(kBoost));
    game.Step(10);
    ASSERT_TRUE(PopupHelper::IsPopupShown(PopupKind::BuildingBoost));

    // The ad watched, the result names the building that arrived and the shop counts the free copy.
    auto* main = game.Find(kFieldMain)->GetComponent<KXUIFieldMain>();
    ASSERT_NE(main, nullptr);
    const std::vector<std::string> countsBefore = ShopCountTexts(*main);
    const std::vector<KXLocalBuildingShopData> savedBefore =
        LocalSaveManager::Get().GetAccount().UserData.BuildingShopDataList;
    ASSERT_TRUE(game.Tap(kBoostAds)) << game.DescribeTree("UI Root/PopupParent");
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::ItemGetResult); }, 600))
        << game.DescribeTree("UI Root/PopupParent");
    const auto& savedAfter = LocalSaveManager::Get().GetAccount().UserData.BuildingShopDataList;
    ASSERT_EQ(savedAfter.size(), savedBefore.size());
    const KXLocalBuildingShopData* won = nullptr;
    for (size_t i = 0; i < savedAfter.size(); ++i) {
        won = savedAfter[i].FreeCount > savedBefore[i].FreeCount ? &savedAfter[i] : won;
    }
    ASSERT_NE(won, nullptr) << "the boost brought a free building";
    const KXItemData* building = ShopBuilding(won->ShopItemUID);
    ASSERT_NE(building, nullptr);
    const engine::Node* name = game.Find(std::string(kResult) + "Window/Name");
    ASSERT_NE(name, nullptr) << game.DescribeTree(kResult);
    EXPECT_EQ(name->GetComponent<engine::ui::UILabel>()->GetText(), building->Name);

    std::vector<std::string> countsAfter = countsBefore;
    for (size_t i = 0; i < main->m_ShopItemList->GetItems().size(); ++i) {
        if (main->m_ShopItemList->GetItems()[i]->ShopItemUID() == won->ShopItemUID) {
            countsAfter[i] =
                FieldPopupText::Format(FieldPopupText::kFreeCountText, std::to_string(won->FreeCount));
        }
    }
    EXPECT_NE(countsAfter, countsBefore) << "the won building is one of the shop's";
    EXPECT_EQ(ShopCountTexts(*main), countsAfter);
    ASSERT_TRUE(game.Tap(kResultOk));
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

// The first level of the normal field list whose stage is a hard one.
std::int32_t FirstHardLevel() {
    auto* fields = SingletonHelper<KXFieldCategory>::Instance();
    auto* stages = SingletonHelper<KXStageCategory>::Instance();
    for (std::int32_t level = 1; fields != nullptr && stages != nullptr && level < 100; ++level) {
        const KXFieldData* row = fields->GetFieldByLevel(FieldListKind::Normal, level);
        const KXStageData* stage = row != nullptr ? stages->GetStageByUID(row->StageMapUID) : nullptr;
        if (stage != nullptr && stage->StageType == StageDifficulty::Hard) {
            return level;
        }
    }
    return 0;
}

TEST_F(FieldOffersTest, TheStageButtonShowsWhenTheNextStageIsAHardOne) {
    std::int32_t hardLevel = 0;
    {
        GameHarness probe(folder.Path());
        ASSERT_NO_FATAL_FAILURE(BootNewAccount(probe));
        EXPECT_NE(probe.Find(std::string(testing::kStageButton) + "/Normal"), nullptr);
        EXPECT_EQ(probe.Find(std::string(testing::kStageButton) + "/Hard"), nullptr);
        hardLevel = FirstHardLevel();
        probe.Quit();
    }
    ASSERT_GT(hardLevel, 1) << "the game's stages have a hard one after the first";
    kx::testsupport::TempFolder hardFolder;
    ASSERT_NO_FATAL_FAILURE(PrepareAccount(hardFolder.Path(), hardLevel - 1));
    GameHarness game(hardFolder.Path());
    ASSERT_NO_FATAL_FAILURE(BootToField(game));
    game.Step(30);
    EXPECT_NE(game.Find(std::string(testing::kStageButton) + "/Hard"), nullptr)
        << game.DescribeTree(testing::kStageButton);
    EXPECT_EQ(game.Find(std::string(testing::kStageButton) + "/Normal"), nullptr);
}

TEST_F(FieldOffersTest, ATestBuildOpensTheCheatPopupFromTheFieldAndItsClearedAccountIsAskedToRateAgain) {
    ASSERT_NO_FATAL_FAILURE(PrepareAccount(folder.Path(), kOffersLevel));
    GameHarness game(folder.Path());
    game.UseToolMode();
    ASSERT_NO_FATAL_FAILURE(BootToField(game));
    ASSERT_TRUE(PlayFieldUntil(game, RatingShown));
    game.Step(30);
    ASSERT_TRUE(game.Tap(std::string(kRatingButtons) + "Never"));
    ASSERT_TRUE(PlayFieldUntil(game, FieldIsFree));
    ASSERT_EQ(StoredRatingOption().AppEvaluateShowType, static_cast<int32_t>(AppEvaluateShowType::DontShow));

    ASSERT_TRUE(game.Tap(kTestButton)) << game.DescribeTree("UI Root/FieldParent/UIFieldMain/Buttons");
    game.Step(10);
    ASSERT_TRUE(PopupHelper::IsPopupShown(PopupKind::Cheat));
    EXPECT_NE(game.Find(std::string(kCheat) + "Tab2"), nullptr) << "the field opens it on its third tab";
    ASSERT_TRUE(game.Tap(std::string(kCheat) + "TabButton0"));
    ASSERT_TRUE(game.Tap(std::string(kCheat) + "Tab0/OnClickClearLocalData"))
        << game.DescribeTree(std::string(kCheat) + "Tab0");
    game.Step(60);
    ASSERT_TRUE(PopupHelper::IsPopupShown(PopupKind::Common)) << game.DescribeTree("UI Root/PopupParent");
    ASSERT_TRUE(game.Tap(kYes)) << game.DescribeTree("UI Root/PopupParent");
    // A new account: the rating request starts over.
    ASSERT_TRUE(game.StepUntil([] { return StoredRatingOption().AppEvaluateShowType == 0; }, 600))
        << game.DescribeTree("UI Root/PopupParent");
    EXPECT_EQ(StoredRatingOption().AfterShowCheckStartUtcTicks, "0");
    EXPECT_EQ(LocalSaveManager::Get().GetAccount().UserData.BestNormalClearLevel, 0);
}

// Ten taps on the settings' hidden corner turn the developer mode on, and the marker shows at once.
TEST_F(FieldOffersTest, TheDeveloperMarkerFollowsTheSettingsCornerAtOnce) {
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(BootNewAccount(game));
    ASSERT_TRUE(PlayFieldUntil(game, FieldIsFree));
    const KXUILetterBox* letterBox = SingletonHelper<KXUILetterBox>::Instance();
    ASSERT_NE(letterBox, nullptr);
    ASSERT_FALSE(letterBox->m_DevelopMode->IsActiveSelf());
    ASSERT_TRUE(game.Tap("UI Root/FieldParent/UIFieldMain/Buttons/Setting"));
    game.Step(30);
    ASSERT_TRUE(PopupHelper::IsPopupShown(PopupKind::Setting));
    for (int tap = 1; tap <= KXPopup_Setting::kDeveloperTapCount; ++tap) {
        ASSERT_TRUE(game.Tap("UI Root/PopupParent/UIPopup_Setting/Developer"));
        game.Step(1);
        EXPECT_EQ(letterBox->m_DevelopMode->IsActiveSelf(), tap == KXPopup_Setting::kDeveloperTapCount)
            << "tap " << tap;
    }
    ASSERT_TRUE(game.Tap("UI Root/PopupParent/UIPopup_Setting/Developer"));
    game.Step(1);
    EXPECT_FALSE(letterBox->m_DevelopMode->IsActiveSelf()) << "every further tap flips it";
}

TEST_F(FieldOffersTest, ThePlayersBuildHasNoTestButton) {
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(BootNewAccount(game));
    EXPECT_EQ(game.Find(kTestButton), nullptr);
}

}  // namespace
}  // namespace kx
