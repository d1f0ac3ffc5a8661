/*
 * Prepares one account per process by booting a new player and playing the first stage, then plays
 * later stages by dragging swaps. AccountAfterTheFirstStage keeps the finished data folder in a
 * static object, so later calls only return its path. CopyDataFolder gives a test its own copy,
 * EnterTheNextStage brings a game on the field to a waiting board, and PlayAsAPlayer makes the
 * moves from there.
 */
#include "tests/app/support/StageRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "ingame/controller/IngameLogicController.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/StagePlayer.h"
#include "tests/app/support/StageSnapshot.h"
#include "tests/app/support/TutorialPlayer.h"

namespace kx::testing {
namespace {

// A player looks at a new board for a moment before the move.
constexpr int kLookFrames = 6;
// Frames after a drag before the player sees that the board still waits (the rules refused the swap).
constexpr int kRefusedFrames = 30;

// The process id in the name keeps test processes that run side by side out of each other's
// folder. The static instance removes the folder at exit, and the error code overload keeps a
// failed removal from throwing out of the destructor.
struct PreparedAccount {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("kx_" + std::to_string(::getpid()) + "_first_stage_account");
    bool ready = false;
    ~PreparedAccount() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void PlayTheFirstStage(const std::filesystem::path& folder) {
    GameHarness game(folder);
    ASSERT_NO_FATAL_FAILURE(BootNewAccount(game));
    TutorialPlayer player(game);
    ASSERT_TRUE(player.PlayUntil([] { return NoTutorialLeft() && InputIsFree(); }, 6000))
        << ShownTutorialStep();
    ASSERT_NO_FATAL_FAILURE(player.PlayStageAndComeBack());
    // Coming back can start further tutorials, so they are played out before the game quits and a
    // copy of the folder has none waiting.
    ASSERT_TRUE(player.PlayUntil([] { return NoTutorialLeft() && InputIsFree(); }, 6000))
        << ShownTutorialStep();
    game.Quit();
}

// The gold box question counts as an end because PlayAsAPlayer only drags blocks and has no answer
// for it.
bool StageEnded(const GameHarness& game) {
    return PopupHelper::IsPopupShown(PopupKind::LevelResult) ||
           PopupHelper::IsPopupShown(PopupKind::UseGoldBoxQuestion) ||
           game.CurrentScene() != SceneType::InGame;
}

}  // namespace

const std::filesystem::path& AccountAfterTheFirstStage() {
    static PreparedAccount account;
    // After a fatal failure `ready` stays false, so the next caller clears the folder and plays
    // again instead of getting a half-played account.
    if (!account.ready) {
        std::filesystem::remove_all(account.path);
        std::filesystem::create_directories(account.path);
        PlayTheFirstStage(account.path);
        account.ready = !::testing::Test::HasFatalFailure();
    }
    return account.path;
}

// The target is emptied first so that no older file mixes in, which means `to` must not be `from`
// or a folder above it.
void CopyDataFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::remove_all(to);
    std::filesystem::create_directories(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

bool EnterTheNextStage(GameHarness& game) {
    return game.StepUntil([] { return NoTutorialLeft() && InputIsFree(); }, 600) && game.Tap(kStageButton) &&
           game.StepUntil([] { return RunningStage() != nullptr && WaitsForMove(*RunningStage()); }, 1200);
}

void PlayAsAPlayer(GameHarness& game, const std::function<void(int recorded)>& waiting,
                   const std::function<bool()>& stop, int maxFrames) {
    int seen = -1;
    int attempt = 0;
    int frames = 0;
    // The limit is checked only between moves. A pass begun at maxFrames - 1 can add 6 + 30 frames
    // and so end 35 past it.
    while (frames < maxFrames && !stop() && !StageEnded(game)) {
        IngameLogicController* stage = RunningStage();
        if (stage == nullptr || !WaitsForMove(*stage)) {
            game.Step();
            ++frames;
            continue;
        }
        const int recorded = stage->CommandQueue().GetLoggedCount();
        // A changed count means a move was recorded, so the board is reported once and the
        // attempts restart at 0. An unchanged count means the last drag was refused, and only the
        // attempt number goes up. Starting `seen` at -1 makes the first board count as new.
        if (recorded != seen) {
            waiting(recorded);
            // `waiting` may be what makes `stop` true, so it is asked again before another move is
            // made.
            if (stop()) {
                return;
            }
            seen = recorded;
            attempt = 0;
            game.Step(kLookFrames);
            frames += kLookFrames;
        }
        if (!DragALineOfThree(*stage, attempt++)) {
            return;
        }
        game.Step(kRefusedFrames);
        frames += kRefusedFrames;
    }
}

}  // namespace kx::testing
