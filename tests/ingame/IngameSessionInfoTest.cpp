/*
 * Exercises the session's bookkeeping for a stage: rounds and their missions, reward and spawn
 * chance rules, and the choice of skills to offer. Rounds are added first, then missions are
 * looked up by index and counted through that index. Reset empties the rounds so that the same
 * session can take the next stage. The skill tests share a fixture with four skills, a random
 * source that answers the lowest value and a use check that passes every real slot, which makes
 * the offered list fully predictable.
 */
#include "ingame/session/IngameSessionInfo.h"

#include <gtest/gtest.h>

#include "board/IRandomSource.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/session/ISkillUseCheck.h"
#include "tables/records/SkillRecords.h"
#include "tables/records/StageRecords.h"

namespace kx {
namespace {

using Rows = std::vector<std::unique_ptr<KXRoundMissionData>>;

// Builds one mission row for AddRound. The caller owns it and moves it into a Rows list; AddCount
// is not set here, so a test that needs it sets it on the row afterwards.
std::unique_ptr<KXRoundMissionData> MissionRow(
    std::int32_t count, BlockType type, GimmickType gimmick = GimmickType::None,
    VezidErereBlockType level = VezidErereBlockType::VezidErereBlock0) {
    auto row = std::make_unique<KXRoundMissionData>();
    row->Count = count;
    row->BlockType = type;
    row->BlockTypeExt = gimmick;
    row->MatchBlockType = level;
    return row;
}

TEST(IngameSessionInfoTest, SingleRoundIsFirstAndLast) {
    IngameSessionInfo session;
    // Null in place of the mission list is allowed and gives a round without missions.
    session.AddRound(0, 8, nullptr, nullptr, nullptr);
    EXPECT_TRUE(session.IsFirstRound());
    EXPECT_TRUE(session.IsLastRound());
    EXPECT_FALSE(session.IsMiddleRound());
    EXPECT_FALSE(session.IsMultiRound());
    // With a single round there is nowhere to advance to, so the round number stays at 1.
    session.AdvanceRound();
    EXPECT_EQ(session.RoundNumber, 1);
    EXPECT_FALSE(session.GetCurrentRoundMissions()->HasMissions());
    // A round without missions does not count as complete, although nothing in it is left to do.
    EXPECT_FALSE(session.IsCurrentRoundComplete());
    EXPECT_EQ(session.GetRoundMissions(-1), nullptr);
}

TEST(IngameSessionInfoTest, MissionCountsStopAtTheTarget) {
    Rows rows;
    rows.push_back(MissionRow(3, BlockType::Red));
    // The target is the sum of both columns: 3 + 2 = 5.
    rows.back()->AddCount = 2;
    IngameSessionInfo session;
    session.AddRound(0, 8, nullptr, nullptr, &rows);
    ASSERT_EQ(session.GetCurrentRoundMissions()->Missions[0].TargetCount, 5);

    // The row was built with gimmick None, yet the lookup asks for Normal: the entry's setup turns
    // None into Normal, so the two meet.
    const std::int32_t index =
        session.FindMissionIndex(BlockType::Red, GimmickType::Normal, PropType::None, 0);
    ASSERT_EQ(index, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(session.TryIncMissionCount(index));
    }
    // The sixth increment is refused and the count stays at 5, so the return value tells whether a
    // hit was really counted.
    EXPECT_FALSE(session.TryIncMissionCount(index));
    EXPECT_EQ(session.GetCurrentRoundMissions()->Missions[0].CurrentCount, 5);
    EXPECT_TRUE(session.IsMissionComplete(index));
    EXPECT_TRUE(session.IsCurrentRoundComplete());
    // Only index 0 exists; an index past the end is refused like a finished mission.
    EXPECT_FALSE(session.TryIncMissionCount(3));
}

// A session reset for the next stage holds only that stage's rounds and missions, counted from nothing,
// though its rounds take the mission lists an earlier stage left.
TEST(IngameSessionInfoTest, TheNextStagesRoundsHoldOnlyTheirOwnMissions) {
    Rows first;
    first.push_back(MissionRow(3, BlockType::Red));
    first.push_back(MissionRow(4, BlockType::Sky));
    Rows second;
    second.push_back(MissionRow(2, BlockType::Green));
    IngameSessionInfo session;
    session.AddRound(0, 8, nullptr, nullptr, &first);
    session.AddRound(8, 8, nullptr, nullptr, &second);
    // Leaves a count of 1 in the first mission, so that a count carried over into the next stage
    // would show up below.
    ASSERT_TRUE(session.TryIncMissionCount(0));

    Rows next;
    next.push_back(MissionRow(6, BlockType::Yellow));
    session.Reset();
    session.AddRound(0, 8, nullptr, nullptr, &next);
    session.AddRound(8, 8, nullptr, nullptr, nullptr);
    ASSERT_EQ(session.Rounds.size(), 2u);
    const RoundMissionSet* round = session.GetCurrentRoundMissions();
    // The earlier first round held two missions. A list that is reused without being emptied would
    // still hold them, and the lookup for Red would then find one instead of answering -1.
    ASSERT_EQ(round->Missions.size(), 1u);
    EXPECT_EQ(round->Missions[0].TargetCount, 6);
    EXPECT_EQ(round->Missions[0].CurrentCount, 0);
    EXPECT_EQ(session.FindMissionIndex(BlockType::Red, GimmickType::Normal, PropType::None, 0), -1);
    // The second round had a Green mission before; added again with a null list, it must come out
    // empty.
    EXPECT_FALSE(session.Rounds[1].HasMissions());
}

// Gimmick None becomes Normal and keeps the colour. A real gimmick such as G_Brick replaces the
// block type by Gimmick, so the Red given with it no longer plays a part.
TEST(MissionEntryTest, SetupNormalisesGimmickMissions) {
    MissionEntry plain;
    plain.Setup(1, VezidErereBlockType::VezidErereBlock0, BlockType::Red, GimmickType::None, PropType::None);
    EXPECT_EQ(plain.GimmickType, GimmickType::Normal);
    EXPECT_EQ(plain.BlockType, BlockType::Red);
    MissionEntry brick;
    brick.Setup(1, VezidErereBlockType::VezidErereBlock0, BlockType::Red, GimmickType::G_Brick,
                PropType::None);
    EXPECT_EQ(brick.BlockType, BlockType::Gimmick);
}

TEST(MissionEntryTest, Matching) {
    // The three mission fields go into Setup and the next three into Matches, so a row reads as a
    // mission followed by the block that is hit.
    struct Case {
        const char* name;
        BlockType missionBlock;
        GimmickType missionGimmick;
        PropType missionProp;
        BlockType block;
        GimmickType gimmick;
        PropType prop;
        bool matches;
    };
    // A mission with a prop compares the prop and not the block, and one with a gimmick compares
    // the gimmick and not the colour. In the last row the mission and the block agree after None
    // has become Normal, yet they don't match, because Gimmick without a special gimmick is not a
    // colour.
    const Case cases[] = {
        {"colour exact", BlockType::Red, GimmickType::None, PropType::None, BlockType::Red,
         GimmickType::Normal, PropType::None, true},
        {"other colour", BlockType::Red, GimmickType::None, PropType::None, BlockType::Green,
         GimmickType::Normal, PropType::None, false},
        {"layer ignores block", BlockType::Red, GimmickType::None, PropType::Ice, BlockType::Green,
         GimmickType::Normal, PropType::Ice, true},
        {"gimmick ignores colour", BlockType::Gimmick, GimmickType::G_RoundWall, PropType::None,
         BlockType::Green, GimmickType::G_RoundWall, PropType::None, true},
        {"gimmick kind differs", BlockType::Gimmick, GimmickType::G_RoundWall, PropType::None,
         BlockType::Gimmick, GimmickType::G_Brick, PropType::None, false},
        {"non-colour mission kind", BlockType::Gimmick, GimmickType::None, PropType::None, BlockType::Gimmick,
         GimmickType::Normal, PropType::None, false},
    };
    for (const Case& c : cases) {
        MissionEntry entry;
        entry.Setup(1, VezidErereBlockType::VezidErereBlock0, c.missionBlock, c.missionGimmick,
                    c.missionProp);
        EXPECT_EQ(entry.Matches(c.block, c.gimmick, c.prop), c.matches) << c.name;
    }
}

// The mission's level is a minimum: level 5 accepts 7 and 5 but not 4 or 0. MaxCount is no level
// that can be reached, so it matches nothing, itself included.
TEST(MissionEntryTest, MergeLevels) {
    MissionEntry five;
    five.Setup(1, VezidErereBlockType::VezidErereBlock5, BlockType::None, GimmickType::None, PropType::None);
    EXPECT_TRUE(five.MatchesMergeLevel(VezidErereBlockType::VezidErereBlock7));
    EXPECT_TRUE(five.MatchesMergeLevel(VezidErereBlockType::VezidErereBlock5));
    EXPECT_FALSE(five.MatchesMergeLevel(VezidErereBlockType::VezidErereBlock4));
    EXPECT_FALSE(five.MatchesMergeLevel(VezidErereBlockType::VezidErereBlock0));
    MissionEntry max;
    max.Setup(1, VezidErereBlockType::MaxCount, BlockType::None, GimmickType::None, PropType::None);
    EXPECT_FALSE(max.MatchesMergeLevel(VezidErereBlockType::MaxCount));
    EXPECT_FALSE(max.MatchesMergeLevel(VezidErereBlockType::VezidErereBlock20));
}

TEST(IngameSessionInfoTest, FinishTimeGatesRewardAndSpawnChance) {
    IngameSessionInfo session;
    session.SetStageTuning(9, 0.5f, 0.25f);
    session.ChainStep = 2;
    // Before finish time the chance is 0, whatever tuning and chain step are set.
    EXPECT_EQ(session.GetSpawnMatchChance(SpawnMatchRule::ExistMatchingBlockInNewBlock), 0.0f);
    EXPECT_FALSE(session.TryAddRewardMaterial(10));
    session.SetFinishTime(true);
    // The expected 1.0 equals 0.5 + 2 * 0.25 at chain step 2, while rule None stays at 0.5 with
    // the same chain step.
    EXPECT_FLOAT_EQ(session.GetSpawnMatchChance(SpawnMatchRule::ExistMatchingBlockInNewBlock), 1.0f);
    EXPECT_FLOAT_EQ(session.GetSpawnMatchChance(SpawnMatchRule::None), 0.5f);
    EXPECT_TRUE(session.TryAddRewardMaterial(10));
    EXPECT_EQ(session.RewardMaterial, 10);
    // The counter is already 0 and must not go below it.
    session.DecFlyingDirectCount();
    EXPECT_EQ(session.FlyingDirectCount, 0);
    // Reset ends finish time but keeps the stage's UID, so the tuning call need not be repeated
    // for that.
    session.Reset();
    EXPECT_FALSE(session.IsFinishTime());
    EXPECT_EQ(session.StageUID, 9u);
}

TEST(IngameSessionInfoTest, BoxPriceAndRewards) {
    IngameSessionInfo session;
    session.Settings.UseSkillBuyPriceList = {100, 200};
    session.Settings.ClearBuildingRewardList = {0, 10, 25};
    session.Settings.FailedRewardMaterial = 3;
    session.Settings.ClearRewardMaterialHardModeFactor = 1.25f;
    // The price list has entries 0 and 1 only; a use count of 2 lies past its end and gives price
    // 0.
    session.BoxSkillUseCount = 2;
    EXPECT_EQ(session.GetNextBoxPrice(), 0);
    EXPECT_EQ(session.GetResultRewardMaterial(false), 3);
    EXPECT_EQ(session.GetResultRewardMaterial(true), 10);  // grade 0 without a player state
    session.Difficulty = StageDifficulty::Hard;
    // 10 * 1.25 = 12.5; rounding halves upwards would give 13 instead.
    EXPECT_EQ(session.GetResultRewardMaterial(true), 12);  // 12.5 rounds to even
    EXPECT_EQ(session.GetClearBuildingBonus(), 0);
}

// Range answers min and counts the call, so a test can tell which entry is picked and how often
// the code drew. Next and NextFloat are not counted.
class FixedRandom final : public IRandomSource {
public:
    std::int32_t Next() override { return 0; }
    std::int32_t Range(std::int32_t min, std::int32_t) override {
        ++draws;
        return min;
    }
    float NextFloat(float) override { return 0.0f; }
    int draws = 0;
};

// Refuses only a null slot, which leaves the hide counters and the show count as what decides an
// offer.
class AllUsable final : public ISkillUseCheck {
public:
    bool CanUse(const IngameSkillSlot* slot, std::uint32_t, std::uint32_t) override {
        return slot != nullptr;
    }
};

class OfferedSkillsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::uint32_t uid : {1u, 2u, 3u, 4u}) {
            auto row = std::make_unique<KXSkillData>();
            row->UID = uid;
            skills_.Datas.Insert(uid, std::move(row));
        }
        // The singleton gets a plain pointer to a member of the fixture. TearDown sets it back to
        // null, as the table is destroyed with the fixture and the pointer would otherwise dangle
        // into later tests.
        SingletonHelper<KXSkillCategory>::SetInstance(&skills_);
        session_.Settings.SkillSelectShowCount = 3;
        session_.Settings.NotShowPrevUseSkillCount = 2;
        session_.Setup(1, StageDifficulty::Normal, StageKind::Normal, {1, 2, 3, 4});
    }
    void TearDown() override { SingletonHelper<KXSkillCategory>::SetInstance(nullptr); }

    KXSkillCategory skills_;
    IngameSessionInfo session_;
    FixedRandom random_;
    AllUsable usable_;
};

TEST_F(OfferedSkillsTest, OneSurplusSkillIsDrawnAway) {
    // Four skills compete for three places, so one draw picks a skill to drop. The draw answers
    // the lowest value, so skill 1 goes and the others keep their order.
    const auto& offered = session_.RefreshOfferedSkills(random_, usable_);
    EXPECT_EQ(offered, (std::vector<std::uint32_t>{2, 3, 4}));
    EXPECT_EQ(random_.draws, 1);
}

// Hiding three of four skills leaves one for three places. The counters are then all cleared
// rather than counted down, and the offer is filled from all skills again.
TEST_F(OfferedSkillsTest, TooFewShownSkillsClearTheHideCounters) {
    session_.HideSkillAfterUse(1);
    session_.HideSkillAfterUse(2);
    session_.HideSkillAfterUse(3);
    EXPECT_EQ(session_.SkillHideCounters, (std::vector<std::int32_t>{2, 2, 2, 0}));
    session_.RefreshOfferedSkills(random_, usable_);
    EXPECT_EQ(session_.OfferedSkills.size(), 3u);
    EXPECT_EQ(session_.SkillHideCounters, (std::vector<std::int32_t>{0, 0, 0, 0}));
}

TEST_F(OfferedSkillsTest, HiddenSkillsCountDownEachOffer) {
    // With two places, the three skills still shown are enough, so the counters stay in force.
    // Skill 4 is left out, the draw drops skill 1, and the counter of skill 4 goes from 2 to 1.
    session_.Settings.SkillSelectShowCount = 2;
    session_.HideSkillAfterUse(4);
    EXPECT_EQ(session_.RefreshOfferedSkills(random_, usable_), (std::vector<std::uint32_t>{2, 3}));
    EXPECT_EQ(session_.SkillHideCounters[3], 1);
}

}  // namespace
}  // namespace kx
