/*
 * Opens the field's offer popups, presses their buttons and checks which answer reaches the
 * caller. Popups are opened through their own Show, through PopupHelper or through FieldPrompts,
 * then fetched with Shown to read their labels and groups. Answers come back through callbacks
 * that the tests count or collect, so a refusal shows as a missing answer, in some cases with a
 * toast.
 */
#include <gtest/gtest.h>

#include "field/links/FieldPlatform.h"
#include "field/links/FieldPrompts.h"
#include "field/popups/KXPopup_FreeBuildingMakeCountUpgrade.h"
#include "field/popups/KXPopup_MakeNewBuilding.h"
#include "field/popups/KXPopup_MaterialBoost.h"
#include "field/popups/KXPopup_UseGoldBoxQuestion.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/field/FieldFixture.h"

namespace kx::test {
namespace {

class OfferPopupsTest : public FieldFixture {
protected:
    // The platform hooks are shared by all tests, and a wired hook may refer to a test's local
    // variables, so they are emptied after each test, before the fixture is taken down.
    void TearDown() override {
        FieldPlatform::Wire({});
        FieldFixture::TearDown();
    }
};

// One offer and its outcome. The label shows the boxes left, not those used: 1 used of 3 reads
// "(2/3)".
struct GoldBoxCase {
    const char* name;
    int32_t used;
    int32_t allowed;
    int64_t gold;
    const char* countText;
    bool useShown;
    bool notEnoughShown;
    bool bought;
};

class GoldBoxQuestionTest : public OfferPopupsTest, public ::testing::WithParamInterface<GoldBoxCase> {};

TEST_P(GoldBoxQuestionTest, ShowsTheBoxesLeftAndBuysOnlyWithEnoughGold) {
    const GoldBoxCase& c = GetParam();
    // The popup receives the gold as an argument while the state holds it too, so both get the
    // same amount.
    state().Gold = c.gold;
    std::vector<bool> answers;
    ASSERT_TRUE(KXPopup_UseGoldBoxQuestion::Show(c.used, c.allowed, 100, c.gold,
                                                 [&answers](bool bought) { answers.push_back(bought); }));
    auto* popup = Shown<KXPopup_UseGoldBoxQuestion>(PopupKind::UseGoldBoxQuestion);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_GoldBoxCountLabel.Get()->GetText(), c.countText);
    EXPECT_EQ(popup->m_UseGoldBoxGroup.Get()->IsActiveSelf(), c.useShown);
    EXPECT_EQ(popup->m_NotEnoughCoinGroup.Get()->IsActiveSelf(), c.notEnoughShown);
    // The offer says which number is which, and the button is greyed without the gold.
    EXPECT_EQ(popup->m_NeedGoldLabel.Get()->GetText(), "100");
    EXPECT_EQ(popup->m_CurrGoldLabel.Get()->GetText(), std::to_string(c.gold));
    for (const char* row : {"Window/Price", "Window/Gold", "Window/Count"}) {
        const engine::Node* caption = popup->GetNode().Find(std::string(row) + "/Caption");
        ASSERT_NE(caption, nullptr) << row;
        EXPECT_FALSE(caption->GetComponent<engine::ui::UILabel>()->GetText().empty()) << row;
    }
    EXPECT_NE(popup->GetNode().Find("Window/Price/Icon"), nullptr);
    EXPECT_NE(popup->GetNode().Find("Window/Gold/Icon"), nullptr);
    EXPECT_EQ(popup->m_PlayButton->GetIsEnabled(), !c.notEnoughShown);

    // The handler is called directly, so it runs even when the button is disabled. With 99 gold it
    // must refuse by itself: a toast appears and the callback stays silent.
    popup->OnClickPlay();
    Step();
    if (c.bought) {
        EXPECT_EQ(answers, (std::vector<bool>{true}));
    } else {
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(ToastText(), "text" + std::to_string(PopupHelper::kGoldBoxNotEnoughText));
    }
}

// 100 gold equals the price exactly and is enough; 99 is the nearest amount that is not. With all
// boxes used the use group is hidden, but the button depends on the gold alone and still answers
// yes.
INSTANTIATE_TEST_SUITE_P(Cases, GoldBoxQuestionTest,
                         ::testing::Values(GoldBoxCase{"OneOfThreeUsed", 1, 3, 100, "(2/3)", true, false,
                                                       true},
                                           GoldBoxCase{"AllUsed", 3, 3, 500, "(0/3)", false, false, true},
                                           GoldBoxCase{"OneGoldShort", 0, 3, 99, "(3/3)", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfferPopupsTest, ClosingTheGoldBoxQuestionAnswersNo) {
    std::vector<bool> answers;
    KXPopup_UseGoldBoxQuestion::Show(0, 3, 100, 0, [&answers](bool bought) { answers.push_back(bought); });
    // Closing differs from a refused purchase: it does answer, exactly once and with false.
    Shown<KXPopup_UseGoldBoxQuestion>(PopupKind::UseGoldBoxQuestion)->OnClickClose();
    Step(5);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
}

// The popup helper's openers once sent records of their own that these popups refused.
TEST_F(OfferPopupsTest, ThePopupHelpersOpenersShowTheRealPopupsAndAnswerTheirButtons) {
    EnterField();
    int done = 0;
    // The id four above the first building must read as level 5, since levels count from 1.
    ASSERT_TRUE(PopupHelper::ShowMakeNewBuilding(kBuilding001 + 4, [&done] { ++done; }));
    auto* building = Shown<KXPopup_MakeNewBuilding>(PopupKind::MakeNewBuilding);
    ASSERT_NE(building, nullptr);
    ASSERT_NE(building->GetPicture(), nullptr);
    EXPECT_EQ(building->GetPicture()->level->GetText(), "5");
    Step(10);
    TapNode(building->GetNode().Find("Window/Buttons/OK"));
    Step(10);
    EXPECT_EQ(done, 1);

    // The purchase costs 100, so the state needs gold before the button is tapped.
    state().Gold = 500;
    std::vector<bool> answers;
    ASSERT_TRUE(PopupHelper::ShowUseGoldBoxQuestion(1, 3, 100, 500,
                                                    [&answers](bool bought) { answers.push_back(bought); }));
    auto* question = Shown<KXPopup_UseGoldBoxQuestion>(PopupKind::UseGoldBoxQuestion);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->m_GoldBoxCountLabel.Get()->GetText(), "(2/3)");
    EXPECT_EQ(question->m_CurrGoldLabel.Get()->GetText(), "500");
    Step(10);
    TapNode(&question->m_PlayButton.Get()->GetNode());
    Step(10);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

TEST_F(OfferPopupsTest, MaterialBoostConfirmsOnlyAfterAWatchedAd) {
    bool rewarded = false;
    // Stands in for the ad and replies within the call. It reads `rewarded` by reference, so
    // changing that variable between the clicks switches from an unfinished ad to a watched one
    // without wiring the hook again.
    FieldPlatform::Wire({.showRewardedAd = [&rewarded](FieldPlatform::RewardReason reason,
                                                       const FieldPlatform::RewardCallback& done) {
        EXPECT_EQ(reason, FieldPlatform::RewardReason::MaterialBoost);
        done(rewarded);
    }});
    int confirmed = 0;
    auto data = std::make_shared<KXPopup_MaterialBoost::MaterialBoostData>();
    data->rewardAmount = 1500;
    data->SetCallbacks([&confirmed](PopupData&) { ++confirmed; }, nullptr);
    PopupHelper::OpenPopup(data);
    auto* popup = Shown<KXPopup_MaterialBoost>(PopupKind::MaterialBoost);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_RewardLabel.Get()->GetText(), "+1,500");

    popup->OnClickAds();
    EXPECT_EQ(confirmed, 0) << "an ad that was not completed leaves the popup open";
    EXPECT_TRUE(popups.IsShown(PopupKind::MaterialBoost));
    rewarded = true;
    popup->OnClickAds();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(OfferPopupsTest, UpgradePopupShowsTheNextCountAndMaxesOut) {
    // Enough material for the first purchase, so that the click on buy is confirmed.
    savedUser().Material = state().Material = 10000;
    int confirmed = 0;
    FieldPrompts::ShowFreeBuildingUpgrade([&confirmed] { ++confirmed; });
    auto* popup = Shown<KXPopup_FreeBuildingMakeCountUpgrade>(PopupKind::FreeBuildingMakeCountUpgrade);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_CurrCountLabel.Get()->GetText(), "2");
    EXPECT_EQ(popup->m_NextCountLabel.Get()->GetText(), "3");

    popup->OnClickBuy();
    EXPECT_EQ(confirmed, 1);
    // Level 5 is the last one. The prompt is opened again to pick it up, and the checks go on
    // through the earlier pointer, so they count on the same popup object being shown again.
    savedUser().FreeBuildingMakeMaxCountUpgradeLevel = 5;
    FieldPrompts::ShowFreeBuildingUpgrade([] {});
    EXPECT_EQ(popup->m_NextCountLabel.Get()->GetText(), "??");
    EXPECT_FALSE(popup->m_UpgradeBtnGroup.Get()->IsActiveSelf());
    EXPECT_TRUE(popup->m_UpgradeMaxGroup.Get()->IsActiveSelf());
    // The second prompt has an empty callback, so the refusal can only be seen in the toast, which
    // is read after a frame.
    popup->OnClickBuy();
    Step();
    EXPECT_EQ(ToastText(), "text" + std::to_string(PopupHelper::kNotEnoughGoldText))
        << "refused at the last level";
}

}  // namespace
}  // namespace kx::test
