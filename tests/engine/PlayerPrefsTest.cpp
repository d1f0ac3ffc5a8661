#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/FilePrefsStorage.h"
#include "engine/Log.h"
#include "engine/MemoryPrefsStorage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("kx_prefs_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        Log::SetSink([this](LogLevel, std::string_view message) { logged += std::string(message) + "\n"; });
    }
    void TearDown() override {
        Log::SetSink({});
        PlayerPrefs::UseMemory();
        fs::remove_all(folder);
    }

    void RestartOnFile() { PlayerPrefs::UseStorage(std::make_unique<FilePrefsStorage>(folder)); }
    fs::path File() const { return folder / FilePrefsStorage::kFileName; }
    std::string ReadFile(const fs::path& path) const {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteFile(const fs::path& path, const std::string& text) const { std::ofstream(path) << text; }

    fs::path folder;
    std::string logged;
};

TEST_F(PlayerPrefsTest, KeyHoldsOneValueOfOneType) {
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetInt("k", 5);
    PlayerPrefs::SetString("k", "five");
    EXPECT_EQ(PlayerPrefs::GetString("k"), "five");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
    PlayerPrefs::DeleteKey("k");
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

TEST_F(PlayerPrefsTest, NonFiniteFloatIsRefused) {
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetFloat("f", 1.0f);
    PlayerPrefs::SetFloat("f", std::nanf(""));
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.0f);
    EXPECT_NE(logged.find("non-finite"), std::string::npos);
}

TEST_F(PlayerPrefsTest, MemoryStoreKeepsOnlySavedValuesAcrossARestart) {
    auto disk = std::make_shared<PrefsValues>();
    PlayerPrefs::UseStorage(std::make_unique<MemoryPrefsStorage>(disk));
    PlayerPrefs::SetInt("saved", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("unsaved", 2);
    PlayerPrefs::UseStorage(std::make_unique<MemoryPrefsStorage>(disk));
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, FileSurvivesARestartWithEveryType) {
    RestartOnFile();
    PlayerPrefs::SetInt("VezidErereTranslate1", 7);
    PlayerPrefs::SetFloat("volume", 0.3f);
    PlayerPrefs::SetString("name", "\xED\x95\x9C \"quoted\"");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteAll();
    RestartOnFile();
    EXPECT_EQ(PlayerPrefs::GetInt("VezidErereTranslate1"), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "\xED\x95\x9C \"quoted\"");
    EXPECT_FALSE(fs::exists(FilePrefsStorage(folder).TempPath()));
}

TEST_F(PlayerPrefsTest, CrashMidSaveLeavesTheOldFileWhole) {
    RestartOnFile();
    PlayerPrefs::SetInt("coins", 10);
    ASSERT_TRUE(PlayerPrefs::Save());
    // What a crash while writing leaves behind: a half-written temporary file beside the real one.
    WriteFile(FilePrefsStorage(folder).TempPath(), "{\"int\": {\"coins\": 99");
    RestartOnFile();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
    EXPECT_FALSE(fs::exists(FilePrefsStorage(folder).TempPath()));
}

TEST_F(PlayerPrefsTest, FailedSaveReportsFailureAndKeepsTheOldFile) {
    RestartOnFile();
    PlayerPrefs::SetInt("coins", 10);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string before = ReadFile(File());
    // A folder where the temporary file must go makes the write fail.
    fs::create_directories(FilePrefsStorage(folder).TempPath());
    PlayerPrefs::SetInt("coins", 11);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_NE(logged.find("not saved"), std::string::npos);
}

struct DamagedCase {
    const char* name;
    const char* contents;
    const char* reason;
};

class DamagedPrefsTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPrefsTest, DamagedFileIsMovedAsideNotOverwritten) {
    WriteFile(File(), GetParam().contents);
    RestartOnFile();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    fs::path aside = File();
    aside += ".damaged";
    EXPECT_EQ(ReadFile(aside), GetParam().contents);
    EXPECT_NE(logged.find(File().string()), std::string::npos);
    EXPECT_NE(logged.find(GetParam().reason), std::string::npos) << logged;
    PlayerPrefs::SetInt("a", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadFile(aside), GetParam().contents);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPrefsTest,
    ::testing::Values(DamagedCase{"Truncated", "{\"int\": {\"a\": 1", "parse"},
                      DamagedCase{"NotAnObject", "[1, 2]", "top level"},
                      DamagedCase{"WrongType", "{\"int\": {\"a\": \"x\"}}", "wrong type"},
                      DamagedCase{"IntOutOfRange", "{\"int\": {\"a\": 4294967296}}", "wrong type"},
                      DamagedCase{"SectionNotObject", "{\"string\": 3}", "not an object"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
