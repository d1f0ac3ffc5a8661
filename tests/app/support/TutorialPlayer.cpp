/*
 * Plays the game through tutorials and stages as a player would, frame by frame. The free
 * functions read where the game stands from the tutorial manager, the player's progress, the input
 * lock and the open popups, and serve as the conditions to wait for. PlayUntil is the loop under
 * PlayStage and AnswerWinnings: it notes tutorials, answers what is shown and asks whether to end.
 * PlayStage must come before AnswerWinnings, as the winnings show only back on the field.
 */
#include "tests/app/support/TutorialPlayer.h"

#include <gtest/gtest.h>

#include "app/boot/BootFailure.h"
#include "app/core/input/KXInputLocker.h"
#include "app/stage/AutoPilot.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/state/UserDataStore.h"
#include "localserver/state/UserTutorialProgress.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/tutorial/run/TutorialManager.h"
#include "tables/records/TutorialRecords.h"

namespace kx::testing {
namespace {

constexpr const char* kResultExit = "UI Root/PopupParent/UIPopup_LevelResult/Window/Buttons/Exit";
// Winnings come in one of two popups, the same two that WinningsShown tests; a third kind would
// have to be added in both places.
constexpr const char* kWonItemsOk[] = {"UI Root/PopupParent/UIPopup_ItemGetResult/Window/Buttons/OK",
                                       "UI Root/PopupParent/UIPopup_ItemListGetResult/Window/Buttons/OK"};
// A player looks at a shown step for half a second before doing what it asks.
constexpr int kLookFrames = 30;
// Upper limits, not fixed waits. At sixty frames a second 20000 frames are about five and a half
// minutes, and PlayUntil returns as soon as its condition holds.
constexpr int kStageFrames = 20000;
constexpr int kFieldTutorialFrames = 6000;

UserTutorialProgress* Progress() {
    UserDataStore* store = UserDataStore::Instance();
    return store != nullptr ? store->GetSection<UserTutorialProgress>() : nullptr;
}

bool WinningsShown() {
    return PopupHelper::IsPopupShown(PopupKind::ItemGetResult) ||
           PopupHelper::IsPopupShown(PopupKind::ItemListGetResult);
}

}  // namespace

// The result points into the progress's own entries, so use it at once and do not keep it while
// the game steps.
const TutorialProgressEntry* TutorialEntryOf(const std::string& name) {
    UserTutorialProgress* progress = Progress();
    if (progress == nullptr) {
        return nullptr;
    }
    for (const TutorialProgressEntry& entry : progress->Entries()) {
        if (entry.GetTutorial() != nullptr && entry.GetTutorial()->Name == name) {
            return &entry;
        }
    }
    return nullptr;
}

bool TutorialFinishedAndSaved(const std::string& name) {
    const TutorialProgressEntry* entry = TutorialEntryOf(name);
    return entry != nullptr && entry->GetState() == TutorialState::Complete &&
           LocalSaveManager::Get().GetAccount().TutorialData.Contains(entry->GetTutorialId());
}

// A missing manager or progress counts as nothing left, so the answer is also true before they
// exist. Ask only once the field is up.
bool NoTutorialLeft() {
    const TutorialManager* manager = TutorialManager::Instance();
    UserTutorialProgress* progress = Progress();
    return (manager == nullptr || manager->CurrentTutorial() == nullptr) &&
           (progress == nullptr || progress->FindConditionCompleteEntry() == nullptr);
}

bool InputIsFree() {
    const KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance();
    const TutorialManager* manager = TutorialManager::Instance();
    const KXTutorialMainUI* overlay = manager != nullptr ? manager->Overlay() : nullptr;
    return (locker == nullptr || !locker->IsLocking()) && (overlay == nullptr || !overlay->GetActive());
}

// Makes up to eight rounds of 60 frames. A round in which only the input is locked just waits,
// because a back key pressed with no popup open would go to the field itself. The last 60 frames
// let a popup finish closing and a late one appear, which then makes the answer false.
bool CloseTheFieldsFirstPopups(GameHarness& game) {
    for (int i = 0; i < 8 && (PopupHelper::IsAnyPopupOpen() || !InputIsFree()); ++i) {
        game.Step(60);
        if (PopupHelper::IsAnyPopupOpen()) {
            game.PressBack();
        }
    }
    game.Step(60);
    return !PopupHelper::IsAnyPopupOpen();
}

std::string ShownTutorialStep() {
    const TutorialManager* manager = TutorialManager::Instance();
    const KXTutorialData* tutorial = manager != nullptr ? manager->CurrentTutorial() : nullptr;
    const KXTutorialMainUI* overlay = manager != nullptr ? manager->Overlay() : nullptr;
    const KXTutorialSequenceData* step = overlay != nullptr ? overlay->CurrentStep() : nullptr;
    if (tutorial == nullptr) {
        return "no tutorial runs";
    }
    return "stuck in " + tutorial->Name + (step != nullptr ? " at the step " + step->Name : " between steps");
}

// A failed ASSERT leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
// to stop as well.
void BootNewAccount(GameHarness& game) {
    game.UseAutoPlay();
    game.Boot();
    ASSERT_TRUE(game.TickTheTerms()) << BootFailure::Message();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
}

bool TutorialPlayer::PlayUntil(const std::function<bool()>& done, int maxFrames) {
    int frame = 0;
    return game_.StepUntil(
        [&] {
            // Noted on every frame rather than at each look, so a tutorial that runs for less than
            // 30 frames is not missed.
            const TutorialManager* manager = TutorialManager::Instance();
            if (manager != nullptr && manager->CurrentTutorial() != nullptr) {
                seen.insert(manager->CurrentTutorial()->Name);
            }
            if (watch) {
                watch();
            }
            if (++frame % kLookFrames == 0) {
                // Must come before the answer, which may move the tutorial on to another step.
                NoteStepWithoutTarget();
                // A tutorial step goes first; the gold box offer is tried only when no step was
                // answered.
                if (!AutoPilot::AnswerTutorialStep()) {
                    AutoPilot::AnswerBoxOffer();
                }
            }
            return done();
        },
        maxFrames);
}

void TutorialPlayer::PlayStage() {
    ASSERT_TRUE(game_.Tap(kStageButton)) << game_.DescribeTree("UI Root");
    ASSERT_TRUE(game_.StepUntilScene(SceneType::InGame, 600));
    // A board left without a move offers a gold box, answered as the pilot does: bought while the gold
    // pays for it, else declined, and the stage ends failed.
    const auto ended = [this] {
        return PopupHelper::IsPopupShown(PopupKind::LevelResult) ||
               game_.CurrentScene() == SceneType::InField;
    };
    ASSERT_TRUE(PlayUntil(ended, kStageFrames)) << ShownTutorialStep();
    // The stage can end back on the field without a result popup, and then there is no exit button
    // to tap.
    if (game_.CurrentScene() == SceneType::InField) {
        return;
    }
    // Two seconds for the result popup to come up fully before its button is tapped.
    game_.Step(120);
    ASSERT_TRUE(game_.Tap(kResultExit));
    ASSERT_TRUE(game_.StepUntilScene(SceneType::InField, 600));
}

void TutorialPlayer::AnswerWinnings() {
    ASSERT_TRUE(PlayUntil([] { return WinningsShown(); }, kFieldTutorialFrames)) << ShownTutorialStep();
    game_.Step(60);
    bool answered = false;
    for (const char* ok : kWonItemsOk) {
        // Tap answers false for the popup that is not there, and once one tap has worked the other
        // path is not tried.
        answered = answered || game_.Tap(ok);
    }
    ASSERT_TRUE(answered) << game_.DescribeTree("UI Root/PopupParent");
    ASSERT_TRUE(PlayUntil([] { return !WinningsShown(); }, 600));
}

void TutorialPlayer::PlayStageAndComeBack() {
    // Stops here when the stage failed, instead of waiting up to 6000 frames for winnings that
    // will not come.
    ASSERT_NO_FATAL_FAILURE(PlayStage());
    ASSERT_NO_FATAL_FAILURE(AnswerWinnings());
}

// Notes a step as "tutorial/step" when its indicator names a target but the overlay found nothing
// to focus. A step without an indicator or target name points at nothing and is left out. As a set
// holds each name once, repeated looks at the same step do no harm.
void TutorialPlayer::NoteStepWithoutTarget() {
    const TutorialManager* manager = TutorialManager::Instance();
    const KXTutorialMainUI* overlay = manager != nullptr ? manager->Overlay() : nullptr;
    const KXTutorialSequenceData* step =
        overlay != nullptr && overlay->GetActive() ? overlay->CurrentStep() : nullptr;
    if (step != nullptr && step->IndicatorData != nullptr && !step->IndicatorData->TargetName.empty() &&
        overlay->FocusTargets().empty()) {
        withoutTarget.insert(manager->CurrentTutorial()->Name + "/" + step->Name);
    }
}

}  // namespace kx::testing
