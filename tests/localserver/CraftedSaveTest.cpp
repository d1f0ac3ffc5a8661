/*
 * Feeds the save manager main files that are correctly scrambled but hold text the account reader
 * must refuse, and checks that the player's progress survives. For each crafted text, a good
 * backup is planted and the file is loaded, once directly and once through the load routine. Both
 * ways must keep the damaged bytes aside, take the backup, and go on saving normally afterwards.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "tests/localserver/SaveTestSupport.h"

namespace kx {
namespace {

using test::ReadBytes;
using test::SampleAccount;
using test::ScrambledText;
using test::WriteBytes;

std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// Well-formed save bytes whose text no account reader may take: each once ended the program or lost the
// player's progress.
struct CraftedText {
    const char* name;
    std::string text;
};

// GoogleTest finds this function through the type's namespace, so it must stay beside CraftedText.
// It prints the name because the text can run to 200000 characters.
void PrintTo(const CraftedText& crafted, std::ostream* out) {
    *out << crafted.name;
}

class CraftedSaveTest : public test::SaveFixture, public ::testing::WithParamInterface<CraftedText> {
protected:
    class RoutineHost : public engine::Cloneable<RoutineHost> {};

    // Two whole saves (so the backup holds gold 500), then the crafted text as the main file.
    void PlantOverAGoodBackup() {
        SaveAccount(SampleAccount("n-keep", 500));
        SaveAccount(SampleAccount("n-keep", 600));
        crafted = ScrambledText(GetParam().text);
        WriteBytes(MainPath(), crafted);
        // Events of the two setup saves are dropped so that the exact list checked later holds the
        // load's events alone. ResetData then clears the account in memory, so a match with the
        // backup must come from the load.
        events.Clear();
        manager.ResetData();
    }

    void ExpectTheDamagedPathWasTaken() {
        // A recovered load still counts as failed, yet its progress must reach the full step
        // count. Gold is 500, not 600, because the newer save was the file overwritten.
        EXPECT_TRUE(manager.IsLoadFailed());
        EXPECT_EQ(manager.LoadDoneCount(), manager.LoadStepCount());
        EXPECT_TRUE(manager.IsRecoveredFromBackup());
        EXPECT_EQ(manager.GetAccount(), SampleAccount("n-keep", 500));
        ASSERT_EQ(manager.DamagedFiles().size(), 1u);
        EXPECT_EQ(ReadBytes(manager.DamagedFiles()[0]), crafted);
        EXPECT_EQ(events.Names(),
                  (std::vector<std::string>{"dev_LoadLocalDataError", "dev_HackingLocalData"}));
        // The reason names the file, and never prints the value: a dump of deep nesting overflows.
        EXPECT_NE(manager.LoadFailureText().find(MainPath().string()), std::string::npos);
        EXPECT_LT(manager.LoadFailureText().size(), 400u) << manager.LoadFailureText().substr(0, 400);
    }

    // What the game does next: the player plays on, and the frames save twice.
    void ExpectTwoSavesKeepTheProgressAndTheDamagedFile() {
        // Two saves are needed because the first could still leave the old backup in place. Gold
        // goes from 500 to 502, and the file set aside must outlast both saves.
        KXLocalData_Account played = manager.GetAccount();
        played.UserData.Gold += 1;
        SaveAccount(played);
        played.UserData.Gold += 1;
        SaveAccount(played);
        Reload();
        EXPECT_EQ(manager.GetAccount(), played);
        EXPECT_EQ(ReadBytes(MainPath().string() + ".damaged-1"), crafted);
    }

    std::vector<uint8_t> crafted;
};

TEST_P(CraftedSaveTest, DirectLoadKeepsTheFileAsideAndTakesTheBackup) {
    PlantOverAGoodBackup();
    manager.Load();
    ExpectTheDamagedPathWasTaken();
    ExpectTwoSavesKeepTheProgressAndTheDamagedFile();
}

TEST_P(CraftedSaveTest, LoadRoutineCountsAsDoneOnlyAfterTheDamagedPath) {
    engine::Engine engine;
    PlantOverAGoodBackup();
    auto* host = engine::Node::Create("host")->AddComponent<RoutineHost>();
    const engine::RoutineHandle handle = host->StartRoutine(manager.LoadRoutine());
    // No frame is run in between, so the routine must have finished, recovery included, by the
    // time StartRoutine returns.
    EXPECT_FALSE(handle.IsRunning());
    ExpectTheDamagedPathWasTaken();
    ExpectTwoSavesKeepTheProgressAndTheDamagedFile();
}

// The number cases cover values a double cannot hold, values that would wrap to -1 in a signed
// member, and values that fit their type but leave no room for arithmetic: the Material value is
// only 170 below INT64_MAX. Case names become part of the test names, so they must be unique and
// contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CraftedSaveTest,
    ::testing::Values(
        CraftedText{"NumberBeyondADouble", R"({"UserData":{"UserID":"n-evil","Gold":1e999}})"},
        CraftedText{"NegativeNumberBeyondADouble", R"({"OnlyClientData":{"EndDailyRewardTimeSec":-1e400}})"},
        CraftedText{"HugeUnsignedInASignedMember",
                    R"({"UserData":{"UserID":"n-evil","Gold":18446744073709551615}})"},
        CraftedText{
            "HugeUnsignedInALandMember",
            R"({"UserData":{"UserID":"n-evil","LandDataList":[{"LandOwnType":18446744073709551615}]}})"},
        CraftedText{"BestLevelAtTheTopOfItsType",
                    R"({"UserData":{"UserID":"n-evil","BestNormalClearLevel":2147483647}})"},
        CraftedText{"MaterialNearTheTopOfItsType",
                    R"({"UserData":{"UserID":"n-evil","Material":9223372036854775637}})"},
        CraftedText{"DeepNestingInANumberMember",
                    R"({"UserData":{"UserID":"n-evil","Gold":)" + Nested(100000) + "}}"},
        CraftedText{"DeepNestingInTheTutorialList",
                    R"({"TutorialData":{"CompleteTutorialIDList":[)" + Nested(100000) + "]}}"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kx
