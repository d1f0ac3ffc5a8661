/*
 * Checks that settings keep their values and types through saves and restarts, and that damaged
 * files cost as little as possible. A restart is played by handing PlayerPrefs a fresh storage on
 * the same folder or the same shared map, which makes it load again. Many tests write a file by
 * hand, restart, then look at the values, the captured log and the files left in the folder. Two
 * kinds of damage are kept apart: a file that cannot be read as a whole is moved aside, while a
 * single bad value costs just its own key.
 */
#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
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
        // The sink captures this, so TearDown has to remove it before the fixture is destroyed.
        Log::SetSink([this](LogLevel, std::string_view message) { logged += std::string(message) + "\n"; });
    }
    void TearDown() override {
        Log::SetSink({});
        // PlayerPrefs is global state; going back to memory keeps the next test from inheriting a
        // store that points into the removed folder.
        PlayerPrefs::UseMemory();
        fs::remove_all(folder);
    }

    // Values set but not saved are lost here, as they would be when the process ends.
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
    // The string replaced the int under the same key, so asking for the old type gives the default
    // rather than 5 or a conversion.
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
    // The refused write leaves the earlier value in place instead of removing the key.
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.0f);
    EXPECT_NE(logged.find("non-finite"), std::string::npos);
}

TEST_F(PlayerPrefsTest, MemoryStoreKeepsOnlySavedValuesAcrossARestart) {
    // The shared map stands for the disk: it outlives both storages, so the second one sees what
    // the first one saved.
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
    // Three bytes of one non-ASCII character plus quotes, which the file format has to escape, so
    // both encoding and escaping are covered.
    PlayerPrefs::SetString("name", "\xED\x95\x9C \"quoted\"");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Clears the values in memory without a Save, so what is read after the restart must have come
    // from the file.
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
    // The restart removed the leftover, and the value above is 10, not 99, so it was not read
    // either.
    EXPECT_FALSE(fs::exists(FilePrefsStorage(folder).TempPath()));
}

TEST_F(PlayerPrefsTest, FailedSaveReportsFailureAndKeepsTheOldFile) {
    RestartOnFile();
    PlayerPrefs::SetInt("coins", 10);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string before = ReadFile(File());
    // A folder where the temporary file must go makes the write fail.
    fs::create_directories(FilePrefsStorage(folder).TempPath());
    // A value other than the saved 10, so that a file touched by the failed save would differ from
    // the copy in before.
    PlayerPrefs::SetInt("coins", 11);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_NE(logged.find("not saved"), std::string::npos);
}

// 120 single-bit flips of the file once reset every setting, lost the stage record without a word, or
// were read as a different record. Every flip now fails the file's check, the file is set aside and the
// last good copy comes back whole.
TEST_F(PlayerPrefsTest, EverySingleBitFlipIsSetAsideAndTheLastGoodCopyLoads) {
    RestartOnFile();
    PlayerPrefs::SetInt("consent", 1);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("IngameData_StageInfo", R"({"ExecuteCommandBytes":[1,2,3],"FieldLevel":4})");
    ASSERT_TRUE(PlayerPrefs::Save());
    // The second save adds retry and a longer array. The first save becomes the backup, and the
    // absence of retry later tells which of the two copies was loaded.
    PlayerPrefs::SetInt("retry", 2);
    PlayerPrefs::SetString("IngameData_StageInfo", R"({"ExecuteCommandBytes":[1,2,3,9],"FieldLevel":4})");
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string last = ReadFile(File());
    const std::string good = ReadFile(FilePrefsStorage(folder).BackupPath());
    // Finding the text at position 0 means the file starts with this header. The loop below begins
    // at byte 0, so flips inside the header are tried too; they must not make the file pass as one
    // without a header.
    ASSERT_EQ(last.rfind("KXP1 ", 0), 0u) << last;
    const auto backup = FilePrefsStorage(folder).BackupPath();
    // Failures are counted rather than checked one by one, which gives one line with a total
    // instead of one message per flip.
    size_t notSetAside = 0;
    size_t notTheGoodCopy = 0;
    for (size_t i = 0; i < last.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = last;
            // For example, bit 0 turns 'K' (0x4B) into 'J' (0x4A). The XOR is computed as int,
            // hence the cast back.
            flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
            // Each round needs an empty folder: a ".damaged" file left by the round before would
            // make the check below pass by itself.
            fs::remove_all(folder);
            fs::create_directories(folder);
            WriteFile(File(), flipped);
            WriteFile(backup, good);
            RestartOnFile();
            notSetAside += fs::exists(fs::path(File().string() + ".damaged")) ? 0 : 1;
            // All four must hold: the older values are back, and retry, which exists only in the
            // newer file, is not.
            const bool whole = PlayerPrefs::GetInt("consent") == 1 &&
                               PlayerPrefs::GetFloat("volume") == 0.5f && !PlayerPrefs::HasKey("retry") &&
                               PlayerPrefs::GetString("IngameData_StageInfo") ==
                                   R"({"ExecuteCommandBytes":[1,2,3],"FieldLevel":4})";
            notTheGoodCopy += whole ? 0 : 1;
        }
    }
    EXPECT_EQ(notSetAside, 0u) << "of " << last.size() * 8 << " flips";
    EXPECT_EQ(notTheGoodCopy, 0u) << "of " << last.size() * 8 << " flips";
}

TEST_F(PlayerPrefsTest, EachSaveKeepsTheLastGoodCopyAndAFileOfOlderBuildsStillLoads) {
    // Plain JSON without the header is still accepted. Having no header, it also has no check to
    // fail.
    WriteFile(File(), R"({"int": {"consent": 1}, "string": {"name": "x"}})");
    RestartOnFile();
    EXPECT_EQ(PlayerPrefs::GetInt("consent"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "x");
    PlayerPrefs::SetInt("consent", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The backup is the old file byte for byte, still without a header, while the new file gets
    // one.
    EXPECT_EQ(ReadFile(FilePrefsStorage(folder).BackupPath()),
              R"({"int": {"consent": 1}, "string": {"name": "x"}})");
    EXPECT_EQ(ReadFile(File()).rfind("KXP1 ", 0), 0u);
    // A crash between the two renames of a save leaves only the last good copy.
    fs::remove(File());
    RestartOnFile();
    // The backup holds the state before the last save, so the value is 1 and the saved 2 is lost
    // with the removed file.
    EXPECT_EQ(PlayerPrefs::GetInt("consent"), 1);
}

// One file that cannot be used as a whole; reason is a fragment that the log must contain.
struct DamagedCase {
    const char* name;
    const char* contents;
    const char* reason;
};

class DamagedPrefsTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPrefsTest, DamagedFileIsMovedAsideNotOverwritten) {
    WriteFile(File(), GetParam().contents);
    RestartOnFile();
    // In the truncated case the text does hold a value for "a", but nothing is taken from a file
    // that fails to parse. No backup exists here, so the store starts empty.
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    fs::path aside = File();
    aside += ".damaged";
    EXPECT_EQ(ReadFile(aside), GetParam().contents);
    EXPECT_NE(logged.find(File().string()), std::string::npos);
    EXPECT_NE(logged.find(GetParam().reason), std::string::npos) << logged;
    PlayerPrefs::SetInt("a", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    // Compared again after the save, which writes a new main file and must leave the set-aside
    // copy alone.
    EXPECT_EQ(ReadFile(aside), GetParam().contents);
}

// 1e999 does not fit even a double, so parsing fails and the whole file goes aside. A number such
// as 1e39 fits a double and costs only its key, as a later test shows. The last argument uses each
// case's name as the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPrefsTest,
    ::testing::Values(DamagedCase{"Truncated", "{\"int\": {\"a\": 1", "parse"},
                      DamagedCase{"NotAnObject", "[1, 2]", "top level"},
                      DamagedCase{"NumberBeyondADouble", "{\"float\": {\"a\": 1e999}}", "overflow"},
                      DamagedCase{"SectionNotObject", "{\"string\": 3}", "not an object"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadValueCase {
    const char* name;
    const char* section;
    const char* value;
    const char* problem;
};

class BadValuePrefsTest : public PlayerPrefsTest, public ::testing::WithParamInterface<BadValueCase> {};

// One bad value once moved the whole file aside, losing consent, options and counters with it.
TEST_P(BadValuePrefsTest, OnlyThatKeyReadsAsItsDefaultAndTheRestIsKept) {
    const BadValueCase& c = GetParam();
    // Builds one section and adds the "bad" entry only in the section the case names. For
    // IntAsFraction the int section becomes {"consent": 1, "retry": 2, "bad": 1.5}. The kept text
    // must not be empty, because the added entry starts with a comma.
    const auto section = [&](const char* name, const std::string& kept) {
        return "\"" + std::string(name) + "\": {" + kept +
               (std::strcmp(name, c.section) == 0 ? std::string(", \"bad\": ") + c.value : "") + "}";
    };
    WriteFile(File(), "{" + section("int", R"("consent": 1, "retry": 2)") + ", " +
                          section("float", R"("volume": 0.5)") + ", " + section("string", R"("opt": "on")") +
                          "}");
    RestartOnFile();
    EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
    EXPECT_EQ(PlayerPrefs::GetInt("consent"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("retry"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("opt"), "on");
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_NE(logged.find(File().string()), std::string::npos) << logged;
    // The key and the problem are matched as one piece, so the log has to blame this key for this
    // reason.
    EXPECT_NE(logged.find(std::string("\"bad\" ") + c.problem), std::string::npos) << logged;
    fs::path aside = File();
    aside += ".damaged";
    EXPECT_FALSE(fs::exists(aside));
}

// The range cases are numbers that a plain cast to a 32-bit int would let through: 4294967296 is
// 2^32 and would become 0, -2147483649 is one below the minimum and would become 2147483647, and
// 18446744073709551615 would become -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadValuePrefsTest,
    ::testing::Values(BadValueCase{"IntAsText", "int", "\"x\"", "is not a whole number"},
                      BadValueCase{"IntAsFraction", "int", "1.5", "is not a whole number"},
                      BadValueCase{"IntAboveRange", "int", "4294967296", "is not a whole number"},
                      BadValueCase{"IntBelowRange", "int", "-2147483649", "is not a whole number"},
                      BadValueCase{"HugeUnsignedInt", "int", "18446744073709551615", "is not a whole number"},
                      BadValueCase{"FloatAsText", "float", "\"x\"", "is not a number"},
                      BadValueCase{"StringAsNumber", "string", "3", "is not a text"}),
    [](const auto& info) { return std::string(info.param.name); });

// A float beyond the float range once loaded as infinity, was saved as null, and the next start moved the
// whole file aside. Now only that key reads as its default.
TEST_F(PlayerPrefsTest, FloatBeyondTheFloatRangeFallsBackAloneAndTheRestSurvivesASave) {
    // The largest float is about 3.4e38, so 1e39 and -3.5e38 are both outside it, one at each end,
    // though both fit a double.
    WriteFile(File(), R"({"int": {"lang": 3}, "float": {"big": 1e39, "low": -3.5e38, "ok": 0.25}})");
    RestartOnFile();
    EXPECT_FALSE(PlayerPrefs::HasKey("big"));
    EXPECT_FALSE(PlayerPrefs::HasKey("low"));
    EXPECT_EQ(PlayerPrefs::GetFloat("big", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("ok"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("lang"), 3);
    EXPECT_NE(logged.find("\"big\" is outside the float range"), std::string::npos) << logged;
    EXPECT_NE(logged.find(File().string()), std::string::npos) << logged;

    ASSERT_TRUE(PlayerPrefs::Save());
    // Drops the messages of the first load, so that the empty log below speaks for the second load
    // alone: the refused values were not written back.
    logged.clear();
    RestartOnFile();
    EXPECT_EQ(PlayerPrefs::GetInt("lang"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("ok"), 0.25f);
    EXPECT_EQ(logged, "");
    fs::path aside = File();
    aside += ".damaged";
    EXPECT_FALSE(fs::exists(aside));
}

// Whatever is set and saved reads back the same after a restart; what could not is refused when set.
TEST_F(PlayerPrefsTest, EverySavedValueLoadsBackTheSame) {
    // Values that text conversion easily loses: both ends of the range, the smallest positive
    // float, negative zero, and 0.1, which has no exact binary form. The last literal is 2^24 + 1,
    // which a float cannot hold, so it is already rounded to 16777216 here.
    const float floats[] = {std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::denorm_min(),
                            -0.0f,
                            0.1f,
                            16777217.0f};
    RestartOnFile();
    for (size_t i = 0; i < std::size(floats); ++i) {
        PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    }
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    // The length 3 keeps the zero byte and the "b" after it.
    PlayerPrefs::SetString("nul", std::string("a\0b", 3));
    PlayerPrefs::SetString("\xF0\x9F\x8E\xB2", "\xED\x95\x9C");
    // The bytes 0xFF and 0xFE never occur in UTF-8. The next line has the fault in the key
    // instead: 0xC3 opens a two-byte sequence, but 0x28 cannot continue one.
    PlayerPrefs::SetString("bad value", "\xff\xfe");
    PlayerPrefs::SetString("\xc3\x28", "bad key");
    PlayerPrefs::SetInt("\xed\xa0\x80", 1);  // a lone surrogate
    // The refusal happens at the set call, before anything is saved, so memory and file cannot
    // disagree about it.
    EXPECT_FALSE(PlayerPrefs::HasKey("bad value"));
    EXPECT_NE(logged.find("not valid UTF-8"), std::string::npos);
    ASSERT_TRUE(PlayerPrefs::Save());

    RestartOnFile();
    for (size_t i = 0; i < std::size(floats); ++i) {
        const float read = PlayerPrefs::GetFloat("f" + std::to_string(i), 99.0f);
        // Compares bits, because == would accept 0.0 for -0.0. The default 99 is not among the
        // floats, so a lost key fails as well.
        EXPECT_EQ(std::memcmp(&read, &floats[i], sizeof(float)), 0) << floats[i];
    }
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetString("nul"), std::string("a\0b", 3));
    EXPECT_EQ(PlayerPrefs::GetString("\xF0\x9F\x8E\xB2"), "\xED\x95\x9C");
    EXPECT_FALSE(PlayerPrefs::HasKey("bad value"));
    EXPECT_FALSE(PlayerPrefs::HasKey("\xc3\x28"));
    EXPECT_FALSE(PlayerPrefs::HasKey("\xed\xa0\x80"));
}

}  // namespace
}  // namespace engine
