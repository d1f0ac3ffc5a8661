/*
 * Drives the field screen from touch to result and checks the saved account, the widgets and the
 * popups against each other. The tests share one order: seed lands and account, wire the hooks
 * they need, call EnterField, touch, then step frames before looking at anything that flies,
 * pulses or pops up. Several account values are written twice, to the saved user and to the live
 * state, so that both sides agree on entry. The hooks in FieldSceneLinks, FieldPlatform and
 * FieldPrompts are global, and the test class clears them after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/messages/SceneMessage.h"
#include "boardview/feedback/IIngameSoundSystem.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "field/links/FieldPlatform.h"
#include "field/links/FieldPrompts.h"
#include "field/links/IFieldTutorial.h"
#include "field/popups/FieldPopupText.h"
#include "field/popups/KXPopup_BuildingBoost.h"
#include "field/popups/KXPopup_GoldBoost.h"
#include "field/popups/KXPopup_ItemGetResult.h"
#include "field/popups/KXPopup_MakeNewBuilding.h"
#include "field/scene/FieldSceneEnterData.h"
#include "field/scene/FieldSceneLinks.h"
#include "field/shop/KXUIBuildingShopItemList.h"
#include "field/shop/KXUIBuildingShopItemObject.h"
#include "field/shop/KXUIBuildingShopItemObject_Ads.h"
#include "field/sound/SfxPost.h"
#include "field/widgets/KXUIFieldBuildingBoost.h"
#include "field/widgets/KXUIFieldGoldBoost.h"
#include "field/widgets/KXUIFieldMakeDefaultBuildingBtn.h"
#include "foundation/messaging/MessagePost.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/core/templates/CaptionTexts.h"
#include "tests/field/FieldFixture.h"
#include "uikit/tutorial/KXTutorialFocusObject.h"

namespace kx::test {
namespace {

// Records what the field reports to the tutorial; can pretend a tutorial runs.
class RecordingTutorial : public IFieldTutorial {
public:
    // The log is borrowed and has to outlive every call on the tutorial, Release included.
    explicit RecordingTutorial(std::vector<std::string>* log) : log_(log) {}
    void Update() override {}
    void Release() override { log_->push_back("release"); }
    bool IsTutorialRunning() const override { return running; }
    void ReportStartCondition(TutorialStartConditionType type, int32_t value1, int32_t, int32_t) override {
        // Only the type number and the first value are kept: type 2 with value 4 reads "start 2
        // 4".
        log_->push_back("start " + std::to_string(static_cast<int>(type)) + " " + std::to_string(value1));
    }
    bool TryCompleteStep(TutorialActionType) override { return false; }
    void StartCurrentStep() override {}

    // A test may flip this while the field holds the tutorial, to keep prompts back or let them
    // go.
    bool running = false;

private:
    std::vector<std::string>* log_;
};

class FieldScreenTest : public FieldFixture {
protected:
    void TearDown() override {
        // The wired lambdas capture the test object or its locals, so they are dropped from the
        // globals before those die, and before the base class releases the field.
        FieldSceneLinks::Get() = {};
        FieldPlatform::Wire({});
        FieldPrompts::Wire({});
        FieldFixture::TearDown();
    }
    // An unknown name gives no node, which TapNode then reports as a failure.
    Node* Button(const std::string& name) { return Main().m_ButtonBar->Find(name); }
    KXUIBuildingShopItemObject& ShopItem(size_t index) { return *Main().m_ShopItemList->GetItems()[index]; }
    void RewardEveryAd() {
        // The ad ends at once: the callback gets true inside the call, so the reward can be
        // checked right after the click with no frame between. The reason is logged as its number.
        FieldPlatform::Wire({.showRewardedAd = [this](FieldPlatform::RewardReason reason,
                                                      const FieldPlatform::RewardCallback& done) {
            ads.push_back(static_cast<int>(reason));
            done(true);
        }});
    }

    std::vector<int> ads;
    std::vector<std::string> log;
};

TEST_F(FieldScreenTest, ShopRefusesAPurchaseBeyondTheMaterialWithTheNotEnoughToast) {
    SetLands({-1, -1});
    // One short of the price of 100, the closest miss. A refusal has to leave the material and
    // both lands as they were.
    savedUser().Material = state().Material = 99;
    EnterField();
    TapNode(Button("OpenBuildingShop"));
    ASSERT_TRUE(Main().m_ShopItemList->IsShown());
    ASSERT_EQ(ShopItem(0).GetPrice(), 100);

    TapNode(&ShopItem(0).GetNode());
    Step();

    EXPECT_EQ(ToastText(), "text" + std::to_string(PopupHelper::kNotEnoughGoldText));
    EXPECT_EQ(savedUser().Material, 99);
    EXPECT_EQ(SavedGrades()[0], -1);
    EXPECT_EQ(SavedGrades()[1], -1);
}

// The game sells five buildings beside the ad slot: every card is on the screen, none cut at its edge.
TEST_F(FieldScreenTest, EveryShopCardFitsTheScreenWidth) {
    auto& cards = tables.shops.Datas.Find(900)->ShopItemDatas;
    // The copies differ from the first card only in their id. They go into the table before
    // EnterField, so that the list is built with all five.
    for (uint32_t uid : {904u, 905u}) {
        auto card = std::make_unique<KXShopItemData>(*cards.front());
        card->UID = uid;
        cards.push_back(std::move(card));
    }
    EnterField();
    TapNode(Button("OpenBuildingShop"));
    ASSERT_TRUE(Main().m_ShopItemList->IsShown());
    ASSERT_EQ(Main().m_ShopItemList->GetItems().size(), 5u);

    // Cards are 150 wide; world units are those of the 720-wide reference screen, centred on 0.
    std::vector<const engine::Node*> shown{&Main().m_ShopItemList->m_BuildingShopObject_Ads->GetNode()};
    for (const KXUIBuildingShopItemObject* card : Main().m_ShopItemList->GetItems()) {
        shown.push_back(&card->GetNode());
    }
    for (const engine::Node* card : shown) {
        const float x = card->GetTransform().GetPosition().x;
        // The lossy scale takes in every parent's scale, so a shrunken row counts as drawn. At
        // scale 0.8 the half width is 60, and the card's centre has to lie between -300 and 300.
        const float half = 75.0f * card->GetTransform().GetLossyScale().x;
        EXPECT_GE(x - half, -360.0f) << card->GetName();
        EXPECT_LE(x + half, 360.0f) << card->GetName();
    }
}

// A free copy once asked for the full price in material and placed nothing without it.
TEST_F(FieldScreenTest, AFreeCopyIsPlacedWithoutAnyMaterial) {
    SetLands({-1, -1});
    savedUser().Material = state().Material = 0;
    EnterField();
    TapNode(Button("OpenBuildingShop"));
    ASSERT_TRUE(Main().m_ShopItemList->IsShown());
    KXLocalBuildingShopData* saved = savedUser().FindBuildingShop(ShopItem(0).ShopItemUID());
    ASSERT_NE(saved, nullptr);
    // The copy is put on both sides, the saved shop entry and the card on the screen, since the
    // tap starts at the card and the spending is checked in the save.
    saved->FreeCount = 1;
    ShopItem(0).SetFreeCount(1);

    TapNode(&ShopItem(0).GetNode());
    // The refusal tests see their toast after one frame, so six are enough for a wrong refusal to
    // show.
    Step(6);

    EXPECT_EQ(ToastText(), "");
    EXPECT_EQ(saved->FreeCount, 0);
    EXPECT_EQ(savedUser().Material, 0);
    const std::vector<int32_t> grades = SavedGrades();
    // Counts buildings over all lands, so the test does not depend on which free land is chosen.
    EXPECT_EQ(std::count_if(grades.begin(), grades.end(), [](int32_t grade) { return grade >= 0; }), 1)
        << "the free copy stands on a land";
}

// A card with a free copy once showed its material price and a bare count, though placing it costs nothing.
TEST_F(FieldScreenTest, ACardWithAFreeCopyReadsFreeAndNamesItsCopies) {
    SetLands({-1});
    EnterField();
    TapNode(Button("OpenBuildingShop"));
    KXUIBuildingShopItemObject& card = ShopItem(0);
    EXPECT_FALSE(card.m_CountLabel->GetNode().IsActiveSelf()) << "no copies, no count";
    EXPECT_TRUE(card.m_PriceIcon->GetNode().IsActiveSelf());
    // Remembered so that the end of the test can tell whether the price returns once the copies
    // are gone.
    const std::string price = card.m_PriceLabel->GetText();

    card.SetFreeCount(2);
    EXPECT_EQ(card.m_PriceLabel->GetText(), "text" + std::to_string(CaptionTexts::kFree));
    EXPECT_FALSE(card.m_PriceIcon->GetNode().IsActiveSelf()) << "a free card shows no material";
    EXPECT_TRUE(card.m_CountLabel->GetNode().IsActiveSelf());
    // The fixture's texts have no place for a number, so the text id is checked and not the 2.
    EXPECT_EQ(card.m_CountLabel->GetText(), "text" + std::to_string(FieldPopupText::kFreeCountText));

    card.SetFreeCount(0);
    EXPECT_EQ(card.m_PriceLabel->GetText(), price);
    EXPECT_TRUE(card.m_PriceIcon->GetNode().IsActiveSelf());
}

// The boost popup once showed a rocket and a button and never said what the ad gives.
TEST_F(FieldScreenTest, TheBuildingBoostShowsAndNamesTheBuildingItGives) {
    // Item 403 has to come out as the grade 2 building, whose picture reads level 3 because the
    // label is the grade plus one.
    tables.contents.BuildingBoostRewardItemID = 403;
    SetLands({-1});
    EnterField();
    // The popup is there without a Step. The callback stays empty as nothing is claimed here.
    FieldPrompts::ShowBuildingBoost([](engine::Vec3) {});
    auto* popup = Shown<KXPopup_BuildingBoost>(PopupKind::BuildingBoost);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(KXPopup_BuildingBoost::RewardBuildingId(), BuildingOfGrade(2));
    ASSERT_NE(popup->m_DescLabel.Get(), nullptr);
    EXPECT_TRUE(popup->m_DescLabel->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(popup->m_DescLabel->GetText(), "text" + std::to_string(FieldPopupText::kBuildingBoostText));
    const engine::Node* level = popup->m_BuildingIcon->GetNode().Find("Building/Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetComponent<engine::ui::UILabel>()->GetText(), "3")
        << "the picture of the level-3 building";
}

TEST_F(FieldScreenTest, ShopPurchaseFliesTheBuildingToItsLandAndRaisesThePrice) {
    SetLands({-1});
    // Exactly one purchase: 100 goes down to 0, and the card then asks 120.
    savedUser().Material = state().Material = 100;
    EnterField();
    TapNode(Button("OpenBuildingShop"));

    // No Step follows until the checks below are done: they look at the gap between booking and
    // landing, when the save already has the building and the cell does not.
    TapNode(&ShopItem(1).GetNode());
    EXPECT_EQ(savedUser().Material, 0);
    EXPECT_EQ(SavedGrades()[0], 1) << "the server placed it at once";
    EXPECT_EQ(BuildingOn(1).BuildingID(), 0u) << "the cell waits for the flight";
    EXPECT_EQ(Main().m_UILandInfo->GetDragLockerCount(), 1) << "no drags while a building flies";
    EXPECT_EQ(ShopItem(1).GetPrice(), 120);

    // Six frames, or 0.6 s, cover the flight. The lock has to go with the landing, or the lands
    // would stay closed to drags.
    Step(6);
    EXPECT_EQ(BuildingOn(1).BuildingID(), BuildingOfGrade(1));
    EXPECT_EQ(Main().m_UILandInfo->GetDragLockerCount(), 0);
}

// A building made in the town once stayed at the top of its pulse, larger than the same grade loaded
// from the save.
TEST_F(FieldScreenTest, ABoughtBuildingPulsesAndEndsAtTheSizeOfTheSameGradeFromTheSave) {
    // Land 1 loads grade 1 from the save and land 2 is the free one that gets the bought grade 1,
    // so the two can be compared at the end.
    SetLands({1, -1});
    savedUser().Material = state().Material = 100;
    EnterField();
    TapNode(Button("OpenBuildingShop"));
    TapNode(&ShopItem(1).GetNode());
    float largest = 0;
    // The peak lies somewhere inside these 3 s, so the scale is sampled after every frame; the
    // last value alone would not show that it pulsed.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        largest = std::max(largest, BuildingOn(2).m_BlockScale->GetTransform().GetLocalScale().x);
    }
    ASSERT_EQ(BuildingOn(2).BuildingID(), BuildingOfGrade(1));
    EXPECT_GT(largest, 1.0f) << "the new building pulses";
    // Measured against the loaded building and not a fixed number, so the test holds if the normal
    // scale changes.
    EXPECT_FLOAT_EQ(BuildingOn(2).m_BlockScale->GetTransform().GetLocalScale().x,
                    BuildingOn(1).m_BlockScale->GetTransform().GetLocalScale().x);
}

TEST_F(FieldScreenTest, NoFreeLandForAPurchaseShowsTheNoSpaceToast) {
    // The one owned land is taken and the material is enough, so lack of room is the reason left
    // for refusing.
    SetLands({5});
    savedUser().Material = state().Material = 100;
    EnterField();
    TapNode(Button("OpenBuildingShop"));
    TapNode(&ShopItem(0).GetNode());
    Step();

    EXPECT_EQ(ToastText(), "text" + std::to_string(PopupHelper::kNoBuildingSpaceText));
    EXPECT_EQ(savedUser().Material, 100);
}

TEST_F(FieldScreenTest, GoldBoostBadgeCountsDownOnTheFakeClockAndTurnsReady) {
    // 3700 s is an hour and 100 s, which the badge shortens to "1h". After 200 s, 3500 s are left,
    // which is 58 minutes and 20 seconds.
    tables.contents.GoldBoostNextOpenTimeSec = 3700;
    SetLands({0});
    // Started before the field loads, so the badge shows the cooldown from its first frame.
    LocalUserDataRules::StartGoldBoostCooldown();
    EnterField();
    KXUIFieldGoldBoost& badge = *Main().m_GoldBoost;

    EXPECT_TRUE(badge.IsGrey());
    EXPECT_EQ(badge.m_Label->GetText(), "1h");
    Advance(200);
    Step();
    EXPECT_EQ(badge.m_Label->GetText(), "58:20") << "below an hour: minutes and seconds";
    TapNode(Button("GoldBoostButton"));
    EXPECT_EQ(popups.GetOpenCount(), 0) << "nothing while the boost cools down";

    // 200 and 3500 make exactly 3700, so the last second of the cooldown already counts as ready.
    Advance(3500);
    Step();
    EXPECT_FALSE(badge.IsGrey());
    EXPECT_TRUE(badge.m_ReadyLabelGroup->IsActiveSelf());
    EXPECT_FALSE(badge.m_TimeLabelGroup->IsActiveSelf());
}

TEST_F(FieldScreenTest, GoldBoostAfterTheAdFliesEveryLandsGold) {
    SetLands({0, 1});
    RewardEveryAd();
    EnterField();
    // The start amount is not fixed here, so the test checks the gain: two buildings at 600 each
    // give 1200.
    const int64_t gold = savedUser().Gold;

    TapNode(Button("GoldBoostButton"));
    auto* popup = Shown<KXPopup_GoldBoost>(PopupKind::GoldBoost);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_GoldLabel.Get()->GetText(), "text653826")
        << "the text has no placeholder in the fixture";
    // Calls the click handler directly. Gold and flights are there when it returns, while the
    // closed popup is checked after a Step.
    popup->OnClickAds();

    EXPECT_EQ(ads, (std::vector<int>{2}));
    EXPECT_EQ(savedUser().Gold, gold + 2 * 600) << "an hour is past the 600 s storage of each building";
    EXPECT_EQ(KXUIGoodsInfo::Get()->GetRunningFlightCount(), 2);
    Step();
    EXPECT_FALSE(popups.IsShown(PopupKind::GoldBoost));
}

TEST_F(FieldScreenTest, GoldBoostWithoutBuildingsShowsTheUnavailableToast) {
    // The land is owned but empty, so there is no building to collect from and the tap brings a
    // toast instead of the popup.
    SetLands({-1});
    EnterField();
    TapNode(Button("GoldBoostButton"));
    Step();
    EXPECT_EQ(ToastText(), "text" + std::to_string(PopupHelper::kGoldBoostUnavailableText));
}

TEST_F(FieldScreenTest, FreeBuildingButtonFollowsTheTimer) {
    SetLands({-1, -1});
    // The timer starts at this moment, so no free building is ready on entry.
    savedUser().MakeFreeDefaultBuildingModifyTimeSec = TimeHelper::GetLocalNowSeconds();
    EnterField();
    KXUIFieldMakeDefaultBuildingBtn& button = *Main().m_FieldMakeDefaultBuildBtn;
    EXPECT_EQ(button.m_MakeCountLabel->GetText(), "0 / 2");
    EXPECT_FALSE(button.m_twScale->IsEnabled());

    // One building takes 60 s: 90 s make one and fill the slider halfway to the second.
    Advance(90);
    Step();
    EXPECT_EQ(button.m_MakeCountLabel->GetText(), "1 / 2");
    EXPECT_NEAR(button.m_SliderSprite->GetFillAmount(), 0.5f, 0.01f);
    EXPECT_TRUE(button.m_twScale->IsEnabled()) << "pulses while a free building is ready";

    TapNode(&button.GetNode());
    Step(6);
    EXPECT_EQ(button.m_MakeCountLabel->GetText(), "0 / 2");
    // An empty cell counts as 0, so the sum is the new building's id whichever of the two lands
    // got it.
    EXPECT_EQ(BuildingOn(1).BuildingID() + BuildingOn(2).BuildingID(), GameConstants::FirstBuildingItemUID);
}

TEST_F(FieldScreenTest, TheFirstTutorialFindsTheFreeBuildingButtonByNameAndItKeepsItsTouches) {
    SetLands({-1, -1});
    // Set 90 s back, so one free building is ready on entry without waiting.
    savedUser().MakeFreeDefaultBuildingModifyTimeSec = TimeHelper::GetLocalNowSeconds() - 90;
    EnterField();
    KXUIFieldMakeDefaultBuildingBtn& button = *Main().m_FieldMakeDefaultBuildBtn;
    const auto targets = KXTutorialFocusObject::FindTutorialFocusObjectListByName(
        KXUIFieldMakeDefaultBuildingBtn::kTutorialFocusName);
    ASSERT_EQ(targets.size(), 1u);
    // The focus object has to sit on the button's own node, as the tap below goes to that same
    // node.
    EXPECT_EQ(&targets[0]->GetNode(), &button.GetNode());

    TapNode(&button.GetNode());
    Step(6);
    EXPECT_EQ(BuildingOn(1).BuildingID() + BuildingOn(2).BuildingID(), GameConstants::FirstBuildingItemUID)
        << "the named button still makes its free building";
}

// Offered from its start level; while it cools down a tap opens nothing, and once taken it cools down again.
TEST_F(FieldScreenTest, BuildingBoostIsOfferedFromItsStartLevelAndOnlyWhenReady) {
    tables.contents.BuildingBoostStartClearLevel = 3;
    tables.contents.BuildingBoostNextOpenTimeSec = 3700;
    // One level below the start level, with the cooldown already running, so the offer first
    // appears in its waiting state.
    savedUser().BestNormalClearLevel = state().BestNormalClearLevel = 2;
    SetLands({-1});
    LocalUserDataRules::StartBuildingBoostCooldown();
    RewardEveryAd();
    EnterField();
    KXUIFieldBuildingBoost& boost = *Main().m_BuildingBoost;
    EXPECT_FALSE(boost.m_RootObject->IsActiveSelf()) << "below the start level the boost is not offered";

    // Raised without entering the field again: the running screen has to pick up the new level
    // within one frame.
    savedUser().BestNormalClearLevel = state().BestNormalClearLevel = 3;
    Step();
    ASSERT_TRUE(boost.m_RootObject->IsActiveSelf());
    EXPECT_TRUE(boost.m_TimeGroup->IsActiveSelf());
    EXPECT_EQ(boost.m_TimeLabel->GetText(), "1h");
    TapNode(boost.m_RootObject);
    Step();
    EXPECT_EQ(popups.GetOpenCount(), 0) << "nothing while the boost cools down";

    // The full cooldown of 3700 s; reaching it exactly is enough to be ready.
    Advance(3700);
    Step();
    EXPECT_TRUE(boost.m_ReadyGroup->IsActiveSelf());
    EXPECT_FALSE(boost.m_TimeGroup->IsActiveSelf());
    TapNode(boost.m_RootObject);
    auto* popup = Shown<KXPopup_BuildingBoost>(PopupKind::BuildingBoost);
    ASSERT_NE(popup, nullptr);
    // The wired ad succeeds at once and is logged with reason 1, so the grant is done before the
    // next frame.
    popup->OnClickAds();
    EXPECT_EQ(ads, (std::vector<int>{1}));
    Step();
    EXPECT_FALSE(popups.IsShown(PopupKind::BuildingBoost));
    EXPECT_FALSE(LocalUserDataRules::IsBuildingBoostReady())
        << "the server granted it and started the cooldown";
    // Clears whatever is open after the grant, so that the next tap reaches the boost button and
    // not a popup over it.
    PopupHelper::CloseAllPopups();
    Step();
    EXPECT_TRUE(boost.m_TimeGroup->IsActiveSelf());
    TapNode(boost.m_RootObject);
    Step();
    EXPECT_FALSE(popups.IsShown(PopupKind::BuildingBoost)) << "a second tap finds the boost cooling down";
    EXPECT_EQ(ads.size(), 1u);
}

struct MergeCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    int32_t grade;  // of the two merged buildings
    bool popupExpected;
};

class NewBuildingPopupTest : public FieldScreenTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(NewBuildingPopupTest, OpensWhenTheBestLevelFirstReachesFive) {
    const MergeCase& c = GetParam();
    // The pair are the only buildings, so each merge raises the best level.
    SetLands({c.grade, c.grade});
    EnterField();
    DragLand(1, 2);
    Step(5);

    auto* popup = Shown<KXPopup_MakeNewBuilding>(PopupKind::MakeNewBuilding);
    EXPECT_EQ(popup != nullptr, c.popupExpected);
    if (popup != nullptr) {
        ASSERT_NE(popup->GetPicture(), nullptr);
        // Two of grade 3 merge into grade 4, which is drawn as level 5, hence the grade plus two.
        EXPECT_EQ(popup->GetPicture()->level->GetText(), std::to_string(c.grade + 2));
    }
}

// The rows lie just below the border of five, on it and well past it.
INSTANTIATE_TEST_SUITE_P(Cases, NewBuildingPopupTest,
                         ::testing::Values(MergeCase{"ToLevelFour", 2, false},
                                           MergeCase{"ToLevelFive", 3, true},
                                           MergeCase{"ToLevelTen", 8, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldScreenTest, MergeBelowTheBestLevelOpensNothing) {
    // Land 3 already holds grade 9, which is level 10, so the level 5 made by the merge is no new
    // best.
    SetLands({3, 3, 9});
    EnterField();
    DragLand(1, 2);
    Step(5);
    // Shows that the merge took place; without it the missing popup would prove nothing.
    EXPECT_EQ(SavedGrades()[1], 4);
    EXPECT_FALSE(popups.IsShown(PopupKind::MakeNewBuilding));
}

TEST_F(FieldScreenTest, BackFromAStageTheFieldReportsThenShowsTheWinningsThenTheDailyReward) {
    // Has to be set before EnterField, because the field makes its tutorial while entering.
    FieldSceneLinks::Get().makeTutorial = [this] { return std::make_unique<RecordingTutorial>(&log); };
    FieldPrompts::Wire({.showDailyRewardConfirmUI = [this](int32_t index, int32_t take) {
        log.push_back("daily " + std::to_string(index) + " " + std::to_string(take));
    }});
    savedUser().BestNormalClearLevel = state().BestNormalClearLevel = 4;
    auto data = std::make_shared<FieldSceneEnterData>();
    data->wonEntries = {{kMaterialItem, 30}};
    EnterField(data);

    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "start 2 4") << "the EnterField condition with the best clear level comes first";
    EXPECT_FALSE(popups.IsShown(PopupKind::ItemGetResult)) << "one prompt per frame";
    // Entering ends with the report alone; the winnings get the next frame.
    Step();
    auto* result = Shown<KXPopup_ItemGetResult>(PopupKind::ItemGetResult);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->RewardIcon(), nullptr);
    EXPECT_EQ(result->RewardIcon()->GetCount(), 30);
    // The daily reward is still due, and these frames show that it waits for the open popup.
    Step(3);
    EXPECT_EQ(log.size(), 1u) << "nothing else opens over the result popup";

    // The flight starts inside Confirm, while the daily prompt needs one more frame.
    result->Confirm();
    EXPECT_EQ(KXUIGoodsInfo::Get()->GetRunningFlightCount(), 1) << "the material flies to the goods bar";
    Step();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "daily 0 1");
}

TEST_F(FieldScreenTest, BackFromAStageTheWinningsWaitUntilTheTutorialThatTheReturnStartedHasEnded) {
    RecordingTutorial* tutorial = nullptr;
    FieldSceneLinks::Get().makeTutorial = [this, &tutorial] {
        auto made = std::make_unique<RecordingTutorial>(&log);
        // Set before the field receives the tutorial, so there is no frame in which a prompt could
        // slip through. The raw pointer kept below is valid while the field owns the object.
        made->running = true;
        tutorial = made.get();
        return made;
    };
    auto data = std::make_shared<FieldSceneEnterData>();
    data->wonEntries = {{kMaterialItem, 30}};
    EnterField(data);
    ASSERT_NE(tutorial, nullptr);

    Step(5);
    EXPECT_FALSE(popups.IsShown(PopupKind::ItemGetResult)) << "no prompt opens under a shown tutorial step";
    tutorial->running = false;
    // Leaves a frame of slack: the prompt need not open in the very frame that sees the tutorial
    // end.
    Step(2);
    EXPECT_NE(Shown<KXPopup_ItemGetResult>(PopupKind::ItemGetResult), nullptr);
}

// Plays into a list.
class RecordingSound : public engine::Cloneable<RecordingSound>, public IIngameSoundSystem {
public:
    void Play(IngameSoundType type) override { played.push_back(type); }
    std::vector<IngameSoundType> played;
};

TEST_F(FieldScreenTest, FieldSoundsPlayOnTheFieldsSoundSystem) {
    RecordingSound* sound = nullptr;
    FieldSceneLinks::Get().makeSoundSystem = [&sound](Node& node) {
        // The component belongs to the node handed in, so the test only borrows it.
        sound = node.AddComponent<RecordingSound>();
        return sound;
    };
    SetLands({2, 2});
    EnterField();
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(sound->GetNode().GetName(), "FieldSoundSystem");
    DragLand(1, 2);

    // The order counts: the merge is settled while the drag is being finished, so its sound comes
    // before the drag end. The list is complete without a Step.
    EXPECT_EQ(sound->played, (std::vector<IngameSoundType>{IngameSoundType::Field_BuildingDragStart,
                                                           IngameSoundType::Field_MergeBuildingSuccess,
                                                           IngameSoundType::Field_BuildingDragEnd}));
    framework->Release();
    framework.reset();
    sound->played.clear();
    SfxPost::Play(IngameSoundType::Field_BuyLand);
    EXPECT_TRUE(sound == nullptr || sound->played.empty()) << "outside the field nothing plays";
}

TEST_F(FieldScreenTest, FirstPurchaseWithoutRoomUnlocksLandBuyingForTheTutorial) {
    FieldSceneLinks::Get().makeTutorial = [this] { return std::make_unique<RecordingTutorial>(&log); };
    SetLands({5});
    // Index 1 is land 2. It is opened in the save and in the live state, but not yet offered for
    // sale.
    savedUser().LandDataList[1].LandOwnType = static_cast<int32_t>(LandOwnType::Open);
    state().GetLandAt(1)->LandOwnType = LandOwnType::Open;
    savedUser().Material = state().Material = 1000;
    EnterField();
    // Entering the field logs its own start report; dropping it leaves only what the purchase
    // causes.
    log.clear();
    ASSERT_FALSE(Cell(2).m_BuyGroup->IsActiveSelf());

    TapNode(Button("OpenBuildingShop"));
    TapNode(&ShopItem(0).GetNode());
    // The flag, the dirty save and the visible offer all follow from the tap itself, with no frame
    // between.
    EXPECT_EQ(savedUser().IsCanBuyLand, 1);
    EXPECT_TRUE(save().IsDirty());
    EXPECT_TRUE(Cell(2).m_BuyGroup->IsActiveSelf()) << "the open land now offers itself";
    EXPECT_EQ(log, (std::vector<std::string>{"start 3 0"}));

    // Three seconds set the second try apart from the first. Material is plentiful, so it fails
    // for want of room again.
    Step(30);
    TapNode(&ShopItem(0).GetNode());
    EXPECT_EQ(log.size(), 1u) << "later failures only show the toast";
}

TEST_F(FieldScreenTest, NoDragWhileANewBuildingFlies) {
    // Land 1 takes the purchase, while lands 2 and 3 hold a pair that would merge into grade 4 if
    // the drag got through.
    SetLands({-1, 3, 3});
    savedUser().Material = state().Material = 100;
    EnterField();
    TapNode(Button("OpenBuildingShop"));
    TapNode(&ShopItem(0).GetNode());
    ASSERT_TRUE(Main().m_UILandInfo->m_DragLockerObject->IsActiveSelf());

    // No Step since the purchase, so the building is still in the air.
    DragLand(2, 3);
    Step();
    EXPECT_EQ(SavedGrades()[1], 3) << "the blocker over the lands took the touch";
    EXPECT_EQ(SavedGrades()[2], 3);
}

TEST_F(FieldScreenTest, RemoveAdsButtonGoesOnceThePurchaseIsMade) {
    EnterField();
    EXPECT_TRUE(Button("AdsRemove")->IsActiveSelf());
    // The flag stands before the message goes out, so whoever handles the message finds the
    // purchase made.
    savedUser().OnlyonePurchase01 = 1;
    MessagePost::Post(std::make_shared<SceneMessage<SceneMessageKind::InAppShopBuySuccess>>());
    Step();
    EXPECT_FALSE(Button("AdsRemove")->IsActiveSelf());
}

TEST_F(FieldScreenTest, BackKeyOnTheFieldAsksToQuit) {
    EnterField();
    // The press takes effect in the frame that follows; with no popup open, the field answers it
    // with the common popup.
    engine::ui::Input::PressBackKey();
    Step();
    EXPECT_TRUE(popups.IsShown(PopupKind::Common));
}

}  // namespace
}  // namespace kx::test
