/*
 * Brings a new player to the field and plays a stage to its result while the advisor makes the
 * moves. Both functions wait through StepAnsweringTutorials, which answers tutorial steps while it
 * steps the game. The boot comes first, because the stage button belongs to the field.
 */
#include "tests/app/support/StageSoundFlow.h"

#include <gtest/gtest.h>

#include "app/stage/AutoPilot.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/tutorial/run/TutorialManager.h"

namespace kx::testing {

namespace {

constexpr const char* kStageButton = "UI Root/FieldParent/UIFieldMain/UIFieldMain_Stage";

// Half a second after a tutorial step shows, the player does what it asks.
bool StepAnsweringTutorials(GameHarness& game, const std::function<bool()>& done, int maxFrames,
                            const std::function<void()>& eachFrame) {
    int frame = 0;
    return game.StepUntil(
        [&] {
            // Runs before `done` is asked, so the callback also sees the frame on which the wait
            // ends.
            if (eachFrame) {
                eachFrame();
            }
            // The count starts with the call, so answers fall on frames 30, 60, 90 and so on.
            if (++frame % 30 == 0) {
                AutoPilot::AnswerTutorialStep();
            }
            return done();
        },
        maxFrames);
}

}  // namespace

void BootToFieldWithAutoPlay(GameHarness& game) {
    game.UseAutoPlay();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    // Gives the first tutorial time to start; without it the wait below could end at once because
    // none runs yet.
    game.Step(60);
    ASSERT_TRUE(StepAnsweringTutorials(game, [] { return !TutorialManager::IsTutorialRunning(); }, 3000, {}));
}

bool PlayStageToItsResult(GameHarness& game, int maxFrames, const std::function<void()>& eachFrame) {
    if (!game.Tap(kStageButton)) {
        return false;
    }
    return StepAnsweringTutorials(
        game, [] { return PopupHelper::IsPopupShown(PopupKind::LevelResult); }, maxFrames, eachFrame);
}

}  // namespace kx::testing
