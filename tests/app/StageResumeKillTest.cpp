#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ingame/controller/IngameLogicController.h"
#include "localserver/prefs/IngameLocalData.h"
#include "localserver/prefs/StageInfoEntry.h"
#include "localserver/save/LocalSaveManager.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StageRun.h"
#include "tests/app/support/StageSnapshot.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace kx {
namespace {

namespace fs = std::filesystem;
using testing::DescribeStage;
using testing::GameHarness;
using testing::RunningStage;
using testing::WaitsForMove;

constexpr const char* kChildTest = "StageKillChild.DISABLED_PlaysTheNextStageAsAPlayer";
constexpr const char* kChildData = "KX_STAGE_CHILD_DATA";
constexpr const char* kChildSnapshots = "KX_STAGE_CHILD_SNAPSHOTS";
constexpr int kKills = 50;
constexpr int kStageFrames = 20000;
// The longest wait of the kill after the child has shown a board, about one move of the child: it plays on
// meanwhile, so the kill lands anywhere in a turn (the move, its presentation, the record's write).
constexpr int kMaxKillDelayMicroseconds = 100000;

fs::path SnapshotFile(const fs::path& folder, int recorded) {
    return folder / (std::to_string(recorded) + ".txt");
}

// What a stage's end leaves in the account: the clear and the reward.
struct StageEndGrant {
    int32_t bestClearLevel = 0;
    int64_t material = 0;
    bool operator==(const StageEndGrant&) const = default;
    friend void PrintTo(const StageEndGrant& grant, std::ostream* out) {
        *out << "best clear level " << grant.bestClearLevel << ", material " << grant.material;
    }
};

StageEndGrant SavedGrant() {
    const KXLocalUserData& user = LocalSaveManager::Get().GetAccount().UserData;
    return {user.BestNormalClearLevel, user.Material};
}

const StageInfoEntry::Data* StoredStage() {
    const auto* entry = IngameLocalData::GetEntry<StageInfoEntry>(IngameLocalDataKind::StageInfo);
    return entry != nullptr ? &entry->GetData() : nullptr;
}

// The game in a process of its own, playing the next stage until it is killed or the stage ends.
class StageChild {
public:
    StageChild(const fs::path& data, const fs::path& snapshots) {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            env.emplace_back(*e);
        }
        env.push_back(std::string(kChildData) + "=" + data.string());
        env.push_back(std::string(kChildSnapshots) + "=" + snapshots.string());
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        std::vector<std::string> args = {self, "--gtest_also_run_disabled_tests",
                                         std::string("--gtest_filter=") + kChildTest};
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& e : env) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string log = (snapshots / "child.log").string();
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawn(&pid_, self.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~StageChild() {
        if (pid_ > 0 && !exited_) {
            Kill();
        }
    }

    bool Started() const { return pid_ > 0; }
    // Waits until the file exists; false when the child ended first.
    bool WaitFor(const fs::path& file) {
        while (!fs::exists(file)) {
            if (HasEnded()) {
                return fs::exists(file);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // True when the kill ended the child, false when it had ended by itself.
    bool Kill() {
        ::kill(pid_, SIGKILL);
        Wait();
        return WIFSIGNALED(status_);
    }
    // The exit status when the child ended by itself; -1 when it was killed.
    int Wait() {
        if (!exited_) {
            ::waitpid(pid_, &status_, 0);
            exited_ = true;
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    bool HasEnded() {
        if (exited_) {
            return true;
        }
        if (::waitpid(pid_, &status_, WNOHANG) == pid_) {
            exited_ = true;
        }
        return exited_;
    }

    pid_t pid_ = -1;
    int status_ = 0;
    bool exited_ = false;
};

// Every snapshot the folder holds, by the count of recorded moves.
int CountSnapshots(const fs::path& folder) {
    int count = 0;
    while (fs::exists(SnapshotFile(folder, count))) {
        ++count;
    }
    return count;
}

// Lines that differ, with the first few named, for a failure message.
std::string Differences(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    std::string text;
    int shown = 0;
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()) && shown < 8; ++i) {
        const std::string e = i < expected.size() ? expected[i] : "(none)";
        const std::string a = i < actual.size() ? actual[i] : "(none)";
        if (e != a) {
            text += "\n  live:    " + e + "\n  resumed: " + a;
            ++shown;
        }
    }
    return text;
}

// Boots the game on the folder; the stage it resumes, once the replay has ended and the board waits for a
// move (or the replayed moves won the stage), or none when the boot led to the field.
IngameLogicController* BootAndResume(GameHarness& game) {
    game.Boot();
    game.StepUntil(
        [&game] {
            IngameLogicController* stage = RunningStage();
            return (stage != nullptr && WaitsForMove(*stage)) || game.CurrentScene() == SceneType::InField ||
                   PopupHelper::IsPopupShown(PopupKind::LevelResult);
        },
        kStageFrames);
    return game.CurrentScene() == SceneType::InGame ? RunningStage() : nullptr;
}

// Run by the kill harness in a process of its own; does nothing in an ordinary test run.
TEST(StageKillChild, DISABLED_PlaysTheNextStageAsAPlayer) {
    const char* data = std::getenv(kChildData);
    const char* snapshots = std::getenv(kChildSnapshots);
    if (data == nullptr || snapshots == nullptr) {
        GTEST_SKIP() << "started by the kill harness only";
    }
    GameHarness game{fs::path(data)};
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    ASSERT_TRUE(testing::EnterTheNextStage(game));
    testing::PlayAsAPlayer(
        game,
        [&](int recorded) {
            testing::WriteLines(SnapshotFile(snapshots, recorded).string(), DescribeStage(*RunningStage()));
        },
        [] { return false; }, kStageFrames);
}

class StageResumeKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        account = testing::AccountAfterTheFirstStage();
        ASSERT_FALSE(HasFatalFailure());
    }

    fs::path account;
    kx::testsupport::TempFolder folder;
};

// The next stage is played through once in a child process, which notes every board that waits for a move;
// then, fifty times, the same stage is killed at a random moment and the next boot must resume it.
TEST_F(StageResumeKillTest, AStageKilledAtAnyMomentBootsBackIntoTheSameStageExactly) {
    const fs::path reference = folder.Path() / "reference";
    const fs::path referenceData = folder.Path() / "reference-data";
    fs::create_directories(reference);
    testing::CopyDataFolder(account, referenceData);
    {
        StageChild child(referenceData, reference);
        ASSERT_TRUE(child.Started());
        EXPECT_EQ(child.Wait(), 0);
    }
    const int boards = CountSnapshots(reference);
    ASSERT_GE(boards, 5) << "the stage played through too few moves to be cut off in the middle";
    StageEndGrant before;
    StageEndGrant won;
    {
        GameHarness game(account);
        EXPECT_EQ(BootAndResume(game), nullptr);
        before = SavedGrant();
    }
    {
        // Played to its end it leaves no record: the next start goes to the field.
        GameHarness game(referenceData);
        EXPECT_EQ(BootAndResume(game), nullptr);
        ASSERT_NE(StoredStage(), nullptr);
        EXPECT_TRUE(StoredStage()->ExecuteCommandBytes.empty());
        won = SavedGrant();
    }
    ASSERT_GT(won.bestClearLevel, before.bestClearLevel) << "the played stage was not won";
    ASSERT_GT(won.material, before.material) << "the won stage paid no reward";

    std::mt19937 pick(20261230);
    int resumed = 0;
    int endsChecked = 0;
    // Runs until fifty kills have landed inside the stage; a child that is quicker than its kill ends
    // the stage first, which is checked too but does not count.
    for (int run = 0; resumed < kKills && run < 2 * kKills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const fs::path data = folder.Path() / "run-data";
        const fs::path snapshots = folder.Path() / "run";
        testing::CopyDataFolder(account, data);
        fs::remove_all(snapshots);
        fs::create_directories(snapshots);
        const int shownBoard = std::uniform_int_distribution<int>(0, boards - 3)(pick);
        const int delay = std::uniform_int_distribution<int>(0, kMaxKillDelayMicroseconds)(pick);
        bool killed = false;
        {
            StageChild child(data, snapshots);
            ASSERT_TRUE(child.Started());
            if (child.WaitFor(SnapshotFile(snapshots, shownBoard))) {
                std::this_thread::sleep_for(std::chrono::microseconds(delay));
                killed = child.Kill();
            } else {
                child.Wait();
            }
        }
        // The killed game showed the same boards as the one played through.
        for (int board = 0; fs::exists(SnapshotFile(snapshots, board)); ++board) {
            ASSERT_EQ(testing::ReadLines(SnapshotFile(snapshots, board).string()),
                      testing::ReadLines(SnapshotFile(reference, board).string()))
                << "board " << board << " differs between two plays of the same stage";
        }
        GameHarness game(data);
        IngameLogicController* stage = BootAndResume(game);
        // A child that had made the last move may have ended the stage before the kill: nothing of it
        // may come back then.
        const bool lastMoveMade = fs::exists(SnapshotFile(snapshots, boards - 1));
        if (!killed || (stage == nullptr && lastMoveMade)) {
            EXPECT_EQ(stage, nullptr);
            ASSERT_NE(StoredStage(), nullptr);
            EXPECT_TRUE(StoredStage()->ExecuteCommandBytes.empty());
            // Back on the field only once the clear and its reward were saved, once.
            EXPECT_EQ(SavedGrant(), won) << "the won stage's clear or reward was lost";
            ++endsChecked;
            continue;
        }
        ASSERT_NE(stage, nullptr) << "a stage cut off after " << CountSnapshots(snapshots)
                                  << " boards did not come back";
        const int recorded = stage->CommandQueue().GetLoggedCount();
        ASSERT_GE(recorded, shownBoard);
        if (recorded == boards) {
            // Cut off after the winning move, before the stage's end was stored: the replay wins it again,
            // and its end is granted once.
            EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::LevelResult));
            EXPECT_EQ(SavedGrant(), won) << "the replayed end was not granted exactly once";
            ++resumed;
            ++endsChecked;
            continue;
        }
        const std::vector<std::string> live = testing::ReadLines(SnapshotFile(reference, recorded).string());
        ASSERT_FALSE(live.empty()) << "the stage came back after " << recorded
                                   << " moves, which it never showed";
        const std::vector<std::string> back = DescribeStage(*stage);
        EXPECT_EQ(back, live) << "after " << recorded << " moves:" << Differences(live, back);
        ++resumed;
    }
    EXPECT_EQ(resumed, kKills);
    RecordProperty("KillsAfterTheLastMove", endsChecked);
}

// The settings as a kill leaves them: the file and its last good copy.
constexpr const char* kSettingsFiles[] = {"PlayerPrefs.json", "PlayerPrefs.json.bak"};

void CopySettings(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const char* name : kSettingsFiles) {
        fs::remove(to / name);
        if (fs::exists(from / name)) {
            fs::copy_file(from / name, to / name);
        }
    }
}

// Killed after the won stage's end was paid and the account saved, before the settings lost the stage's
// record: the next start must not replay the end and pay the clear and its reward a second time.
TEST_F(StageResumeKillTest, AStageKilledAfterItsEndWasPaidIsNotPaidAgain) {
    const fs::path data = folder.Path() / "data";
    const fs::path settingsWithRecord = folder.Path() / "settings-with-record";
    testing::CopyDataFolder(account, data);
    StageEndGrant won;
    int32_t clearsWon = 0;
    {
        GameHarness game(data);
        game.Boot();
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
        const StageEndGrant before = SavedGrant();
        const int32_t clearsBefore = LocalSaveManager::Get().GetAccount().UserData.NormalLevelClearCount;
        ASSERT_TRUE(testing::EnterTheNextStage(game));
        // Each frame the stored settings still hold the record, they are what a kill would leave.
        const auto keepSettingsWhileRecorded = [&] {
            const StageInfoEntry::Data* stored = StoredStage();
            if (stored != nullptr && !stored->ExecuteCommandBytes.empty()) {
                CopySettings(data, settingsWithRecord);
            }
            return false;
        };
        testing::PlayAsAPlayer(
            game, [](int) {}, keepSettingsWhileRecorded, kStageFrames);
        ASSERT_TRUE(PopupHelper::IsPopupShown(PopupKind::LevelResult)) << "the stage was not won";
        ASSERT_TRUE(fs::exists(settingsWithRecord / kSettingsFiles[0])) << "no record was ever stored";
        won = SavedGrant();
        clearsWon = LocalSaveManager::Get().GetAccount().UserData.NormalLevelClearCount;
        ASSERT_GT(won.bestClearLevel, before.bestClearLevel);
        ASSERT_GT(won.material, before.material);
        ASSERT_EQ(clearsWon, clearsBefore + 1);
        game.Kill();
    }
    CopySettings(settingsWithRecord, data);

    GameHarness game(data);
    EXPECT_EQ(BootAndResume(game), nullptr) << "the paid stage came back and was played to its end again";
    EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::LevelResult));
    ASSERT_NE(StoredStage(), nullptr);
    EXPECT_TRUE(StoredStage()->ExecuteCommandBytes.empty()) << "the paid stage's record was kept";
    EXPECT_EQ(SavedGrant(), won) << "the clear or its reward was paid again";
    EXPECT_EQ(LocalSaveManager::Get().GetAccount().UserData.NormalLevelClearCount, clearsWon);
}

}  // namespace
}  // namespace kx
