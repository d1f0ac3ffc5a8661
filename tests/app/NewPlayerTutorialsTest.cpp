// A new player's tutorials in the whole game: the first stage's, then the field's own on the way back,
// each done through taps and drags on the UI camera as a player would, saved once finished, never met
// again after a restart, and started again from the first step when the game was killed halfway.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/boot/BootFailure.h"
#include "app/core/input/KXInputLocker.h"
#include "app/stage/AutoPilot.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/state/UserDataStore.h"
#include "localserver/state/UserTutorialProgress.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/tutorial/data/TutorialStepFiles.h"
#include "popups/tutorial/run/TutorialManager.h"
#include "tables/records/TutorialRecords.h"
#include "tests/app/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::GameHarness;

constexpr const char* kTermsButtons = "UI Root/PopupParent/UIPopup_Terms/Window/Buttons/";
constexpr const char* kStageButton = "UI Root/FieldParent/UIFieldMain/UIFieldMain_Stage";
constexpr const char* kResultExit = "UI Root/PopupParent/UIPopup_LevelResult/Window/Buttons/Exit";
constexpr const char* kWonItemsOk[] = {"UI Root/PopupParent/UIPopup_ItemGetResult/Window/Buttons/OK",
                                       "UI Root/PopupParent/UIPopup_ItemListGetResult/Window/Buttons/OK"};
constexpr const char* kFirstStageTutorial = "First stage";
// A player looks at a shown step for half a second before doing what it asks.
constexpr int kLookFrames = 30;
constexpr int kStageFrames = 20000;
constexpr int kFieldTutorialFrames = 6000;

// The tutorials that start when the field is entered with that best clear level.
std::vector<KXTutorialData*> FieldTutorialsAt(std::uint32_t bestClearLevel) {
    std::vector<KXTutorialData*> rows;
    if (auto* table = SingletonHelper<KXTutorialCategory>::Instance()) {
        for (const auto& row : table->Datas) {
            const auto* condition = row ? row->StartConditionData.get() : nullptr;
            if (condition != nullptr &&
                condition->TutorialStartConditionType == TutorialStartConditionType::EnterField &&
                condition->Value1 == bestClearLevel) {
                rows.push_back(row.get());
            }
        }
    }
    return rows;
}

UserTutorialProgress* Progress() {
    UserDataStore* store = UserDataStore::Instance();
    return store != nullptr ? store->GetSection<UserTutorialProgress>() : nullptr;
}

const TutorialProgressEntry* EntryOf(const std::string& name) {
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

// Finished in the player state and in the account the save file is written from.
bool FinishedAndSaved(const std::string& name) {
    const TutorialProgressEntry* entry = EntryOf(name);
    return entry != nullptr && entry->GetState() == TutorialState::Complete &&
           LocalSaveManager::Get().GetAccount().TutorialData.Contains(entry->GetTutorialId());
}

// No tutorial runs and none waits to start.
bool NoTutorialLeft() {
    const TutorialManager* manager = TutorialManager::Instance();
    UserTutorialProgress* progress = Progress();
    return (manager == nullptr || manager->CurrentTutorial() == nullptr) &&
           (progress == nullptr || progress->FindConditionCompleteEntry() == nullptr);
}

// Nothing stands between the player's touches and the screen: no input lock, no tutorial overlay.
bool InputIsFree() {
    const KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance();
    const TutorialManager* manager = TutorialManager::Instance();
    const KXTutorialMainUI* overlay = manager != nullptr ? manager->Overlay() : nullptr;
    return (locker == nullptr || !locker->IsLocking()) && (overlay == nullptr || !overlay->GetActive());
}

bool WinningsShown() {
    return PopupHelper::IsPopupShown(PopupKind::ItemGetResult) ||
           PopupHelper::IsPopupShown(PopupKind::ItemListGetResult);
}

std::string ShownStep() {
    const TutorialManager* manager = TutorialManager::Instance();
    const KXTutorialData* tutorial = manager != nullptr ? manager->CurrentTutorial() : nullptr;
    const KXTutorialMainUI* overlay = manager != nullptr ? manager->Overlay() : nullptr;
    const KXTutorialSequenceData* step = overlay != nullptr ? overlay->CurrentStep() : nullptr;
    if (tutorial == nullptr) {
        return "no tutorial runs";
    }
    return "stuck in " + tutorial->Name + (step != nullptr ? " at the step " + step->Name : " between steps");
}

// Steps the game as a player: whatever a shown tutorial step asks is done through the UI camera after a
// look, and every tutorial that runs meanwhile is noted.
class Player {
public:
    explicit Player(GameHarness& game) : game_(game) {}

    bool PlayUntil(const std::function<bool()>& done, int maxFrames) {
        int frame = 0;
        return game_.StepUntil(
            [&] {
                const TutorialManager* manager = TutorialManager::Instance();
                if (manager != nullptr && manager->CurrentTutorial() != nullptr) {
                    seen.insert(manager->CurrentTutorial()->Name);
                }
                if (++frame % kLookFrames == 0) {
                    NoteStepWithoutTarget();
                    AutoPilot::AnswerTutorialStep();
                }
                return done();
            },
            maxFrames);
    }

    // From the field through a stage (its moves made by the advisor) and its result back to the field.
    void PlayStage() {
        ASSERT_TRUE(game_.Tap(kStageButton)) << game_.DescribeTree("UI Root");
        ASSERT_TRUE(game_.StepUntilScene(SceneType::InGame, 600));
        ASSERT_TRUE(PlayUntil([] { return PopupHelper::IsPopupShown(PopupKind::LevelResult); }, kStageFrames))
            << ShownStep();
        game_.Step(120);
        ASSERT_TRUE(game_.Tap(kResultExit));
        ASSERT_TRUE(game_.StepUntilScene(SceneType::InField, 600));
    }

    // Back on the field, the popup of the stage's winnings shows once any tutorial that the return started
    // has ended, and is answered.
    void AnswerWinnings() {
        ASSERT_TRUE(PlayUntil([] { return WinningsShown(); }, kFieldTutorialFrames)) << ShownStep();
        game_.Step(60);
        bool answered = false;
        for (const char* ok : kWonItemsOk) {
            answered = answered || game_.Tap(ok);
        }
        ASSERT_TRUE(answered) << game_.DescribeTree("UI Root/PopupParent");
        ASSERT_TRUE(PlayUntil([] { return !WinningsShown(); }, 600));
    }

    void PlayStageAndComeBack() {
        ASSERT_NO_FATAL_FAILURE(PlayStage());
        ASSERT_NO_FATAL_FAILURE(AnswerWinnings());
    }

    std::set<std::string> seen;
    // Shown steps that point at a target the screen does not have (the pilot could only skip them).
    std::set<std::string> withoutTarget;

private:
    void NoteStepWithoutTarget() {
        const TutorialManager* manager = TutorialManager::Instance();
        const KXTutorialMainUI* overlay = manager != nullptr ? manager->Overlay() : nullptr;
        const KXTutorialSequenceData* step =
            overlay != nullptr && overlay->GetActive() ? overlay->CurrentStep() : nullptr;
        if (step != nullptr && step->IndicatorData != nullptr && !step->IndicatorData->TargetName.empty() &&
            overlay->FocusTargets().empty()) {
            withoutTarget.insert(manager->CurrentTutorial()->Name + "/" + step->Name);
        }
    }

    GameHarness& game_;
};

class NewPlayerTutorialsTest : public ::testing::Test {
protected:
    // A fresh install: the terms ticked, then the field.
    static void BootNewAccount(GameHarness& game) {
        game.UseAutoPlay();
        game.Boot();
        ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Terms); }, 600))
            << BootFailure::Message();
        game.Step(60);
        ASSERT_TRUE(game.Tap(std::string(kTermsButtons) + "TermsTick"));
        ASSERT_TRUE(game.Tap(std::string(kTermsButtons) + "InfoCollectTick"));
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    }

    static std::set<std::string> Names(const std::vector<KXTutorialData*>& rows) {
        std::set<std::string> names;
        for (const KXTutorialData* row : rows) {
            names.insert(row->Name);
        }
        return names;
    }

    kx::testsupport::TempFolder folder;
};

// Intro, a first look at the field, the first stage with its tutorial, the field's tutorials on the way
// back, then the loop on; after a restart none of them comes back.
TEST_F(NewPlayerTutorialsTest, EveryTutorialOfANewPlayerFinishesIsSavedAndNeverComesBackAfterARestart) {
    std::set<std::string> fieldTutorials;
    {
        GameHarness game(folder.Path());
        ASSERT_NO_FATAL_FAILURE(BootNewAccount(game));
        Player player(game);
        player.PlayUntil([] { return false; }, 300);
        EXPECT_EQ(player.seen, Names(FieldTutorialsAt(0)));

        ASSERT_NO_FATAL_FAILURE(player.PlayStage());
        EXPECT_TRUE(player.seen.count(kFirstStageTutorial)) << "the first stage's tutorial never ran";
        EXPECT_TRUE(FinishedAndSaved(kFirstStageTutorial));
        fieldTutorials = Names(FieldTutorialsAt(1));
        ASSERT_FALSE(fieldTutorials.empty()) << "no field tutorial meets a player back from the first stage";
        ASSERT_NO_FATAL_FAILURE(player.AnswerWinnings());
        ASSERT_TRUE(player.PlayUntil(
            [&] {
                for (const std::string& name : fieldTutorials) {
                    if (!FinishedAndSaved(name)) {
                        return false;
                    }
                }
                return NoTutorialLeft() && InputIsFree();
            },
            kFieldTutorialFrames))
            << ShownStep();
        for (const std::string& name : fieldTutorials) {
            EXPECT_TRUE(player.seen.count(name)) << name;
        }
        // The merge the tutorial guided made one better building out of the two free ones.
        EXPECT_EQ(LocalUserDataRules::CountBuildings(), 1);
        EXPECT_TRUE(player.withoutTarget.empty()) << *player.withoutTarget.begin() << " points at nothing";

        // The loop goes on without any tutorial coming back.
        player.seen.clear();
        ASSERT_NO_FATAL_FAILURE(player.PlayStageAndComeBack());
        EXPECT_TRUE(player.seen.empty()) << *player.seen.begin() << " ran again";
        game.Step(10);
        game.Quit();
    }

    GameHarness again(folder.Path());
    again.UseAutoPlay();
    again.Boot();
    ASSERT_TRUE(again.StepUntilScene(SceneType::InField, 1200)) << BootFailure::Message();
    for (const std::string& name : fieldTutorials) {
        EXPECT_TRUE(FinishedAndSaved(name)) << name;
    }
    EXPECT_TRUE(FinishedAndSaved(kFirstStageTutorial));
    Player player(again);
    player.PlayUntil([] { return false; }, 300);
    ASSERT_NO_FATAL_FAILURE(player.PlayStageAndComeBack());
    EXPECT_TRUE(player.seen.empty()) << *player.seen.begin() << " came back after the restart";
}

TEST_F(NewPlayerTutorialsTest, AGameKilledMidTutorialStartsItAgainFromItsFirstStepAndLeavesNothingBlocking) {
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(BootNewAccount(game));
    Player player(game);
    ASSERT_NO_FATAL_FAILURE(player.PlayStage());
    // The table's rows go with the process: only their names are kept over the kill.
    const std::vector<KXTutorialData*> rows = FieldTutorialsAt(1);
    ASSERT_FALSE(rows.empty());
    const std::set<std::string> names = Names(rows);
    const std::string first = rows.front()->Name;
    const auto& steps = TutorialStepFiles::GetSequenceDataList(*rows.front());
    ASSERT_FALSE(steps.empty());
    const std::string firstStep = steps.front()->Name;

    // Killed once the tutorial's first building stands and is saved.
    ASSERT_TRUE(player.PlayUntil([] { return LocalUserDataRules::CountBuildings() == 1; }, 3000))
        << ShownStep();
    game.Step(10);
    ASSERT_NE(TutorialManager::Instance()->CurrentTutorial(), nullptr);
    ASSERT_EQ(TutorialManager::Instance()->CurrentTutorial()->Name, first);
    game.Kill();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 1200)) << BootFailure::Message();
    EXPECT_EQ(LocalUserDataRules::CountBuildings(), 1) << "the building made before the kill stays";
    const TutorialProgressEntry* entry = EntryOf(first);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->GetState(), TutorialState::Complete) << "an unfinished tutorial is not saved as done";
    ASSERT_TRUE(game.StepUntil(
        [] {
            const TutorialManager* manager = TutorialManager::Instance();
            return manager != nullptr && manager->GetCurrentRunner() != nullptr;
        },
        600));
    EXPECT_EQ(TutorialManager::Instance()->CurrentTutorial()->Name, first);
    EXPECT_EQ(TutorialManager::Instance()->SequenceIndex(), 0);
    EXPECT_EQ(TutorialManager::Instance()->GetCurrentRunner()->GetStep()->Name, firstStep);

    Player again(game);
    ASSERT_TRUE(again.PlayUntil(
        [&] {
            for (const std::string& name : names) {
                if (!FinishedAndSaved(name)) {
                    return false;
                }
            }
            return NoTutorialLeft() && InputIsFree();
        },
        kFieldTutorialFrames))
        << ShownStep();
    // The field takes the player's taps again: the stage button leads into the stage.
    ASSERT_TRUE(game.Tap(kStageButton));
    EXPECT_TRUE(game.StepUntilScene(SceneType::InGame, 600));
}

}  // namespace
}  // namespace kx
