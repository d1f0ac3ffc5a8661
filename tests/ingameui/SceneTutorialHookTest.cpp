/*
 * Follows a stand-alone tutorial through the scene that owns it: how often it is ticked, when its
 * step is begun, which actions reach it and when it is released. The fixture passes a factory in
 * the scene hooks, and the tutorial made by it writes into a log held by the fixture. The log can
 * therefore still be read after the scene has dropped the tutorial. The step counts as complete
 * only if it was begun before its action was reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "ingame/controller/IngameLogicController.h"
#include "ingame/states/IIngameTutorial.h"
#include "tests/ingameui/support/IngameSceneFixture.h"

namespace kx::testing {
namespace {

// What the scene and its states did to the tutorial; kept by the test, since the scene owns the tutorial.
struct TutorialLog {
    int ticks = 0;
    int releases = 0;
    bool stepBegun = false;
    std::vector<TutorialActionType> reports;
};

// A tutorial of one step that waits for `step`; it runs until that step is completed.
class OneStepTutorial final : public IIngameTutorial {
public:
    // The log is borrowed and not owned. An empty step makes a tutorial that is never running but
    // still counts ticks and releases.
    OneStepTutorial(TutorialLog* log, std::optional<TutorialActionType> step) : log_(log), step_(step) {}

    bool TestStartCondition(TutorialStartConditionType, std::uint32_t, std::uint32_t, std::uint32_t,
                            std::uint32_t) override {
        return false;
    }
    void ReportStartCondition(TutorialStartConditionType, std::uint32_t, std::uint32_t, std::uint32_t,
                              std::uint32_t) override {}
    const KXTutorialData* FindConditionCompleteTutorial() const override { return nullptr; }

    bool IsRunning() const override { return step_.has_value(); }
    std::optional<TutorialActionType> CurrentStepCompleteType() const override { return step_; }
    // True only between creation and StartCurrentStep, and false as soon as the step is done,
    // since an empty step_ fails the first half.
    bool IsCurrentStepAtFirstSequence() const override { return step_ && !log_->stepBegun; }
    bool TryCompleteStep(TutorialActionType action, int, int) override {
        // The report is logged before it is judged, so a refused one shows up in the log as well.
        log_->reports.push_back(action);
        // An empty optional is unequal to any action, so a report that comes after the step is
        // done is refused here too.
        if (step_ != action || !log_->stepBegun) {
            return false;
        }
        step_.reset();
        return true;
    }
    void StartCurrentStep() override { log_->stepBegun = true; }
    void EndCurrentStep() override { step_.reset(); }
    void Tick() override { ++log_->ticks; }
    void Release() override { ++log_->releases; }

private:
    TutorialLog* log_;
    std::optional<TutorialActionType> step_;
};

class SceneTutorialHookTest : public IngameSceneFixture {
protected:
    void EnterWithTutorial(std::optional<TutorialActionType> step) {
        IngameSceneHooks hooks;
        hooks.makeTutorial = [this, step] { return std::make_unique<OneStepTutorial>(&log, step); };
        Enter(std::move(hooks));
    }
    bool Reported(TutorialActionType action) const {
        return std::find(log.reports.begin(), log.reports.end(), action) != log.reports.end();
    }

    TutorialLog log;
};

TEST_F(SceneTutorialHookTest, TheSceneTicksItsTutorialEveryFrameAndReleasesItWithTheScene) {
    EnterWithTutorial(std::nullopt);
    ASSERT_NE(scene->Tutorial(), nullptr);
    // Entering may already have ticked the tutorial, so the ten frames are measured from this
    // count and not from zero.
    const int ticksAfterLoad = log.ticks;
    Frames(10);
    EXPECT_EQ(log.ticks, ticksAfterLoad + 10);

    scene->Release();
    EXPECT_EQ(log.releases, 1);
    EXPECT_EQ(scene->Tutorial(), nullptr);
    scene.reset();
    // Destroying the scene after an explicit Release must not release the tutorial a second time.
    EXPECT_EQ(log.releases, 1);
}

TEST_F(SceneTutorialHookTest, ASwapStepIsBegunWhenInputIsReadyAndCompletedByTheSwap) {
    EnterWithTutorial(TutorialActionType::SwapBlock);
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    EXPECT_TRUE(log.stepBegun) << "the stage's first step shows when the board waits for input";
    // Reaching idle input must begin the step without reporting a swap, so the report found after
    // the drag comes from the drag.
    EXPECT_FALSE(Reported(TutorialActionType::SwapBlock));

    Drag(1, 0, 1, 1);
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    EXPECT_TRUE(Reported(TutorialActionType::SwapBlock));
    EXPECT_FALSE(scene->Tutorial()->IsRunning()) << "the swap completed the step";
    EXPECT_EQ(scene->Controller()->CommandQueue().GetLoggedCount(), 1);
}

TEST_F(SceneTutorialHookTest, WithoutAFactoryTheStageRunsWithoutTutorial) {
    Enter();
    EXPECT_EQ(scene->Tutorial(), nullptr);
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    Drag(1, 0, 1, 1);
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    EXPECT_EQ(scene->Controller()->CommandQueue().GetLoggedCount(), 1);
}

}  // namespace
}  // namespace kx::testing
