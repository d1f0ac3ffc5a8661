/*
 * Damages single lands in the saved account, logs in through ServerRequestApi and checks that the
 * player state, the save and the log agree on what was dropped or repaired. SetUp creates an
 * account and ticks the save, so the tests start from twenty sound lands and no pending change.
 * The last test calls SavedLandFilter directly, to see what it reports for a list with nothing
 * wrong in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "localserver/server/SavedLandFilter.h"
#include "tests/localserver/RulesTestSupport.h"

namespace kx::test {
namespace {

// A damaged save's lands reach the player state without the entries the field cannot show.
class SavedLandFilterTest : public RulesFixture {
protected:
    // The tick writes the new account out, so a dirty save after Login comes from the login
    // itself; the tests' direct edits never call MarkDirty.
    void SetUp() override {
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
        ServerRequestApi::CreateAccount(nullptr);
        save().Tick();
    }
    // The sink captures this fixture and fills its list, so it has to be gone before the fixture
    // is.
    void TearDown() override { engine::Log::SetSink(nullptr); }

    std::vector<int32_t> StateLandIds() {
        std::vector<int32_t> ids;
        for (const UserLandRecord& land : state().LandList) {
            ids.push_back(land.LandID);
        }
        return ids;
    }

    std::vector<std::string> logged;
};

struct DamageCase {
    const char* name;
    int index;        // the saved land that is damaged
    int32_t landId;   // its id afterwards (unchanged: its own id)
    int32_t ownType;  // its state afterwards
    size_t landsAfterLogin;
};

class SavedLandDamageTest : public SavedLandFilterTest, public ::testing::WithParamInterface<DamageCase> {};

// Index 4 is the land with id 5. In RepeatedId it takes id 1, which another land already has, and
// one of the twenty entries goes: 19 remain. The logged id is the damaged one, not the id the land
// had before.
TEST_P(SavedLandDamageTest, LandOutsideTheGridIsDroppedAndLogged) {
    const DamageCase& c = GetParam();
    KXLocalLandData& land = savedUser().LandDataList[static_cast<size_t>(c.index)];
    land.LandID = c.landId;
    land.LandOwnType = c.ownType;

    ServerRequestApi::Login(nullptr);

    EXPECT_EQ(state().GetLandCount(), static_cast<int32_t>(c.landsAfterLogin));
    EXPECT_EQ(savedUser().LandDataList.size(), c.landsAfterLogin) << "the save loses the entry too";
    EXPECT_TRUE(save().IsDirty());
    // An assertion, because the next line reads the first entry.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Saved land " + std::to_string(c.landId)), std::string::npos) << logged[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedLandDamageTest,
                         ::testing::Values(DamageCase{"IdZero", 4, 0, 0, 19},
                                           DamageCase{"IdPastTheGrid", 4, 21, 1, 19},
                                           DamageCase{"RepeatedId", 4, 1, 0, 19},
                                           DamageCase{"UnknownState", 4, 5, 7, 19}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike a bad id or state, an unknown building costs only the building: all 20 lands stay, and
// land 0 gets building 0 in the state and in the save.
TEST_F(SavedLandFilterTest, UnknownBuildingLeavesItsLandEmpty) {
    savedUser().LandDataList[0].BuildingID = 777;
    savedUser().LandDataList[1].BuildingID = BuildingOfGrade(3);

    ServerRequestApi::Login(nullptr);

    ASSERT_EQ(state().GetLandCount(), 20);
    EXPECT_EQ(state().GetLandAt(0)->BuildingID, 0u);
    EXPECT_EQ(state().GetLandAt(1)->BuildingID, BuildingOfGrade(3)) << "a known building stays";
    EXPECT_EQ(savedUser().LandDataList[0].BuildingID, 0u);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("unknown building 777"), std::string::npos) << logged[0];
}

// False means that no entry was changed, which the comparison with the earlier copy confirms.
TEST_F(SavedLandFilterTest, SoundSaveIsLeftAsItIs) {
    savedUser().LandDataList[1].BuildingID = BuildingOfGrade(19);
    const std::vector<KXLocalLandData> before = savedUser().LandDataList;

    EXPECT_FALSE(SavedLandFilter::Apply(savedUser().LandDataList));
    EXPECT_EQ(savedUser().LandDataList, before);
    EXPECT_TRUE(logged.empty());
}

}  // namespace
}  // namespace kx::test
