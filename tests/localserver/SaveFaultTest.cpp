/*
 * Checks that saved accounts survive a process killed in mid-save and files damaged on disk. The
 * kill test forks a child that saves without pause, kills it with SIGKILL, reloads in the parent
 * and demands a whole account no older than the last one seen. Parent and child share a
 * WriteProgress block, through which the child reports its write step and the parent can hold it
 * between the two renames. The damage tests change the bytes of a finished save and check what is
 * recovered, reported and set aside.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <new>
#include <random>

#include "engine/AtomicFile.h"

#include "tests/localserver/SaveTestSupport.h"

namespace kx {
namespace {

using test::ReadBytes;
using test::SampleAccount;
using test::WriteBytes;

class SaveFaultTest : public test::SaveFixture {};

// Shared between the test and its saving child: the last step of the atomic write the child reached,
// and whether the child must stop in the moment between the two renames until it is killed.
struct WriteProgress {
    // -1 means that no step has been reported in this round; other values are AtomicWriteStep
    // numbers.
    std::atomic<int> lastStep{-1};
    std::atomic<bool> parkBetweenRenames{false};
};
// Global because the write observer is a plain function without a context argument. The pointer is
// set before the fork, so the child inherits it along with the mapping.
WriteProgress* progress = nullptr;

void ObserveWrite(engine::AtomicWriteStep step) {
    // The step is stored before parking, so the parent can see that the child has reached the
    // window and then kill it there.
    progress->lastStep.store(static_cast<int>(step));
    if (step == engine::AtomicWriteStep::BackupKept && progress->parkBetweenRenames.load()) {
        // pause returns after a handled signal, hence the loop; only the parent's SIGKILL ends it.
        for (;;) {
            ::pause();
        }
    }
}

// Saves ever larger gold amounts, starting after what the file holds, until killed. One byte on
// `ready` tells the parent the start-up is over, so the kill lands while saving whatever the build's speed.
[[noreturn]] void SaveForever(const std::filesystem::path& dataFolder, int ready) {
    // Set after the fork, so only the child's writes are observed and the parent's saves never
    // park.
    engine::SetAtomicWriteObserver(ObserveWrite);
    LocalSaveManager child;
    child.Init(dataFolder);
    child.Load();
    int64_t gold = child.GetAccount().UserData.Gold;
    const char started = 1;
    if (::write(ready, &started, 1) != 1) {
        ::_exit(4);
    }
    for (;;) {
        // The amount rises before each save, so any gold value found later names exactly one save,
        // and the rest of the account can be rebuilt from it.
        child.GetAccount() = SampleAccount("n-fault", ++gold);
        child.MarkDirty();
        child.Tick();
        // A failed save ends the child with its own exit code. The parent then finds no signal in
        // the status and fails instead of counting a kill.
        if (child.IsSaveFailed()) {
            ::_exit(3);
        }
    }
}

// Polls up to 20000 times with 100 microseconds between, about two seconds at least, then gives up
// with false. It compares for equality, so it is reliable only for a step at which the child
// stays; a running child could pass a step between two polls.
bool WaitForStep(engine::AtomicWriteStep step) {
    for (int waited = 0; waited < 20000; ++waited) {
        if (progress->lastStep.load() == static_cast<int>(step)) {
            return true;
        }
        ::usleep(100);
    }
    return false;
}

TEST_F(SaveFaultTest, KilledAtAnyPointWhileSavingTheOldOrTheNewAccountLoadsWhole) {
    // The mapping must be shared and made before the fork. With private memory the child's steps
    // would stay in its own copy and the parent would never see them.
    void* shared =
        ::mmap(nullptr, sizeof(WriteProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    progress = new (shared) WriteProgress;
    // Puts a whole save on disk before the first round, so even a child killed before its first
    // write leaves something to load.
    SaveAccount(SampleAccount("n-fault", 0));
    // The fixed seed repeats the same delays in each run, though where a kill lands still depends
    // on the machine's timing.
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);
    int64_t lastGold = 0;
    int kills = 0;
    int fromBackup = 0;
    int killsBetweenRenames = 0;

    for (int round = 0; round < 220; ++round) {
        // Every tenth child is stopped in the window, so that moment is tested on any machine; the others
        // are killed at random and land there only by chance.
        const bool park = round % 10 == 9;
        // Reset before the fork; otherwise a step left by the previous child could end the wait
        // before the new child has got there.
        progress->lastStep.store(-1);
        progress->parkBetweenRenames.store(park);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            SaveForever(folder.Path(), ready[1]);
        }
        ::close(ready[1]);
        char started = 0;
        // Blocks until the child is about to save. The parent has closed its own write end, so a
        // child that dies early gives 0 bytes and a failure, not a hang.
        ASSERT_EQ(::read(ready[0], &started, 1), 1) << "the saving child did not start";
        ::close(ready[0]);
        if (park) {
            EXPECT_TRUE(WaitForStep(engine::AtomicWriteStep::BackupKept)) << "round " << round;
        } else {
            ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // Proves that the kill ended the child; an ordinary exit would mean that a save or the
        // start-up failed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself with " << status;
        ++kills;
        // After the first save the main file is missing only between the two renames.
        const bool betweenRenames = !std::filesystem::exists(MainPath());
        killsBetweenRenames += betweenRenames ? 1 : 0;

        Reload();
        ASSERT_FALSE(manager.IsLoadFailed()) << "round " << round << ": " << manager.LoadFailureText();
        ASSERT_TRUE(manager.GetAccount().IsValidUserData()) << "round " << round << " loaded nothing";
        const int64_t gold = manager.GetAccount().UserData.Gold;
        // Equal is allowed, since the kill may come before the child's first new save is in place.
        // Lower would mean that a finished save was lost.
        ASSERT_GE(gold, lastGold) << "round " << round << " went back past the last whole save";
        // Rebuilds the whole account from the loaded gold, so fields mixed from two saves are
        // caught.
        ASSERT_EQ(manager.GetAccount(), SampleAccount("n-fault", gold))
            << "round " << round << " is not whole";
        if (betweenRenames) {
            EXPECT_TRUE(manager.IsRecoveredFromBackup()) << "round " << round;
        }
        fromBackup += manager.IsRecoveredFromBackup() ? 1 : 0;
        lastGold = gold;
    }
    EXPECT_GE(kills, 200);
    EXPECT_GT(lastGold, 0) << "the child never completed a save";
    // 220 rounds with every tenth parked make 22 certain hits; random kills can only add to them.
    EXPECT_GE(killsBetweenRenames, 22) << "the moment between the two renames was not tested";
    RecordProperty("LoadsFromBackup", fromBackup);
    RecordProperty("KillsBetweenRenames", killsBetweenRenames);
    ::munmap(shared, sizeof(WriteProgress));
    progress = nullptr;
}

struct Damage {
    const char* name;
    // A plain function pointer, so the lambdas in the list of cases cannot capture anything.
    void (*apply)(std::vector<uint8_t>& bytes);
    // The damage spares one of the file's two copies, which gives the last save back; otherwise the
    // backup, one save older, does.
    bool sparesACopy;
};

// Serves both the parameterized test and a plain TEST_F below. The latter has no parameter, so
// GetParam must not be called there or in shared set-up code.
class SaveDamageTest : public test::SaveFixture, public ::testing::WithParamInterface<Damage> {};

TEST_P(SaveDamageTest, IsReportedNamingTheFileAndThePlayersDataIsKept) {
    SaveAccount(SampleAccount("n-keep", 500));
    // The second save moves the first into the backup: the main file now holds 600 and the backup
    // 500, so the gold shows which one was loaded.
    SaveAccount(SampleAccount("n-keep", 600));
    std::vector<uint8_t> bytes = ReadBytes(MainPath());
    GetParam().apply(bytes);
    WriteBytes(MainPath(), bytes);
    // Removes events from the saves, so the lists compared below hold only what the reload sent.
    events.Clear();

    Reload();

    ASSERT_FALSE(events.Events().empty());
    const auto message = events.Events().front().parameters.find("Message");
    ASSERT_NE(message, events.Events().front().parameters.end());
    EXPECT_NE(message->second.find(MainPath().string()), std::string::npos) << message->second;
    ASSERT_EQ(manager.DamagedFiles().size(), 1u);
    // The copy set aside must hold the damaged bytes exactly as they were found, even when the
    // load could repair the account.
    EXPECT_EQ(ReadBytes(manager.DamagedFiles()[0]), bytes);
    if (GetParam().sparesACopy) {
        EXPECT_FALSE(manager.IsLoadFailed()) << manager.LoadFailureText();
        EXPECT_TRUE(manager.IsCopyRepaired());
        EXPECT_EQ(manager.GetAccount(), SampleAccount("n-keep", 600));
        EXPECT_EQ(events.Names(), (std::vector<std::string>{"dev_LoadLocalDataError"}));
        // The first reload must also have rewritten the main file; a repair held only in memory
        // would be reported again here.
        Reload();
        EXPECT_FALSE(manager.IsCopyRepaired()) << "the file was written whole again";
        EXPECT_EQ(manager.GetAccount(), SampleAccount("n-keep", 600));
        return;
    }
    // The load counts as failed although the backup gave an account back, because the newest save,
    // 600, is lost. A main file missing between two renames is different: it is recovered from the
    // backup without a failure.
    EXPECT_TRUE(manager.IsLoadFailed());
    EXPECT_NE(manager.LoadFailureText().find(MainPath().string()), std::string::npos)
        << manager.LoadFailureText();
    EXPECT_EQ(manager.GetAccount(), SampleAccount("n-keep", 500));
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"dev_LoadLocalDataError", "dev_HackingLocalData"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDamageTest,
    ::testing::Values(
        Damage{"TruncatedToHalf", [](std::vector<uint8_t>& b) { b.resize(b.size() / 2); }, true},
        Damage{"TruncatedToOneByte", [](std::vector<uint8_t>& b) { b.resize(1); }, false},
        Damage{"FirstByteFlipped", [](std::vector<uint8_t>& b) { b.front() ^= 0x80; }, true},
        Damage{"MiddleByteFlipped", [](std::vector<uint8_t>& b) { b[b.size() / 2] ^= 0x80; }, true},
        Damage{"LastByteFlipped", [](std::vector<uint8_t>& b) { b.back() ^= 0x80; }, true},
        Damage{"GarbageAppended", [](std::vector<uint8_t>& b) { b.insert(b.end(), 3, 0x7B); }, true},
        Damage{"ZeroedBlock", [](std::vector<uint8_t>& b) { std::fill_n(b.begin() + 10, 16, 0); }, true},
        Damage{"SameByteFlippedInBothCopies",
               [](std::vector<uint8_t>& b) {
                   // The two copies have equal length and share the file with 24 other bytes. In a
                   // 224-byte file each would be 100 bytes long, and the flips would hit bytes 42
                   // and 142, the same place in both copies, so neither can replace the other.
                   const size_t length = (b.size() - 24) / 2;
                   b[12 + 30] ^= 0x80;
                   b[12 + length + 30] ^= 0x80;
               },
               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveDamageTest, BothFilesDamagedKeepsBothAsideAndStartsEmpty) {
    SaveAccount(SampleAccount("n-keep", 1));
    SaveAccount(SampleAccount("n-keep", 2));
    // One byte is too little to hold either copy, and with the backup treated the same way nothing
    // can be recovered.
    WriteBytes(MainPath(), {'{'});
    WriteBytes(BackupPath(), {'['});
    Reload();

    EXPECT_TRUE(manager.IsLoadFailed());
    EXPECT_FALSE(manager.GetAccount().IsValidUserData());
    // The main file's copy comes first and the backup's second; the differing bytes prove the
    // order.
    ASSERT_EQ(manager.DamagedFiles().size(), 2u);
    EXPECT_EQ(ReadBytes(manager.DamagedFiles()[0]), std::vector<uint8_t>{'{'});
    EXPECT_EQ(ReadBytes(manager.DamagedFiles()[1]), std::vector<uint8_t>{'['});

    // A later damage does not overwrite the first damaged copy.
    WriteBytes(MainPath(), {'x'});
    Reload();
    // The list now names the copy made by this load, while the earlier one keeps its file, ending
    // in .damaged-1, with its old content.
    EXPECT_EQ(ReadBytes(manager.DamagedFiles()[0]), std::vector<uint8_t>{'x'});
    EXPECT_EQ(ReadBytes(MainPath().string() + ".damaged-1"), std::vector<uint8_t>{'{'});
}

}  // namespace
}  // namespace kx
