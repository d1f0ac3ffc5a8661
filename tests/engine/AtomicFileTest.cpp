#include "engine/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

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
    EXPECT_FALSE(fs::exists(keepBackup.backupPath));
    ASSERT_TRUE(WriteFileAtomically(file, std::string("se\0cond", 7), &error, keepBackup)) << error;

    EXPECT_EQ(Read(file), std::string("se\0cond", 7));
    EXPECT_EQ(Read(keepBackup.backupPath), "first");
    EXPECT_FALSE(fs::exists(AtomicTempPath(file)));
    EXPECT_EQ(seen, (std::vector<AtomicWriteStep>{AtomicWriteStep::TempFlushed, AtomicWriteStep::BackupKept,
                                                  AtomicWriteStep::Replaced, AtomicWriteStep::TempFlushed,
                                                  AtomicWriteStep::BackupKept, AtomicWriteStep::Replaced}));
}

TEST_F(AtomicFileTest, WithoutABackupTheOldFileIsReplacedInOneRename) {
    const fs::path file = folder / "PlayerPrefs.json";
    ASSERT_TRUE(WriteFileAtomically(file, "old", nullptr));
    ASSERT_TRUE(WriteFileAtomically(file, "new", nullptr));
    EXPECT_EQ(Read(file), "new");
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
