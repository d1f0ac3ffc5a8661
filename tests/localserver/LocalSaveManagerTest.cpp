/*
 * Drives the save manager against real files and checks what reaches the disk, what a load gives
 * back and which events are raised. Tests write through SaveAccount or plant bytes with
 * WriteBytes, then load and compare the account, the flags and the main, backup and damaged files.
 * The current layout and both older ones are taken apart or built by hand from the checksum,
 * cipher and JSON helpers, so a format change fails here even when the manager's own reading and
 * writing still agree.
 */
#include <gtest/gtest.h>

#include "foundation/time/TimeHelper.h"
#include "localserver/save/AccountJson.h"
#include "localserver/save/CipherKeyTable.h"
#include "localserver/save/SaveDataChecksum.h"
#include "localserver/save/SaveDataCipher.h"
#include "localserver/save/StoredNumberBounds.h"
#include "platform/core/AnalyticsEventNames.h"
#include "tests/localserver/SaveTestSupport.h"

namespace kx {
namespace {

using test::ReadBytes;
using test::SampleAccount;
using test::WriteBytes;

class LocalSaveManagerTest : public test::SaveFixture {};

TEST_F(LocalSaveManagerTest, InitMakesTheSaveFolderAndOneLoadStep) {
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "Saves"));
    EXPECT_EQ(MainPath(), folder.Path() / "Saves" / "account.zsv");
    EXPECT_EQ(manager.LoadStepCount(), 1);
    // The step counts as done although no account has been saved yet, so a first start still
    // finishes loading.
    manager.Load();
    EXPECT_EQ(manager.LoadDoneCount(), 1);
}

TEST_F(LocalSaveManagerTest, SavedAccountLoadsBackWhole) {
    KXLocalData_Account account = SampleAccount("n42", 1234);
    // The added tutorial entry makes the round trip cover list data as well as the plain fields.
    account.TutorialData.Add(9);
    SaveAccount(account);
    Reload();

    EXPECT_EQ(manager.GetAccount(), account);
    EXPECT_FALSE(manager.IsLoadFailed());
    EXPECT_TRUE(events.Events().empty());
}

namespace {

// Puts the lowest byte first whatever the order of the host: 0x01020304 gives 04 03 02 01. Each
// cast keeps only the low eight bits of its shifted value.
std::vector<uint8_t> LittleEndian(uint32_t value) {
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 24)};
}

// Copies the bytes from `from` up to, but not including, `from + length`. It does no range check,
// so the caller must know that the end lies within the vector.
std::vector<uint8_t> Slice(const std::vector<uint8_t>& bytes, size_t from, size_t length) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(from + length)};
}

}  // namespace

// The layout is mark, length, checksum, copy, copy, checksum, length, reversed mark, and the six
// small fields of four bytes make the 24. With a copy of 100 bytes the file has 224: the copies
// start at 12 and 112, the second checksum at 212, the second length at 216 and the end mark at
// 220.
TEST_F(LocalSaveManagerTest, FileHoldsTheScrambledJsonTextTwiceEachCopyWithItsChecksum) {
    KXLocalData_Account account = SampleAccount("n1", 5);
    SaveAccount(account);

    std::vector<uint8_t> bytes = ReadBytes(MainPath());
    // This has to stop the test, because the size is unsigned: subtracting 24 from a smaller one
    // would wrap to a huge length and the slices would run past the end.
    ASSERT_GT(bytes.size(), 24u);
    ASSERT_EQ((bytes.size() - 24) % 2, 0u);
    const size_t length = (bytes.size() - 24) / 2;
    std::vector<uint8_t> body = Slice(bytes, 12, length);
    // The checksum covers the scrambled bytes, so it must be taken before the Scramble call below
    // changes the body in place.
    const uint32_t crc = SaveDataChecksum::Crc32(body.data(), body.size());
    EXPECT_EQ(Slice(bytes, 0, 4), (std::vector<uint8_t>{'K', 'X', 'S', '2'}));
    EXPECT_EQ(Slice(bytes, 4, 4), LittleEndian(static_cast<uint32_t>(length)));
    EXPECT_EQ(Slice(bytes, 8, 4), LittleEndian(crc));
    EXPECT_EQ(Slice(bytes, 12 + length, length), body);
    EXPECT_EQ(Slice(bytes, 12 + 2 * length, 4), LittleEndian(crc));
    EXPECT_EQ(Slice(bytes, 16 + 2 * length, 4), LittleEndian(static_cast<uint32_t>(length)));
    EXPECT_EQ(Slice(bytes, 20 + 2 * length, 4), (std::vector<uint8_t>{'2', 'S', 'X', 'K'}));
    // Scrambling twice with the same key gives the text back, so the one function serves for
    // writing and reading.
    SaveDataCipher::Scramble(body, CipherKeyTable::GetSaveScrambleKey());
    EXPECT_EQ(std::string(body.begin(), body.end()), AccountJson::Write(account));
}

// The last save once had one copy only: a flipped bit lost it, and with it a confirmed purchase.
TEST_F(LocalSaveManagerTest, DamageToOneCopyIsReadFromTheOtherAndWrittenWholeKeepingTheOlderBackup) {
    // Two saves with different gold leave 1 in the backup and 2 in the main file, so an account
    // taken from the wrong file shows up.
    SaveAccount(SampleAccount("n1", 1));
    const KXLocalData_Account last = SampleAccount("n1", 2);
    SaveAccount(last);
    const std::vector<uint8_t> whole = ReadBytes(MainPath());
    const std::vector<uint8_t> older = ReadBytes(BackupPath());
    const size_t length = (whole.size() - 24) / 2;
    // One entry for each of the eight fields, so each is damaged alone. The closing length starts
    // at size minus 8, which makes size minus 7 its second byte. The offset of 40 into a copy
    // needs a scrambled text longer than 40 bytes.
    const struct {
        const char* where;
        size_t byte;
    } cases[] = {
        {"front mark", 0},
        {"first length", 5},
        {"first checksum", 9},
        {"first copy", 12 + 40},
        {"second copy", 12 + length + 40},
        {"second checksum", 12 + 2 * length + 1},
        {"second length", whole.size() - 7},
        {"end mark", whole.size() - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        std::vector<uint8_t> flipped = whole;
        // XOR with a set bit changes the byte whatever it held, so each case really is damaged.
        flipped[c.byte] ^= 0x10;
        WriteBytes(MainPath(), flipped);
        WriteBytes(BackupPath(), older);
        // Clears the damaged files that earlier cases left, so that the one expected below is from
        // this case.
        for (const auto& entry : std::filesystem::directory_iterator(MainPath().parent_path())) {
            if (entry.path().string().find(".damaged-") != std::string::npos) {
                std::filesystem::remove(entry.path());
            }
        }
        Reload();
        // Reading the other copy is an outcome of its own: it is neither a failed load nor a
        // recovery from the backup, which here holds the older gold.
        EXPECT_FALSE(manager.IsLoadFailed());
        EXPECT_FALSE(manager.IsRecoveredFromBackup());
        EXPECT_TRUE(manager.IsCopyRepaired());
        EXPECT_EQ(manager.GetAccount(), last);
        // The repaired file matches the first one byte for byte, so writing the same account twice
        // must give the same bytes.
        EXPECT_EQ(ReadBytes(MainPath()), whole);
        EXPECT_EQ(ReadBytes(BackupPath()), older) << "the older backup stays for damage to both copies";
        ASSERT_EQ(manager.DamagedFiles().size(), 1u);
        EXPECT_EQ(ReadBytes(manager.DamagedFiles()[0]), flipped);
    }
}

// The form of the previous build (one checked copy) loads, and is written in the two-copy form.
TEST_F(LocalSaveManagerTest, SingleCopyFileOfThePreviousBuildLoadsAndIsRewrittenWithTwoCopies) {
    KXLocalData_Account account = SampleAccount("n-v1", 31);
    const std::string text = AccountJson::Write(account);
    std::vector<uint8_t> body(text.begin(), text.end());
    SaveDataCipher::Scramble(body, CipherKeyTable::GetSaveScrambleKey());
    // Builds the one-copy layout: a four-byte mark, the checksum of the scrambled text, then that
    // text from offset 8. No length is stored.
    std::vector<uint8_t> previous = {'K', 'X', 'S', '1'};
    const std::vector<uint8_t> crc = LittleEndian(SaveDataChecksum::Crc32(body.data(), body.size()));
    previous.insert(previous.end(), crc.begin(), crc.end());
    previous.insert(previous.end(), body.begin(), body.end());
    WriteBytes(MainPath(), previous);

    Reload();
    EXPECT_FALSE(manager.IsLoadFailed());
    EXPECT_EQ(manager.GetAccount(), account);
    EXPECT_EQ(Slice(ReadBytes(MainPath()), 0, 4), (std::vector<uint8_t>{'K', 'X', 'S', '2'}));
    // Rewriting goes through the normal backup step, so the old bytes are still there after the
    // change of form.
    EXPECT_EQ(ReadBytes(BackupPath()), previous);

    std::vector<uint8_t> flipped = previous;
    // Byte 20 is the thirteenth byte of the text, which starts at 8, so the stored checksum no
    // longer matches it.
    flipped[20] ^= 1;
    WriteBytes(MainPath(), flipped);
    // The rewrite above left an intact backup; without it the load has nothing whole to turn to.
    std::filesystem::remove(BackupPath());
    Reload();
    EXPECT_TRUE(manager.IsLoadFailed()) << "a damaged single copy has no other";
}

// The cheat once wrote a number past the stored bound, and the next start refused the whole save.
TEST_F(LocalSaveManagerTest, AnAccountItsOwnReaderWouldRefuseIsNeverWrittenAndIsReported) {
    SaveAccount(SampleAccount("n1", 3));
    const std::vector<uint8_t> good = ReadBytes(MainPath());
    const std::vector<uint8_t> older = ReadBytes(BackupPath());
    // The bound itself may be stored, so one above it is the smallest gold that must be refused.
    manager.GetAccount().UserData.Gold = StoredNumberBounds::kMaxAmount + 1;
    EXPECT_FALSE(manager.SaveNow());
    EXPECT_TRUE(manager.IsSaveFailed());
    // The check has to come before the file steps: a refused account may change neither the main
    // file nor the backup.
    EXPECT_EQ(ReadBytes(MainPath()), good);
    EXPECT_EQ(ReadBytes(BackupPath()), older);
    // Stops the test on an empty list, where back() would be undefined.
    ASSERT_FALSE(events.Events().empty());
    EXPECT_EQ(events.Events().back().name, AnalyticsEventNames::dev_SaveLocalDataError);
    // Loading again drops the refused gold from memory and returns the 3 of the last good save.
    Reload();
    EXPECT_FALSE(manager.IsLoadFailed());
    EXPECT_EQ(manager.GetAccount().UserData.Gold, 3);
}

// Older builds wrote the scrambled text alone: such a file loads once and is written back checked.
TEST_F(LocalSaveManagerTest, FileWithoutChecksumLoadsOnceAndIsRewrittenWithIt) {
    KXLocalData_Account account = SampleAccount("n-old", 77);
    std::string text = AccountJson::Write(account);
    std::vector<uint8_t> old(text.begin(), text.end());
    SaveDataCipher::Scramble(old, CipherKeyTable::GetSaveScrambleKey());
    WriteBytes(MainPath(), old);

    Reload();
    EXPECT_FALSE(manager.IsLoadFailed());
    EXPECT_EQ(manager.GetAccount(), account);
    // The first load writes the two-copy form and leaves the old bytes as the backup. The second
    // load then finds a current file and must leave it as it is.
    const std::vector<uint8_t> rewritten = ReadBytes(MainPath());
    EXPECT_EQ(std::string(rewritten.begin(), rewritten.begin() + 4), "KXS2");
    EXPECT_EQ(ReadBytes(BackupPath()), old);

    Reload();
    EXPECT_FALSE(manager.IsLoadFailed());
    EXPECT_EQ(manager.GetAccount(), account);
    EXPECT_EQ(ReadBytes(MainPath()), rewritten);
}

TEST_F(LocalSaveManagerTest, ChangesOfOneFrameAreWrittenOnceOnTheNextTick) {
    manager.GetAccount().UserData.UserID = "n1";
    manager.MarkDirty();
    manager.MarkDirty();
    EXPECT_FALSE(std::filesystem::exists(MainPath()));
    // MarkDirty only sets a flag, so two calls before a tick lead to one write and nothing is on
    // disk until then.
    manager.Tick();
    EXPECT_TRUE(std::filesystem::exists(MainPath()));
    EXPECT_FALSE(manager.IsDirty());

    // Deleting the file makes a second write visible: a tick without a pending change must not
    // bring it back.
    std::filesystem::remove(MainPath());
    manager.Tick();
    EXPECT_FALSE(std::filesystem::exists(MainPath()));
}

TEST_F(LocalSaveManagerTest, PendingChangeIsWrittenOnPauseQuitAndRelease) {
    manager.GetAccount().UserData.UserID = "n1";
    manager.MarkDirty();
    // False means the game resumes, which leaves the change pending; only going into pause writes
    // it.
    manager.OnApplicationPause(false);
    EXPECT_FALSE(std::filesystem::exists(MainPath()));
    manager.OnApplicationPause(true);
    EXPECT_TRUE(std::filesystem::exists(MainPath()));

    manager.GetAccount().UserData.Gold = 7;
    manager.MarkDirty();
    manager.OnApplicationQuit();
    Reload();
    EXPECT_EQ(manager.GetAccount().UserData.Gold, 7);

    manager.GetAccount().UserData.Gold = 8;
    manager.MarkDirty();
    // Release must write the pending change before it empties the account. In the other order the
    // gold of 8 would be lost.
    manager.Release();
    EXPECT_FALSE(manager.GetAccount().IsValidUserData());
    Reload();
    EXPECT_EQ(manager.GetAccount().UserData.Gold, 8);
}

TEST_F(LocalSaveManagerTest, EachWriteKeepsThePreviousSaveAsBackup) {
    SaveAccount(SampleAccount("n1", 1));
    SaveAccount(SampleAccount("n1", 2));
    // Decodes the backup bytes directly, because a load would read the main file with gold 2.
    EXPECT_EQ(LocalSaveManager::DecodeAccount(ReadBytes(BackupPath()), CipherKeyTable::GetSaveScrambleKey())
                  .UserData.Gold,
              1);
    EXPECT_FALSE(std::filesystem::exists(SaveFileStore(MainPath()).TempPath()));
}

TEST_F(LocalSaveManagerTest, MissingOrEmptyFileGivesNoAccountWithoutEvent) {
    manager.Load();
    EXPECT_FALSE(manager.GetAccount().IsValidUserData());
    // A file of zero bytes is treated like a missing one: no account, no failure and no event.
    WriteBytes(MainPath(), {});
    Reload();
    EXPECT_FALSE(manager.GetAccount().IsValidUserData());
    EXPECT_FALSE(manager.IsLoadFailed());
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(LocalSaveManagerTest, MissingMainFileAfterAnInterruptedWriteLoadsTheBackup) {
    SaveAccount(SampleAccount("n1", 1));
    SaveAccount(SampleAccount("n1", 2));
    // Gives the state of a write that stopped after the old main file became the backup and before
    // the new one took its place.
    std::filesystem::remove(MainPath());
    Reload();
    EXPECT_EQ(manager.GetAccount().UserData.Gold, 1);
    // Nothing was damaged, so using the backup sets the recovered flag but not the failed one; the
    // account is one save behind.
    EXPECT_TRUE(manager.IsRecoveredFromBackup());
    EXPECT_FALSE(manager.IsLoadFailed());
}

TEST_F(LocalSaveManagerTest, TextThatIsNotJsonIsMovedAsideAndAnEmptyAccountWritten) {
    // These bytes have no mark and do not turn into JSON when the scramble is undone, so the load
    // ends in a FormatException.
    std::vector<uint8_t> damaged{'n', 'o', 't', ' ', 'j', 's', 'o', 'n'};
    WriteBytes(MainPath(), damaged);
    manager.Load();

    EXPECT_TRUE(manager.IsLoadFailed());
    EXPECT_FALSE(manager.GetAccount().IsValidUserData());
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"dev_LoadLocalDataError", "dev_HackingLocalData"}));
    const auto& error = events.Events()[0].parameters;
    EXPECT_EQ(error.at("Exception"), "FormatException");
    EXPECT_EQ(error.at("Version"), "1.4.0");
    EXPECT_EQ(error.at("InstallMode"), "Store");
    EXPECT_EQ(error.at("Permission"), "False");
    EXPECT_NE(error.at("Message").find("account.zsv"), std::string::npos);
    EXPECT_EQ(events.Events()[1].parameters.at("ID"), "");

    // The bad bytes are kept under another name, and the main file now decodes to an empty
    // account, so the next start has a readable file.
    ASSERT_EQ(manager.DamagedFiles().size(), 1u);
    EXPECT_EQ(ReadBytes(manager.DamagedFiles()[0]), damaged);
    EXPECT_FALSE(LocalSaveManager::DecodeAccount(ReadBytes(MainPath()), CipherKeyTable::GetSaveScrambleKey())
                     .IsValidUserData());
}

TEST_F(LocalSaveManagerTest, DamagedFileWithAGoodBackupKeepsThePlayersAccount) {
    SaveAccount(SampleAccount("n7", 100));
    SaveAccount(SampleAccount("n7", 200));
    // Two bytes cannot hold even the four-byte mark, so this load has to go to the backup with
    // gold 100.
    WriteBytes(MainPath(), {0x01, 0x02});
    Reload();

    EXPECT_TRUE(manager.IsLoadFailed());
    EXPECT_TRUE(manager.IsRecoveredFromBackup());
    EXPECT_EQ(manager.GetAccount(), SampleAccount("n7", 100));
    // The event carries the ID of the recovered account, so the recovery must be finished before
    // the event is sent.
    EXPECT_EQ(events.Events().back().parameters.at("ID"), "n7");
    // The recovered account is the main file again.
    Reload();
    EXPECT_FALSE(manager.IsLoadFailed());
    EXPECT_EQ(manager.GetAccount().UserData.Gold, 100);
}

TEST_F(LocalSaveManagerTest, UnreadableFileIsNeitherDamagedNorWrittenOver) {
    std::filesystem::create_directories(MainPath());  // reading a folder fails with an I/O error
    manager.Load();

    // A file that could not be read may still be good, so it gets a flag of its own, one load
    // event and no hacking event.
    EXPECT_TRUE(manager.IsReadBlocked());
    EXPECT_FALSE(manager.IsLoadFailed());
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"dev_LoadLocalDataError"}));
    EXPECT_EQ(events.Events()[0].parameters.at("Exception"), "Exception");

    // A new account made now is not saved over the unread file.
    manager.GetAccount().UserData.UserID = "n-new";
    manager.MarkDirty();
    // The change is pending, but the blocked read makes this tick refuse the write and report it
    // instead.
    manager.Tick();
    EXPECT_TRUE(std::filesystem::is_directory(MainPath()));
    EXPECT_TRUE(manager.IsSaveFailed());
    EXPECT_EQ(events.Names().back(), "dev_SaveLocalDataError");
}

TEST_F(LocalSaveManagerTest, ClockEarlierThanTheLastLoginIsReportedOnly) {
    KXLocalData_Account account = SampleAccount("n1", 1);
    // A last login 60 seconds ahead of now looks the same as a clock set back by a minute since
    // that login.
    account.OnlyClientData.LastLoginGlobalUtcNowTimeSec = TimeHelper::GetUtcNowSeconds() + 60;
    SaveAccount(account);
    Reload();
    EXPECT_TRUE(manager.IsClockRolledBack());
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"dev_HackingTimeData"}));
    EXPECT_EQ(manager.GetAccount().UserData.UserID, "n1");

    // Zero lies before the present time, so the next load must take the flag back.
    account.OnlyClientData.LastLoginGlobalUtcNowTimeSec = 0;
    SaveAccount(account);
    Reload();
    EXPECT_FALSE(manager.IsClockRolledBack());
}

TEST_F(LocalSaveManagerTest, FailedWriteIsReportedOnceAndKeepsTheAccountInMemory) {
    // The folder has to go first, so that a plain file can take its name.
    std::filesystem::remove_all(folder.Path() / "Saves");
    WriteBytes(folder.Path() / "Saves", {'x'});  // the folder cannot be made
    KXLocalData_Account account = SampleAccount("n1", 3);
    SaveAccount(account);
    SaveAccount(account);

    EXPECT_TRUE(manager.IsSaveFailed());
    EXPECT_FALSE(manager.IsDiskFull());
    // The second failed save adds no further event, so a fault that lasts does not flood the
    // analytics.
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"dev_SaveLocalDataError"}));
    const auto& parameters = events.Events()[0].parameters;
    EXPECT_EQ(parameters.at("SavePath"), MainPath().string());
    EXPECT_EQ(parameters.at("DeviceModel"), "unknown");
    EXPECT_EQ(manager.GetAccount(), account);

    // The failed flag stays set until it is cleared by this call, a reset or other manager code.
    manager.ClearSaveFailedFlag();
    EXPECT_FALSE(manager.IsSaveFailed());
}

TEST_F(LocalSaveManagerTest, ResetDataClearsFlagsAndAccount) {
    // The lone brace makes the load fail and MarkDirty adds a pending change, so the reset has
    // both flags and the done count to clear.
    WriteBytes(MainPath(), {'{'});
    manager.Load();
    manager.MarkDirty();
    manager.ResetData();
    EXPECT_FALSE(manager.IsLoadFailed());
    EXPECT_FALSE(manager.IsDirty());
    EXPECT_EQ(manager.LoadDoneCount(), 0);
}

}  // namespace
}  // namespace kx
