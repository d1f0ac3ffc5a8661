/*
 * Plays taps and drags on the field and checks when the building balloon and the list of all
 * buildings open and close, and what a running tutorial changes about dropping and merging. Tests
 * set the grades of the lands first, then enter the field, then touch it. Results are read from
 * the popup shown and from the saved grades. Lands are numbered from 1 in the helpers, while
 * SavedGrades is indexed from 0.
 */
#include <gtest/gtest.h>

#include "engine/ui/UISprite.h"
#include "field/links/FieldPrompts.h"
#include "field/links/IFieldTutorial.h"
#include "field/popups/KXPopup_IngameBuildingAllInfo.h"
#include "field/popups/KXPopup_IngameBuildingBalloon.h"
#include "field/scene/FieldSceneLinks.h"
#include "localserver/server/LandRules.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/field/FieldFixture.h"

namespace kx::test {
namespace {

// A tutorial that is running and completes every step it is asked about.
class RunningTutorial : public IFieldTutorial, public ITutorialRunState {
public:
    void Update() override {}
    void Release() override {}
    bool IsTutorialRunning() const override { return true; }
    void ReportStartCondition(TutorialStartConditionType, int32_t, int32_t, int32_t) override {}
    // Accepting each action lets a test read from completed which steps the field reported, and in
    // what order.
    bool TryCompleteStep(TutorialActionType action) override {
        completed.push_back(action);
        return true;
    }
    void StartCurrentStep() override { ++started; }

    std::vector<TutorialActionType> completed;
    int started = 0;
};

class BalloonAndTutorialTest : public FieldFixture {
protected:
    // These links are global and would carry over into the next test. The server holds a plain
    // pointer to the tutorial, so it is cleared before the field is torn down.
    void TearDown() override {
        LandRules::SetTutorialRunState(nullptr);
        FieldSceneLinks::Get() = {};
        FieldFixture::TearDown();
    }
    // Enters the field with a running tutorial that the server sees as well.
    RunningTutorial& EnterWithTutorial() {
        RunningTutorial* made = nullptr;
        // The field takes ownership of the tutorial, so a plain pointer is kept aside. It is
        // filled only when EnterField calls the factory, which is why the server is told
        // afterwards.
        FieldSceneLinks::Get().makeTutorial = [&made] {
            auto tutorial = std::make_unique<RunningTutorial>();
            made = tutorial.get();
            return tutorial;
        };
        EnterField();
        LandRules::SetTutorialRunState(made);
        return *made;
    }
    // Null when no balloon is shown, which several tests expect.
    KXPopup_IngameBuildingBalloon* Balloon() {
        return Shown<KXPopup_IngameBuildingBalloon>(PopupKind::IngameBuildingBalloon);
    }
};

TEST_F(BalloonAndTutorialTest, TapOnABuildingWithoutGoldShowsTheNextLevelsAboveTheBestAsSilhouettes) {
    // Grades count from zero, so these are buildings of level 2 and 3. Tapping the level 2
    // building lists 3, 4 and 5, and with 3 as the best reached, 4 and 5 are silhouettes.
    SetLands({1, 2});
    EnterField();
    TapLand(1);

    KXPopup_IngameBuildingBalloon* balloon = Balloon();
    ASSERT_NE(balloon, nullptr);
    std::vector<std::string> rows;
    // A question mark stands for a silhouette, so one comparison covers levels, order and look.
    for (const auto& ref : balloon->m_InfoItems) {
        rows.push_back(ref.Get()->m_LevelLabel.Get()->GetText() + (ref.Get()->IsSilhouette() ? "?" : ""));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"3", "4?", "5?"})) << "best building level 3";

    TapLand(2);
    EXPECT_EQ(Balloon(), nullptr) << "the touch that closed the balloon opens none in the same frame";
    // The next tap needs a new frame, or it would still belong to the one that closed the balloon.
    Step();
    TapLand(2);
    EXPECT_NE(Balloon(), nullptr);
}

TEST_F(BalloonAndTutorialTest, AllBuildingsListShowsEveryLevelWithTheUnreachedOnesAsSilhouettes) {
    auto data = std::make_shared<KXPopup_IngameBuildingAllInfo::BuildingAllInfoData>();
    data->bestBuildingLevel = 3;
    ASSERT_TRUE(PopupHelper::OpenPopup(data));
    auto* popup = Shown<KXPopup_IngameBuildingAllInfo>(PopupKind::IngameBuildingAllInfo);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->m_BuildingInfoUIItemList.size(), 20u);
    // Row i shows level i + 1, so rows[2] is the best level reached and rows[3] the first
    // silhouette.
    const auto& rows = popup->m_BuildingInfoUIItemList;
    EXPECT_EQ(rows[0].Get()->m_LevelLabel.Get()->GetText(), "1");
    EXPECT_FALSE(rows[2].Get()->IsSilhouette());
    EXPECT_TRUE(rows[3].Get()->IsSilhouette());
    EXPECT_EQ(rows[19].Get()->m_LevelLabel.Get()->GetText(), "20");
}

TEST_F(BalloonAndTutorialTest, ADragThatStartsAnywhereClosesTheBalloonAtOnce) {
    SetLands({1, 2});
    EnterField();
    TapLand(1);
    ASSERT_NE(Balloon(), nullptr);
    Step();
    const engine::ui::Vec2 from = ScreenOfLand(2);
    camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Began, from);
    camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Moved, {from.x + 80, from.y});
    EXPECT_EQ(Balloon(), nullptr) << "closed as the drag starts, before it is released";
    // Ends the touch so that the camera is not left with a finger down.
    camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Ended, {from.x + 80, from.y});
}

TEST_F(BalloonAndTutorialTest, AllBuildingsListClosesOnATouchOutsideItsPanelOrADragButNotOnItsPanel) {
    EnterField();
    auto open = [this] {
        auto data = std::make_shared<KXPopup_IngameBuildingAllInfo::BuildingAllInfoData>();
        data->bestBuildingLevel = 3;
        // EXPECT is used because ASSERT cannot stand in a function that returns a value; callers
        // check the pointer instead.
        EXPECT_TRUE(PopupHelper::OpenPopup(data));
        Step(10);
        return Shown<KXPopup_IngameBuildingAllInfo>(PopupKind::IngameBuildingAllInfo);
    };
    KXPopup_IngameBuildingAllInfo* popup = open();
    ASSERT_NE(popup, nullptr);
    TapNode(&popup->m_BuildingInfoUIItemList[5].Get()->GetNode());
    TapNode(popup->m_BG.Get());
    EXPECT_NE(Shown<KXPopup_IngameBuildingAllInfo>(PopupKind::IngameBuildingAllInfo), nullptr)
        << "a row and the panel keep it open";

    const engine::ui::Rect panel = popup->m_BG.Get()->GetComponent<engine::ui::UISprite>()->GetWorldCorners();
    // Five units beyond both the left and the lower edge, so just off the panel's corner.
    const engine::ui::Vec2 outside = ScreenOf({panel.x0 - 5, panel.y0 - 5, 0});
    Tap(outside);
    EXPECT_EQ(Shown<KXPopup_IngameBuildingAllInfo>(PopupKind::IngameBuildingAllInfo), nullptr)
        << "a touch below the panel closes it at once";

    ASSERT_NE(open(), nullptr);
    const engine::ui::Vec2 row =
        ScreenOf(popup->m_BuildingInfoUIItemList[5].Get()->GetTransform().GetPosition());
    // The same row was tapped above without closing the list, so here the movement alone makes the
    // difference.
    camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Began, row);
    camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Moved, {row.x, row.y - 80});
    EXPECT_EQ(Shown<KXPopup_IngameBuildingAllInfo>(PopupKind::IngameBuildingAllInfo), nullptr)
        << "a drag closes it even on a row";
    camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Ended, {row.x, row.y - 80});
}

TEST_F(BalloonAndTutorialTest, ATutorialThatHoldsTheBalloonKeepsItClosed) {
    SetLands({1, 2});
    FieldPrompts::Links links;
    links.tutorialHoldsBalloon = [] { return true; };
    FieldPrompts::Wire(links);
    EnterField();
    TapLand(1);
    EXPECT_EQ(Balloon(), nullptr);
    // TearDown does not undo this wiring. The check above is not fatal, so the hook is removed
    // even when it fails.
    FieldPrompts::Wire({});
}

TEST_F(BalloonAndTutorialTest, TopBuildingOpensNoBalloon) {
    // Grade 19 is level 20, the last in the list, so there is no next level to show.
    SetLands({19});
    EnterField();
    TapLand(1);
    EXPECT_EQ(Balloon(), nullptr);
}

TEST_F(BalloonAndTutorialTest, DuringTheTutorialADropOnAnEmptyLandReturnsAndSendsNothing) {
    SetLands({2, -1});
    EnterWithTutorial();
    DragLand(1, 2);
    // Gives the building a few frames to return. Its position is relative to its land, so x near 0
    // means it is home again.
    Step(5);
    EXPECT_EQ(SavedGrades()[0], 2);
    EXPECT_EQ(SavedGrades()[1], -1);
    EXPECT_NEAR(BuildingOn(1).GetLocalPosition().x, 0, 0.01f);
}

TEST_F(BalloonAndTutorialTest, TutorialMergeOfTheOnlyPairFocusesItAndCompletesTheStep) {
    SetLands({2, 2});
    RunningTutorial& tutorial = EnterWithTutorial();
    DragLand(1, 2);
    Step(5);

    EXPECT_EQ(SavedGrades()[1], 3);
    EXPECT_EQ(BuildingOn(2).GetTutorialFocusName(), "TutorialBuildingFocus");
    // One merge reports exactly one step, and accepting it starts the next step once.
    EXPECT_EQ(tutorial.completed,
              (std::vector<TutorialActionType>{TutorialActionType::BuildingMergeComplete}));
    EXPECT_EQ(tutorial.started, 1);

    // Land 1 was emptied by the merge, so without the lock the building would move there and the
    // grade saved for land 2 would change.
    DragLand(2, 1);
    Step(5);
    EXPECT_EQ(SavedGrades()[1], 3) << "the focused building cannot be picked up while the tutorial runs";
}

}  // namespace
}  // namespace kx::test
