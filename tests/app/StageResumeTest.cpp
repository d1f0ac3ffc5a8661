#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/intro/IntroFramework.h"
#include "engine/FilePrefsStorage.h"
#include "engine/PlayerPrefs.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "foundation/text/TextLookup.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingame/resume/GameRecordCodec.h"
#include "localserver/prefs/AppStatePrefs.h"
#include "localserver/prefs/IngameLocalData.h"
#include "localserver/prefs/StageInfoEntry.h"
#include "localserver/save/LocalSaveManager.h"
#include "platform/shop/CashShopController.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StageRun.h"
#include "tests/app/support/StageSnapshot.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

namespace fs = std::filesystem;
using testing::DescribeStage;
using testing::GameHarness;
using testing::RunningStage;
using testing::WaitsForMove;

constexpr const char* kErrorOk = "UI Root/PopupParent/UIPopup_Error/Window/Buttons/OK";
constexpr const char* kPauseGiveUp = "UI Root/PopupParent/UIPopup_IngamePause/Window/Buttons/GiveUp";
constexpr const char* kPauseRestart = "UI Root/PopupParent/UIPopup_IngamePause/Window/Buttons/Restart";
constexpr const char* kRestartYes = "UI Root/PopupParent/UIPopup_Common/Window/Buttons/YesNo/Yes";
constexpr int kStageFrames = 20000;

// What the account holds apart from the stage being played.
struct Account {
    std::int64_t gold = 0;
    std::int64_t material = 0;
    std::int32_t bestClearLevel = 0;
    bool operator==(const Account&) const = default;
};

Account SavedAccount() {
    const auto& user = LocalSaveManager::Get().GetAccount().UserData;
    return {user.Gold, user.Material, user.BestNormalClearLevel};
}

const StageInfoEntry::Data* StoredStage() {
    const auto* entry = IngameLocalData::GetEntry<StageInfoEntry>(IngameLocalDataKind::StageInfo);
    return entry != nullptr ? &entry->GetData() : nullptr;
}

// Boots on the folder and steps until a resumed stage waits for a move, the field shows or a data error
// waits for its answer.
void BootUntilSettled(GameHarness& game) {
    game.Boot();
    game.StepUntil(
        [&game] {
            IngameLogicController* stage = RunningStage();
            return (stage != nullptr && WaitsForMove(*stage)) || game.CurrentScene() == SceneType::InField ||
                   PopupHelper::IsPopupShown(PopupKind::Error);
        },
        kStageFrames);
}

class CutOffStageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path& account = testing::AccountAfterTheFirstStage();
        ASSERT_FALSE(HasFatalFailure());
        testing::CopyDataFolder(account, folder.Path());
    }

    // Enters the next stage and plays until that many moves are recorded and the board waits again; the
    // stage as it then stands.
    // The back key in a stage, and the pause popup ready for a tap.
    void OpenThePause(GameHarness& game) {
        game.Step(60);
        game.PressBack();
        ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::IngamePause); }, 120));
        game.Step(60);
    }
    void PlayMoves(GameHarness& game, int moves, std::vector<std::string>* live = nullptr) {
        game.Boot();
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
        ASSERT_TRUE(testing::EnterTheNextStage(game));
        bool reached = false;
        testing::PlayAsAPlayer(
            game,
            [&](int recorded) {
                reached = recorded == moves;
                if (reached && live != nullptr) {
                    *live = DescribeStage(*RunningStage());
                }
            },
            [&] { return reached; }, kStageFrames);
        ASSERT_TRUE(reached) << "the stage ended before " << moves << " moves";
    }

    // Changes the stored record as a damaged disk or another program would, outside the game.
    void EditStoredRecord(const std::function<void(std::vector<std::uint8_t>&)>& edit) {
        engine::PlayerPrefs::UseStorage(std::make_unique<engine::FilePrefsStorage>(folder.Path()));
        StageInfoEntry entry;
        entry.Load();
        std::vector<std::uint8_t> bytes = entry.GetData().ExecuteCommandBytes;
        ASSERT_FALSE(bytes.empty());
        edit(bytes);
        entry.SetStageInfo(entry.GetData().FieldLevel, std::move(bytes));
        entry.Save();
    }

    // Stores a text under the record's key, as a damaged disk would leave it.
    void StoreText(const std::string& text) {
        engine::PlayerPrefs::UseStorage(std::make_unique<engine::FilePrefsStorage>(folder.Path()));
        StageInfoEntry entry;
        engine::PlayerPrefs::SetString(entry.GetPrefsKey(), text);
        ASSERT_TRUE(engine::PlayerPrefs::Save());
    }

    kx::testsupport::TempFolder folder;
};

TEST_F(CutOffStageTest, ANormalQuitInsideAStageBootsBackIntoTheSameStageExactly) {
    std::vector<std::string> live;
    {
        GameHarness game(folder.Path());
        ASSERT_NO_FATAL_FAILURE(PlayMoves(game, 3, &live));
        game.Quit();
    }
    GameHarness game(folder.Path());
    BootUntilSettled(game);
    IngameLogicController* stage = RunningStage();
    ASSERT_NE(stage, nullptr) << "the quit stage did not come back";
    EXPECT_EQ(DescribeStage(*stage), live);
    // The player goes on from there: the next move is the player's, not a replayed one.
    EXPECT_FALSE(stage->IsReplaying());
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
    // The stage came back without the field: it set up the goods bar and the shop itself.
    ASSERT_NE(KXUIGoodsInfo::Get(), nullptr);
    EXPECT_EQ(KXUIGoodsInfo::Get()->GetGoodsInfoType(), GoodsInfoType::AllHide);
    EXPECT_EQ(KXUIGoodsInfo::Get()->GetShownGold(), SavedAccount().gold);
    EXPECT_EQ(KXUIGoodsInfo::Get()->GetShownMaterial(), SavedAccount().material);
    EXPECT_TRUE(CashShopController::IsInitialized()) << "the shop a stage opens is not ready";
}

// A record that cannot be read, or whose moves no longer play on its board, costs the stage and nothing
// else: the data error shows, its answer leads to the field, and the account is as it was.
TEST_F(CutOffStageTest, ARecordThatIsDamagedOrDoesNotReplayShowsTheDataErrorAndKeepsTheAccount) {
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        // Where the error shows: a record that cannot be read never enters the stage.
        SceneType errorIn;
        // The stored text in place of the record, when not empty: it cannot even be read as a record.
        const char* storedText = "";
    };
    const Case cases[] = {
        {"cut short", [](std::vector<std::uint8_t>& bytes) { bytes.resize(bytes.size() - 5); },
         SceneType::Intro},
        {"a move that is not there",
         [](std::vector<std::uint8_t>& bytes) {
             GameRecord record = GameRecordCodec::Decode(bytes);
             ASSERT_FALSE(record.Commands.empty());
             // The first swap now names two blocks that are not neighbours.
             IngameCommand& first = record.Commands.front();
             first.Arg2 = 0;
             first.Arg3 = 0;
             bytes = GameRecordCodec::Encode(record);
         },
         SceneType::InGame},
        {"a text that is no record", nullptr, SceneType::Intro,
         R"({"FieldLevel":2,"ExecuteCommandBytes":[1,300]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::CopyDataFolder(testing::AccountAfterTheFirstStage(), folder.Path());
        Account before;
        {
            GameHarness game(folder.Path());
            ASSERT_NO_FATAL_FAILURE(PlayMoves(game, 2));
            before = SavedAccount();
            game.Kill();
        }
        if (c.damage) {
            ASSERT_NO_FATAL_FAILURE(EditStoredRecord(c.damage));
        } else {
            ASSERT_NO_FATAL_FAILURE(StoreText(c.storedText));
        }

        GameHarness game(folder.Path());
        BootUntilSettled(game);
        ASSERT_TRUE(PopupHelper::IsPopupShown(PopupKind::Error)) << game.DescribeTree("UI Root/PopupParent");
        EXPECT_EQ(game.CurrentScene(), c.errorIn);
        if (c.errorIn == SceneType::Intro) {
            const std::string shown = game.ShownTexts("UI Root/PopupParent/UIPopup_Error");
            const std::string told = TextLookup::GetText(IntroFramework::kStageNotResumedText).value_or("?");
            EXPECT_NE(shown.find(told), std::string::npos) << shown;
        }
        game.Step(30);
        ASSERT_TRUE(game.Tap(kErrorOk));
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 600));
        EXPECT_EQ(SavedAccount(), before);
        ASSERT_NE(StoredStage(), nullptr);
        EXPECT_TRUE(StoredStage()->ExecuteCommandBytes.empty());
        EXPECT_EQ(AppStatePrefs::GetLastStageId(), -1);
        game.Kill();

        // Dropped for good: the next start goes to the field at once.
        GameHarness again(folder.Path());
        BootUntilSettled(again);
        EXPECT_EQ(again.CurrentScene(), SceneType::InField);
        EXPECT_FALSE(PopupHelper::IsAnyPopupOpen());
        ASSERT_NE(StoredStage(), nullptr);
        EXPECT_TRUE(StoredStage()->ExecuteCommandBytes.empty());
    }
}

TEST_F(CutOffStageTest, AGivenUpStageLeavesNoRecordEvenWhenTheAppIsKilledRightAfter) {
    {
        GameHarness game(folder.Path());
        ASSERT_NO_FATAL_FAILURE(PlayMoves(game, 2));
        ASSERT_NO_FATAL_FAILURE(OpenThePause(game));
        ASSERT_TRUE(game.Tap(kPauseGiveUp)) << game.DescribeTree("UI Root/PopupParent");
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 600));
        game.Kill();
    }
    GameHarness game(folder.Path());
    BootUntilSettled(game);
    EXPECT_EQ(game.CurrentScene(), SceneType::InField);
    ASSERT_NE(StoredStage(), nullptr);
    EXPECT_TRUE(StoredStage()->ExecuteCommandBytes.empty());
}

// A restart gives the running attempt up: killed while the new attempt's start still shows, the game comes
// back on the field, never in the attempt that was left.
TEST_F(CutOffStageTest, AnAttemptLeftByARestartIsNotResumed) {
    {
        GameHarness game(folder.Path());
        ASSERT_NO_FATAL_FAILURE(PlayMoves(game, 2));
        ASSERT_NO_FATAL_FAILURE(OpenThePause(game));
        ASSERT_TRUE(game.Tap(kPauseRestart)) << game.DescribeTree("UI Root/PopupParent");
        ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Common); }, 120));
        game.Step(60);
        ASSERT_TRUE(game.Tap(kRestartYes)) << game.DescribeTree("UI Root/PopupParent");
        ASSERT_TRUE(game.StepUntil(
            [] { return RunningStage() != nullptr && RunningStage()->CommandQueue().GetLoggedCount() == 0; },
            120));
        game.Kill();
    }
    GameHarness game(folder.Path());
    BootUntilSettled(game);
    IngameLogicController* stage = RunningStage();
    if (stage != nullptr) {
        // The new attempt had reached its first turn: that one comes back, from its start.
        EXPECT_EQ(stage->CommandQueue().GetLoggedCount(), 0);
    } else {
        EXPECT_EQ(game.CurrentScene(), SceneType::InField);
    }
}

}  // namespace
}  // namespace kx
