/*
 * Checks that replacing a file goes through a temporary file beside it and leaves whole contents
 * behind, with the old text kept as a backup on request. SetUp installs an observer that appends
 * each reported step to the shared list seen, and tests compare that list with the order they
 * expect. Each test works in a folder of its own, emptied before and after. One test forks,
 * because comparing the temporary names of two processes needs a second process.
 */
#include "engine/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Lives outside the fixture so that the free function Record can reach it; SetUp has to empty it,
// or steps of an earlier test would show up in the next.
std::vector<AtomicWriteStep> seen;
void Record(AtomicWriteStep step) {
    seen.push_back(step);
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() /
            ("kx_atomic_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        seen.clear();
        SetAtomicWriteObserver(Record);
    }
    void TearDown() override {
        SetAtomicWriteObserver(nullptr);
        fs::remove_all(folder);
    }
    std::string Read(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
};

TEST_F(AtomicFileTest, WithABackupTheReplacedFileIsKeptBesideTheNewOne) {
    const fs::path file = folder / "account.zsv";
    const AtomicWriteOptions keepBackup{folder / "account.zsv.bak"};
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(file, "first", &error, keepBackup)) << error;
    // The first write finds no old file, so there is nothing to back up, yet the step list below
    // still holds BackupKept for it.
    EXPECT_FALSE(fs::exists(keepBackup.backupPath));
    // The explicit length 7 carries the zero byte along; built from the bare literal, the string
    // would end after "se".
    ASSERT_TRUE(WriteFileAtomically(file, std::string("se\0cond", 7), &error, keepBackup)) << error;

    EXPECT_EQ(Read(file), std::string("se\0cond", 7));
    EXPECT_EQ(Read(keepBackup.backupPath), "first");
    EXPECT_FALSE(fs::exists(AtomicTempPath(file)));
    EXPECT_EQ(seen, (std::vector<AtomicWriteStep>{AtomicWriteStep::TempFlushed, AtomicWriteStep::BackupKept,
                                                  AtomicWriteStep::Replaced, AtomicWriteStep::TempFlushed,
                                                  AtomicWriteStep::BackupKept, AtomicWriteStep::Replaced}));
}

// Two games on one folder once shared one temporary name and wrote into each other's file.
TEST_F(AtomicFileTest, EachProcessWritesItsOwnTemporaryFile) {
    const fs::path file = folder / "PlayerPrefs.json";
    int answer[2];
    ASSERT_EQ(::pipe(answer), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child leaves through _exit, so it neither runs the remaining tests nor the parent's exit
    // handlers.
    if (pid == 0) {
        const std::string name = AtomicTempPath(file).string();
        const bool written =
            ::write(answer[1], name.data(), name.size()) == static_cast<ssize_t>(name.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(answer[1]);
    char buffer[4096];
    // With the parent's own write end closed, a child that dies without writing gives 0 here
    // instead of blocking for ever.
    const ssize_t length = ::read(answer[0], buffer, sizeof(buffer));
    ::close(answer[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Must come before the cast below, which would turn a failed read's -1 into a huge length.
    ASSERT_GT(length, 0);
    const fs::path childTemp(std::string(buffer, static_cast<std::size_t>(length)));
    EXPECT_NE(childTemp, AtomicTempPath(file));
    EXPECT_TRUE(IsAtomicTempOf(childTemp, file));
    EXPECT_TRUE(IsAtomicTempOf(AtomicTempPath(file), file));
    EXPECT_FALSE(IsAtomicTempOf(folder / "PlayerPrefs.json.bak", file));
}

TEST_F(AtomicFileTest, WithoutABackupTheOldFileIsReplacedInOneRename) {
    const fs::path file = folder / "PlayerPrefs.json";
    ASSERT_TRUE(WriteFileAtomically(file, "old", nullptr));
    ASSERT_TRUE(WriteFileAtomically(file, "new", nullptr));
    EXPECT_EQ(Read(file), "new");
    // One entry in the folder means that neither a temporary file nor a backup was left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_EQ(seen, (std::vector<AtomicWriteStep>{AtomicWriteStep::TempFlushed, AtomicWriteStep::Replaced,
                                                  AtomicWriteStep::TempFlushed, AtomicWriteStep::Replaced}));
}

TEST_F(AtomicFileTest, AFailedWriteNamesTheFileAndTouchesNeitherFile) {
    const fs::path file = folder / "account.zsv";
    const AtomicWriteOptions keepBackup{folder / "account.zsv.bak"};
    ASSERT_TRUE(WriteFileAtomically(file, "one", nullptr, keepBackup));
    ASSERT_TRUE(WriteFileAtomically(file, "two", nullptr, keepBackup));
    fs::create_directories(AtomicTempPath(file));  // the temporary file cannot be made
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(file, "three", &error, keepBackup));
    EXPECT_NE(error.find(AtomicTempPath(file).string()), std::string::npos) << error;
    EXPECT_EQ(Read(file), "two");
    EXPECT_EQ(Read(keepBackup.backupPath), "one");
}

}  // namespace
}  // namespace engine
