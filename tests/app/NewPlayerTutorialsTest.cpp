// A new player's tutorials in the whole game: the first stage's, then the field's own on the way back,
// each done through taps and drags on the UI camera as a player would, saved once finished, never met
// again after a restart, and started again from the first step when the game was killed halfway.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/boot/BootFailure.h"
#include "engine/ui/BoxCollider.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/state/UserTutorialProgress.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/tutorial/data/TutorialStepFiles.h"
#include "popups/tutorial/run/TutorialManager.h"
#include "tables/records/TutorialRecords.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::BootNewAccount;
using testing::GameHarness;
using testing::InputIsFree;
using testing::kStageButton;
using testing::NoTutorialLeft;
using testing::ShownTutorialStep;
using testing::TutorialEntryOf;
using testing::TutorialFinishedAndSaved;
using testing::TutorialPlayer;

constexpr const char* kFirstStageTutorial = "First stage";
constexpr int kFieldTutorialFrames = 6000;
constexpr const char* kSettingButton = "UI Root/FieldParent/UIFieldMain/Buttons/Setting";

bool SettingButtonTakesTaps(const GameHarness& game) {
    const engine::Node* button = game.Find(kSettingButton);
    const auto* collider = button != nullptr ? button->GetComponent<engine::ui::BoxCollider>() : nullptr;
    return collider != nullptr && collider->IsEnabled();
}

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

KXTutorialData* TutorialNamed(const std::string& name) {
    auto* table = SingletonHelper<KXTutorialCategory>::Instance();
    if (table == nullptr) {
        return nullptr;
    }
    for (const auto& row : table->Datas) {
        if (row && row->Name == name) {
            return row.get();
        }
    }
    return nullptr;
}

class NewPlayerTutorialsTest : public ::testing::Test {
protected:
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
        KXTutorialData* stageTutorial = TutorialNamed(kFirstStageTutorial);
        ASSERT_NE(stageTutorial, nullptr);
        EXPECT_TRUE(stageTutorial->SequenceDataList.empty())
            << "the tutorial table holds the rows without steps";
        TutorialPlayer player(game);
        player.PlayUntil([] { return false; }, 300);
        EXPECT_EQ(player.seen, Names(FieldTutorialsAt(0)));

        ASSERT_NO_FATAL_FAILURE(player.PlayStage());
        EXPECT_TRUE(player.seen.count(kFirstStageTutorial)) << "the first stage's tutorial never ran";
        EXPECT_FALSE(stageTutorial->SequenceDataList.empty()) << "its steps came from its own file";
        EXPECT_TRUE(TutorialFinishedAndSaved(kFirstStageTutorial));
        fieldTutorials = Names(FieldTutorialsAt(1));
        ASSERT_FALSE(fieldTutorials.empty()) << "no field tutorial meets a player back from the first stage";
        ASSERT_NO_FATAL_FAILURE(player.AnswerWinnings());
        ASSERT_TRUE(player.PlayUntil(
            [&] {
                for (const std::string& name : fieldTutorials) {
                    if (!TutorialFinishedAndSaved(name)) {
                        return false;
                    }
                }
                return NoTutorialLeft() && InputIsFree();
            },
            kFieldTutorialFrames))
            << ShownTutorialStep();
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
        EXPECT_TRUE(TutorialFinishedAndSaved(name)) << name;
    }
    EXPECT_TRUE(TutorialFinishedAndSaved(kFirstStageTutorial));
    TutorialPlayer player(again);
    player.PlayUntil([] { return false; }, 300);
    ASSERT_NO_FATAL_FAILURE(player.PlayStageAndComeBack());
    EXPECT_TRUE(player.seen.empty()) << *player.seen.begin() << " came back after the restart";
}

TEST_F(NewPlayerTutorialsTest, AGameKilledMidTutorialStartsItAgainFromItsFirstStepAndLeavesNothingBlocking) {
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(BootNewAccount(game));
    TutorialPlayer player(game);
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
        << ShownTutorialStep();
    game.Step(10);
    ASSERT_NE(TutorialManager::Instance()->CurrentTutorial(), nullptr);
    ASSERT_EQ(TutorialManager::Instance()->CurrentTutorial()->Name, first);
    EXPECT_FALSE(SettingButtonTakesTaps(game))
        << "a button that leads away stays still under a tutorial step";
    game.Kill();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 1200)) << BootFailure::Message();
    EXPECT_EQ(LocalUserDataRules::CountBuildings(), 1) << "the building made before the kill stays";
    const TutorialProgressEntry* entry = TutorialEntryOf(first);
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

    TutorialPlayer again(game);
    ASSERT_TRUE(again.PlayUntil(
        [&] {
            for (const std::string& name : names) {
                if (!TutorialFinishedAndSaved(name)) {
                    return false;
                }
            }
            return NoTutorialLeft() && InputIsFree();
        },
        kFieldTutorialFrames))
        << ShownTutorialStep();
    // The field takes the player's taps again: the settings open and the stage button leads into the stage.
    EXPECT_TRUE(SettingButtonTakesTaps(game));
    ASSERT_TRUE(game.Tap(kSettingButton));
    EXPECT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Setting); }, 120));
    game.Step(60);
    game.PressBack();
    ASSERT_TRUE(game.StepUntil([] { return !PopupHelper::IsAnyPopupOpen(); }, 120));
    ASSERT_TRUE(game.Tap(kStageButton));
    EXPECT_TRUE(game.StepUntilScene(SceneType::InGame, 600));
}

}  // namespace
}  // namespace kx
