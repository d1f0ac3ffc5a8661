/*
 * Checks the level result popup in two parts: the material counter with its building bonus while
 * it counts up, and the ways the popup can be left. A scripted service stands in for the reward
 * rules and the server; it gives its ratio and grade at once but holds back the callbacks of the
 * boost offer and of the bonus request. The tests fire those callbacks by hand, which lets them
 * look at the popup between the steps. Retry and exit write to the log, so its contents show which
 * answer was given and how often.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UIWidget.h"
#include "foundation/text/LevelMarkText.h"
#include "ingameui/popups/IngamePopupRequests.h"
#include "ingameui/popups/result/KXPopup_LevelResult.h"
#include "ingameui/popups/services/ILevelResultServices.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/ingameui/popups/IngamePopupFixture.h"

namespace kx::testing {
namespace {

// The reward rules and the game server as the popup asks them; the material-boost offer and the
// server's answer wait until the test lets them go.
class ScriptedResultServices final : public ILevelResultServices {
public:
    std::int32_t GetAchievedBestBuildingGrade() const override { return grade; }
    // A ratio is given for the reported grade alone; asking about another grade yields 0, which
    // would show up in the percentage.
    double GetClearRewardRatio(std::int32_t asked) const override { return asked == grade ? ratio : 0; }
    // Integer half of the total: 100 gives 50, the extra amount the offer test expects.
    std::int32_t GetClearBonusMaterial(std::int32_t total) const override { return total / 2; }
    void OpenMaterialBoost(std::int32_t extra, Action onConfirm, Action onCancel) override {
        offered.push_back(extra);
        boostConfirm = std::move(onConfirm);
        boostCancel = std::move(onCancel);
    }
    void RequestClearBonusReward(std::int32_t total, Action onAnswer) override {
        requested.push_back(total);
        answer = std::move(onAnswer);
    }

    std::int32_t grade = 2;
    double ratio = 1.0;
    std::vector<std::int32_t> offered;
    std::vector<std::int32_t> requested;
    Action boostConfirm;
    Action boostCancel;
    Action answer;
};

class LevelResultPopupTest : public IngamePopupFixture {
protected:
    void SetUp() override {
        IngamePopupFixture::SetUp();
        // A fixed format makes the level label predictable: grade 2 has to read "Lv 3".
        texts.overrides[LevelMarkText::kTextId] = "Lv {0}";
        SingletonHelper<ILevelResultServices>::SetInstance(&services);
    }
    void TearDown() override {
        SingletonHelper<ILevelResultServices>::SetInstance(nullptr);
        IngamePopupFixture::TearDown();
    }

    // Does not settle, unlike the pause window's helper, so the show test can read the counter
    // before a frame has passed. Tests that tap call Settle themselves.
    void Open(std::int32_t total, std::int32_t bonus) {
        ASSERT_TRUE(IngamePopupRequests::OpenLevelResult(
            total, bonus, [this] { log.push_back("retry"); }, [this] { log.push_back("exit"); }));
    }
    engine::Node* Part(const std::string& path) const {
        return Find(manager->GetPopup(PopupKind::LevelResult), "Window/" + path);
    }
    std::string Counter(const std::string& path) const { return LabelText(Part(path)); }

    ScriptedResultServices services;
};

// The counter starts at the total less the bonus, but not below 0: 100 and 30 start at 70, 20 and
// 30 start at 0. With a ratio above 1 it then climbs to the total.
struct ShowCase {
    const char* name;
    std::int32_t total;
    std::int32_t bonus;
    double ratio;
    bool materialShown;
    std::int64_t materialAtOnce;
    bool bonusShown;
    // After the delay and the count-up.
    std::int64_t materialAtEnd;
    std::int64_t percentAtEnd;
};

class LevelResultShowTest : public LevelResultPopupTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(LevelResultShowTest, TheMaterialCountsUpByTheBuildingBonusAfterTheDelay) {
    const ShowCase& c = GetParam();
    // The ratio is set before opening, since the visibility of the bonus is checked with no frame
    // in between.
    services.ratio = c.ratio;
    Open(c.total, c.bonus);
    EXPECT_TRUE(Part("ClearGroup")->IsActiveSelf());
    EXPECT_EQ(Part("Material")->IsActiveSelf(), c.materialShown);
    if (c.materialShown) {
        EXPECT_EQ(Counter("Material"), std::to_string(c.materialAtOnce));
    }
    EXPECT_EQ(Part("PercentageGroup")->IsActiveSelf(), c.bonusShown);
    // Three frames still lie inside the delay; the thirty that follow cover the rest of it and the
    // whole count-up.
    Step(3);
    if (c.materialShown) {
        EXPECT_EQ(Counter("Material"), std::to_string(c.materialAtOnce)) << "nothing counts during the delay";
    }
    Step(30);
    if (c.materialShown) {
        EXPECT_EQ(Counter("Material"), std::to_string(c.materialAtEnd));
    }
    if (c.bonusShown) {
        // The bonus reads as what the best building adds: "+30%", under its caption.
        EXPECT_EQ(Counter("PercentageGroup/Percent"), "+" + std::to_string(c.percentAtEnd) + "%");
        EXPECT_EQ(LabelText(Part("PercentageGroup/Level")), "Lv 3") << "the level of grade 2";
        EXPECT_FALSE(LabelText(Part("PercentageGroup/Caption")).empty());
        // The building's level picture, its level and the bonus stand side by side on one line.
        const engine::ui::Rect picture =
            Part("PercentageGroup/Building")->GetComponent<engine::ui::UIWidget>()->GetWorldCorners();
        const engine::ui::Rect level =
            Part("PercentageGroup/Level")->GetComponent<engine::ui::UIWidget>()->GetWorldCorners();
        const engine::ui::Rect percent =
            Part("PercentageGroup/Percent")->GetComponent<engine::ui::UIWidget>()->GetWorldCorners();
        // Left to right: picture, level, percentage. Edges may touch but not cross.
        EXPECT_LE(picture.x1, level.x0);
        EXPECT_LE(level.x1, percent.x0);
        // Together these two say that the vertical spans of picture and level overlap, so the two
        // are not stacked.
        EXPECT_LT(picture.y0, level.y1);
        EXPECT_GT(picture.y1, level.y0);
    }
}

// The percentage is the ratio less 1, times 100: 1.3 gives 30 and 1.5 gives 50. 1.125 is exact in
// binary, so it gives a true tie at 12.5, which goes to the even 12. With a ratio of 1.0 the group
// stays hidden and the counter remains at 70, even though a bonus of 30 was passed.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelResultShowTest,
    ::testing::Values(ShowCase{"NothingEarned", 0, 0, 1.0, false, 0, false, 0, 0},
                      ShowCase{"NoBonus", 80, 0, 1.0, true, 80, false, 80, 0},
                      ShowCase{"BuildingBonus", 100, 30, 1.3, true, 70, true, 100, 30},
                      ShowCase{"BonusAboveTotal", 20, 30, 1.5, true, 0, true, 20, 50},
                      ShowCase{"RatioOfOneHidesTheBonus", 100, 30, 1.0, true, 70, false, 70, 0},
                      ShowCase{"HalfPercentRoundsToEven", 100, 10, 1.125, true, 90, true, 100, 12}),
    [](const auto& info) { return std::string(info.param.name); });

struct AnswerCase {
    const char* name;
    const char* button;  // empty: the back key
    const char* answer;
};

class LevelResultAnswerTest : public LevelResultPopupTest,
                              public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(LevelResultAnswerTest, EachWayOutAnswersOnce) {
    const AnswerCase& c = GetParam();
    Open(100, 0);
    Settle();
    if (std::string(c.button).empty()) {
        PressBack();
    } else {
        Tap(Button(PopupKind::LevelResult, c.button));
    }
    // The close and the answer are both read after ten frames, so the test does not fix the frame
    // in which either happens.
    Step(10);
    EXPECT_FALSE(Shown(PopupKind::LevelResult));
    // The log must hold this one entry, so a way out that answered twice, or with both actions,
    // fails.
    EXPECT_EQ(log, std::vector<std::string>{c.answer});
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelResultAnswerTest,
                         ::testing::Values(AnswerCase{"Retry", "Retry", "retry"},
                                           AnswerCase{"Exit", "Exit", "exit"},
                                           AnswerCase{"BackKey", "", "exit"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelResultPopupTest, AGrantedBonusClosesAsAnExitOnceTheServerAnswers) {
    Open(100, 0);
    Settle();
    Tap(Button(PopupKind::LevelResult, "Ads"));
    ASSERT_EQ(services.offered, std::vector<std::int32_t>{50});
    // Checked first because the next line calls it.
    ASSERT_TRUE(services.boostConfirm);
    services.boostConfirm();
    // The request carries the full total of 100, not the extra 50 that was offered.
    EXPECT_EQ(services.requested, std::vector<std::int32_t>{100});
    EXPECT_TRUE(Shown(PopupKind::LevelResult)) << "open until the server answers";
    // The scripted server answers here and not earlier, which is what makes the check above
    // meaningful.
    services.answer();
    Step(10);
    EXPECT_FALSE(Shown(PopupKind::LevelResult));
    EXPECT_EQ(log, std::vector<std::string>{"exit"});
}

TEST_F(LevelResultPopupTest, ADeclinedBonusOfferLeavesTheResultOpen) {
    Open(100, 0);
    Settle();
    Tap(Button(PopupKind::LevelResult, "Ads"));
    services.boostCancel();
    // Frames pass before the checks so that a close started by the refusal would have time to
    // show.
    Step(10);
    EXPECT_TRUE(Shown(PopupKind::LevelResult));
    EXPECT_TRUE(services.requested.empty());
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace kx::testing
