/*
 * Pins down how save bytes are scrambled and summed, and how the scrambling keys are read from
 * settings. Fixed vectors run through SaveDataCipher in both directions, while the key tests drive
 * CipherKeyTable with maps, with the build's real settings file and with small files in a
 * temporary folder. The key table is shared by the whole process, so the tests that configure it
 * clear it when they finish.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/BuildSettings.h"
#include "engine/Resources.h"
#include "localserver/save/CipherKeyTable.h"
#include "localserver/save/SaveDataChecksum.h"
#include "localserver/save/SaveDataCipher.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

// One worked example: both byte lists have the same length, since scrambling changes bytes one by
// one. With key 1000 the byte at index 2 is XORed with 1000 % 3 = 1, which turns 'C' (0x43) into
// 'B' (0x42).
struct ScrambleVector {
    int32_t key;
    std::vector<uint8_t> plain;
    std::vector<uint8_t> scrambled;
};

class SaveDataCipherVectorTest : public ::testing::TestWithParam<ScrambleVector> {};

TEST_P(SaveDataCipherVectorTest, ScramblesToTheVectorAndBack) {
    std::vector<uint8_t> bytes = GetParam().plain;
    // Scramble changes the buffer in place. The next line passes the already scrambled bytes with
    // the same key, and a second XOR with the same values restores the plain ones.
    EXPECT_EQ(SaveDataCipher::Scramble(bytes, GetParam().key), GetParam().scrambled);
    EXPECT_EQ(SaveDataCipher::Scramble(bytes, GetParam().key), GetParam().plain);
}

// Byte i is XORed with the low byte of key % (i + 1), which takes the key's sign.
INSTANTIATE_TEST_SUITE_P(
    Vectors, SaveDataCipherVectorTest,
    ::testing::Values(
        // 1000 % 1..6 = 0, 0, 1, 0, 0, 4
        ScrambleVector{1000, {'A', 'B', 'C', 'D', 'E', 'F'}, {'A', 'B', 'B', 'D', 'E', 'B'}},
        // 300 % 7 = 6, 300 % 8 = 4, 300 % 9 = 3, 300 % 11 = 3: bytes 6, 7, 8, 10 change
        ScrambleVector{300, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 6, 4, 3, 0, 3}},
        // -7 % 1..5 = 0, -1, -1, -3, -2: a remainder of -1 flips all eight bits
        ScrambleVector{-7, {0x00, 0x00, 0x0F, 0x00, 0xFF}, {0x00, 0xFF, 0xF0, 0xFD, 0x01}},
        // INT32_MIN % 3 = -2 (0xFE), % 2 = 0
        ScrambleVector{INT32_MIN, {0x10, 0x10, 0x10}, {0x10, 0x10, 0xEE}}, ScrambleVector{12345, {}, {}}));

TEST(SaveDataChecksumTest, SumsUnsignedBytes) {
    EXPECT_EQ(SaveDataChecksum::Compute({}), 0);
    // 255 + 255 + 1 = 511. Reading the bytes as signed would give -1 - 1 + 1 = -1 instead.
    EXPECT_EQ(SaveDataChecksum::Compute({0xFF, 0xFF, 1}), 511);
}

TEST(CipherKeyTableTest, KeysComeOnlyFromTheSettings) {
    // Starts from an empty table whatever ran before in the same process.
    CipherKeyTable::Clear();
    EXPECT_EQ(CipherKeyTable::GetSaveScrambleKey(), 0);
    EXPECT_EQ(CipherKeyTable::GetPairKey(1), "");

    CipherKeyTable::Configure({{"SaveScrambleKey", "-123456789"}, {"CipherKeyText01", "0123456789abcdef"}});
    EXPECT_EQ(CipherKeyTable::GetSaveScrambleKey(), -123456789);
    // Pair keys are numbered from 1, as in the setting's name, while GetKeyText counts from 0:
    // both GetPairKey(1) and GetKeyText(0) read CipherKeyText01.
    EXPECT_EQ(CipherKeyTable::GetPairKey(1), "0123456789abcdef");
    EXPECT_EQ(CipherKeyTable::GetPairKey(2), "");
    CipherKeyTable::Clear();
}

// The build's settings file carries every key the game needs, in the form the table reads.
TEST(CipherKeyTableTest, TheShippedSettingsHoldTenKeyTextsAndANineDigitScramblerKey) {
    // The test runner has to set this variable; the assertion stops the test before a path is
    // built from null.
    const char* source = std::getenv("KX_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream file(std::filesystem::path(source) / "assets/Settings/BuildSettings.json");
    // The conversion needs a JSON string for each value. A key written as a bare number would
    // throw here.
    const auto settings = nlohmann::json::parse(file).get<std::map<std::string, std::string>>();

    CipherKeyTable::Configure(settings);
    for (int i = 0; i < CipherKeyTable::kKeyTextCount; ++i) {
        EXPECT_EQ(CipherKeyTable::GetKeyText(i).size(), 16u) << CipherKeyTable::KeyTextSetting(i);
    }
    // Counts characters, so a minus sign would use up one of the nine. A missing key makes at()
    // throw.
    EXPECT_EQ(settings.at(CipherKeyTable::kScrambleKeySetting).size(), 9u);
    EXPECT_NE(CipherKeyTable::GetSaveScrambleKey(), 0);
    CipherKeyTable::Clear();
}

TEST(CipherKeyTableTest, AnUnparsableScramblerKeyIsZero) {
    // In turn: no digits, letters after the digits, a value above the 32-bit range, and a leading
    // blank. A number is taken only if the whole text is one.
    for (const char* text : {"", "12ab", "99999999999", " 5"}) {
        EXPECT_EQ(CipherKeyTable::ParseScrambleKey(text), 0) << text;
    }
    EXPECT_EQ(CipherKeyTable::ParseScrambleKey("738194625"), 738194625);
}

// The boot stops on settings that would give key 0: with it every existing save reads as damaged.
struct BootSettings {
    const char* name;
    const char* fileText;  // none: no file
    const char* error;     // none: the boot goes on
};

// GoogleTest finds this by argument-dependent lookup and prints the case name; without it a
// failure would show the struct's raw bytes.
void PrintTo(const BootSettings& settings, std::ostream* out) {
    *out << settings.name;
}

class BootSettingsTest : public ::testing::TestWithParam<BootSettings> {
protected:
    BootSettingsTest() { engine::Resources::SetRoots({folder.Path()}); }
    // Resource roots, build settings and keys are global. They are reset here, before the
    // temporary folder they refer to is removed.
    ~BootSettingsTest() override {
        engine::Resources::Reset();
        engine::BuildSettings::Set({});
        CipherKeyTable::Clear();
    }
    testsupport::TempFolder folder;
};

TEST_P(BootSettingsTest, ConfigureTheKeysOrNameTheFileAndTheKey) {
    const std::filesystem::path file = folder.Path() / "Settings" / "BuildSettings.json";
    // The case without file text creates not even the Settings folder, so the lookup has nothing
    // to find.
    if (GetParam().fileText) {
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // file is read.
        std::ofstream(file) << GetParam().fileText;
    }
    // A known key goes in first, so the result shows which way the call went: an accepted file
    // replaces 55, a refused one leaves it untouched.
    CipherKeyTable::Configure({{"SaveScrambleKey", "55"}});
    std::string error;
    const bool ok = CipherKeyTable::ConfigureFromBuildSettings("Settings/BuildSettings", &error);
    if (!GetParam().error) {
        ASSERT_TRUE(ok) << error;
        EXPECT_EQ(CipherKeyTable::GetSaveScrambleKey(), -738194625);
        EXPECT_EQ(CipherKeyTable::GetKeyText(0), "0123456789abcdef");
        return;
    }
    EXPECT_FALSE(ok);
    // A refusal has to be one line that names the settings resource and the cause, which each case
    // gives as a piece of expected text.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_NE(error.find("Settings/BuildSettings"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    EXPECT_EQ(CipherKeyTable::GetSaveScrambleKey(), 55) << "a refused file configured the keys";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BootSettingsTest,
    ::testing::Values(
        BootSettings{"Good", R"({"SaveScrambleKey": "-738194625", "CipherKeyText01": "0123456789abcdef"})",
                     nullptr},
        BootSettings{"Missing", nullptr, "the file is missing"},
        BootSettings{"Damaged", R"({"SaveScrambleKey": )", "is not a JSON object"},
        BootSettings{"KeyLeftOut", R"({"CipherKeyText01": "0123456789abcdef"})",
                     "\"SaveScrambleKey\" is missing"},
        BootSettings{"KeyNotANumber", R"({"SaveScrambleKey": "73819462x"})", "\"SaveScrambleKey\" is not"},
        BootSettings{"KeyTooLarge", R"({"SaveScrambleKey": "99999999999"})", "\"SaveScrambleKey\" is not"},
        BootSettings{"KeyEmpty", R"({"SaveScrambleKey": ""})", "\"SaveScrambleKey\" is not"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kx
