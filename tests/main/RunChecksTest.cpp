/*
 * Covers what a run does around the game itself: preparing the data folder, holding it against a
 * second process, and turning the end of a run into an exit status and a line on stderr. The
 * folder tests each work in their own TempFolder, and one forks a child so that a lock holder can
 * really be killed. The finish tests swap the storage behind PlayerPrefs, which is static and
 * outlives a test, so they end by going back to UseMemory.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/MemoryPrefsStorage.h"
#include "engine/PlayerPrefs.h"
#include "main/DataFolderCheck.h"
#include "main/DataFolderLock.h"
#include "main/RunFinish.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(DataFolderCheckTest, RefusesAFolderThatCannotTakeFilesAtStart) {
    kx::testsupport::TempFolder temp;
    // A plain file stands where a folder is wanted, once as the folder itself and once as its
    // parent, and no folder can be made in either place.
    const std::filesystem::path file = temp.Path() / "plain-file";
    // The unnamed stream closes at the end of the statement, so the file is on the disk before the
    // first check runs.
    std::ofstream(file) << "x";
    const struct {
        std::filesystem::path folder;
        const char* reason;
    } cases[] = {
        {file, ""},
        {file / "below", ""},
        // A folder that even root cannot write into.
        {"/proc/self", "it cannot be written"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PrepareDataFolder(c.folder, error)) << c.folder;
        EXPECT_NE(error.find("cannot use the data folder " + c.folder.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

TEST(DataFolderCheckTest, CreatesAMissingFolderAndLeavesNoProbeBehind) {
    kx::testsupport::TempFolder temp;
    // Neither level exists yet, so the parent has to be created along with the folder.
    const std::filesystem::path folder = temp.Path() / "a" / "b";
    std::string error;
    ASSERT_TRUE(PrepareDataFolder(folder, error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// Two games on one folder once wrote the same temporary save and overwrote each other.
TEST(DataFolderLockTest, ASecondGameOnTheFolderIsRefusedUntilTheFirstEndsEvenKilled) {
    kx::testsupport::TempFolder temp;
    std::string error;
    {
        // The inner block sets the lifetime: both locks are destroyed at its end, and only then
        // does afterQuit try the same folder.
        DataFolderLock first;
        ASSERT_TRUE(first.Acquire(temp.Path(), error)) << error;
        DataFolderLock second;
        EXPECT_FALSE(second.Acquire(temp.Path(), error));
        EXPECT_NE(error.find("the data folder " + temp.Path().string() + " is in use"), std::string::npos)
            << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
    DataFolderLock afterQuit;
    EXPECT_TRUE(afterQuit.Acquire(temp.Path(), error)) << error;
}

// Deleting a lock file under a running game once let a second game in beside it.
TEST(DataFolderLockTest, NoFileDeletedInTheFolderReleasesIt) {
    kx::testsupport::TempFolder temp;
    std::string error;
    DataFolderLock first;
    ASSERT_TRUE(first.Acquire(temp.Path(), error)) << error;
    // Empties the folder but keeps the folder itself, while the first lock is still held.
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) {
        std::filesystem::remove_all(entry.path());
    }
    DataFolderLock second;
    EXPECT_FALSE(second.Acquire(temp.Path(), error));
    EXPECT_NE(error.find("is in use"), std::string::npos) << error;
}

TEST(DataFolderLockTest, AKilledGameLeavesTheFolderFree) {
    kx::testsupport::TempFolder temp;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child must not fall out of this branch, or it would run the parent's destructors and the
    // remaining tests a second time. It leaves only by _exit or by the signal.
    if (pid == 0) {
        DataFolderLock held;
        std::string childError;
        const char locked = held.Acquire(temp.Path(), childError) ? 1 : 0;
        if (::write(ready[1], &locked, 1) != 1) {
            ::_exit(2);
        }
        // pause returns after a handled signal, so it is looped to keep the lock in scope until
        // the kill.
        for (;;) {
            ::pause();
        }
    }
    char locked = 0;
    // Blocks until the child has tried the lock, so the refusal checked below does not race with
    // its start.
    ASSERT_EQ(::read(ready[0], &locked, 1), 1);
    ASSERT_EQ(locked, 1);
    std::string error;
    DataFolderLock whileRunning;
    EXPECT_FALSE(whileRunning.Acquire(temp.Path(), error));
    ::kill(pid, SIGKILL);
    int status = 0;
    // kill only sends the signal. Waiting for the child makes sure it has ended, and what it held
    // is released, before the folder is tried again.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::close(ready[0]);
    ::close(ready[1]);
    DataFolderLock afterKill;
    EXPECT_TRUE(afterKill.Acquire(temp.Path(), error)) << error;
}

// Loads nothing and refuses to save, which gives FinishRun a storage failure to report.
class FailingStorage final : public engine::PrefsStorage {
public:
    engine::PrefsValues Load() override { return {}; }
    bool Save(const engine::PrefsValues&) override { return false; }
};

TEST(RunFinishTest, AFailedRunStillShutsDownAndSaves) {
    auto disk = std::make_shared<engine::PrefsValues>();
    engine::PlayerPrefs::UseStorage(std::make_unique<engine::MemoryPrefsStorage>(disk));
    engine::Engine engine;
    engine::PlayerPrefs::SetInt("VezidErereTranslate1", 3);
    testing::internal::CaptureStderr();
    EXPECT_EQ(FinishRun(engine, false, "cannot write the screenshot shot.png"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kxgame: cannot write the screenshot shot.png\n");
    // A second storage over the same shared values stands for the next start: the 3 has to come
    // from what the failed run saved.
    engine::PlayerPrefs::UseStorage(std::make_unique<engine::MemoryPrefsStorage>(disk));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VezidErereTranslate1"), 3);
    engine::PlayerPrefs::UseMemory();
}

TEST(RunFinishTest, ExitStatusNamesTheFirstFailure) {
    const struct {
        bool ran;
        bool storageSaves;
        int status;
        const char* line;
    } cases[] = {
        {true, true, 0, ""},
        {true, false, 1, "kxgame: settings could not be saved\n"},
        {false, false, 1, "kxgame: run failed\n"},
    };
    // The last row fails twice, in the run and in the storage, yet stderr must equal the run's
    // line alone: the first failure is the one reported.
    for (const auto& c : cases) {
        if (c.storageSaves) {
            engine::PlayerPrefs::UseMemory();
        } else {
            engine::PlayerPrefs::UseStorage(std::make_unique<FailingStorage>());
        }
        engine::PlayerPrefs::SetInt("k", 1);
        engine::Engine engine;
        testing::internal::CaptureStderr();
        EXPECT_EQ(FinishRun(engine, c.ran, "run failed"), c.status);
        const std::string printed = testing::internal::GetCapturedStderr();
        if (*c.line != '\0') {
            EXPECT_EQ(printed, c.line);
        } else {
            EXPECT_EQ(printed.find("kxgame: "), std::string::npos) << printed;
        }
    }
    // The last row leaves FailingStorage installed, and later tests in this process would inherit
    // it.
    engine::PlayerPrefs::UseMemory();
}

}  // namespace
