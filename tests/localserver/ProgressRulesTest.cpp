/*
 * Sends progress requests (daily rewards, stage ends, random stages, achievements, tutorials,
 * clear bonuses) for a freshly created account and checks both the reply and what was stored. A
 * test usually sets fields of the save or the tables directly, calls ServerRequestApi with a Reply
 * to catch the response, then reads the save and sometimes the player state. Daily tests jump the
 * clock with Advance and then call UpdateDailyContents, because the reward index moves in that
 * call and not in the claim.
 */
#include <gtest/gtest.h>

#include "localserver/packets/StagePackets.h"
#include "localserver/server/ProgressRules.h"
#include "tests/localserver/RulesTestSupport.h"

namespace kx {
namespace {

using test::Reply;

class ProgressRulesTest : public test::RulesFixture {
protected:
    ProgressRulesTest() { StartAccount(); }
    // Returns a reference into the save, so a test that assigns through it changes what the server
    // reads on its next request.
    KXLocalOnlyClientData& Daily() { return save().GetAccount().OnlyClientData; }
    // Uses EXPECT, so a refused claim fails the test but still returns the AddMaterial of whatever
    // response was caught. Use it only where the claim has to succeed; a refusal needs its own
    // Reply, as in the second claim of the index test.
    int32_t ClaimDaily(bool doubled) {
        Reply<GetDailyRewardResponse> reply;
        ServerRequestApi::GetDailyReward(doubled, reply.Callback());
        EXPECT_TRUE(reply.response.IsSuccess);
        return reply.response.DailyRewardInfo.AddMaterial;
    }
};

TEST_F(ProgressRulesTest, DailyResetIsTheNextNineOClock) {
    constexpr int64_t day = 86400;
    EXPECT_EQ(ProgressRules::SecondsUntilDailyReset(10 * day + 8 * 3600), 3600);
    // At exactly nine the wait is a whole day and not 0, so a reset time computed at the reset
    // moment lies in the future.
    EXPECT_EQ(ProgressRules::SecondsUntilDailyReset(10 * day + 9 * 3600), day);
    EXPECT_EQ(ProgressRules::SecondsUntilDailyReset(10 * day + 9 * 3600 + 1), day - 1);
}

TEST_F(ProgressRulesTest, DailyIndexAdvancesOnlyAfterAClaimedDayAndWrapsWithTheGrade) {
    ServerRequestApi::UpdateDailyContents(nullptr);
    const int64_t now = TimeHelper::GetLocalNowSeconds();
    EXPECT_EQ(Daily().TodayDailyRewardIdx, 0);
    EXPECT_EQ(Daily().EndDailyRewardTimeSec, now + ProgressRules::SecondsUntilDailyReset(now));
    EXPECT_FALSE(Daily().DailyRewardAccepted);

    ServerRequestApi::UpdateDailyContents(nullptr);  // same day: nothing moves
    // The wait for the reset is at most one day, so 86400 seconds reach the stored reset time
    // whatever hour the clock started at.
    Advance(86400);
    ServerRequestApi::UpdateDailyContents(nullptr);  // unclaimed day: same index
    EXPECT_EQ(Daily().TodayDailyRewardIdx, 0);

    ClaimDaily(false);
    // The day's claim is already taken. The second one must fail with a specific code, and it must
    // come before the clock moves on, since the next update opens a new claim.
    Reply<GetDailyRewardResponse> twice;
    ServerRequestApi::GetDailyReward(false, twice.Callback());
    EXPECT_FALSE(twice.response.IsSuccess);
    EXPECT_EQ(twice.response.ErrorCode, DailyRewardFailType::AlreadyRewardAccepted);
    Advance(86400);
    ServerRequestApi::UpdateDailyContents(nullptr);
    EXPECT_EQ(Daily().TodayDailyRewardIdx, 1);

    // Index 6 is the last of the fixture's seven daily rows. Once claimed, the next day has no row
    // 7 and goes back to 0.
    Daily().TodayDailyRewardIdx = 6;
    ClaimDaily(false);
    Advance(86400);
    ServerRequestApi::UpdateDailyContents(nullptr);
    EXPECT_EQ(Daily().TodayDailyRewardIdx, 0);
    EXPECT_EQ(Daily().DailyRewardAchieveBestBuildingRewardGradeType, 0);  // no best-building step done
}

TEST_F(ProgressRulesTest, DailyMaterialFollowsTheAchievedGradeAndDoubles) {
    Daily().DailyRewardAchieveBestBuildingRewardGradeType = 2;
    struct Case {
        int32_t index;
        bool doubled;
        int32_t material;
    };
    // The second row pays twice the first, 40 against 20, and doubling that gives 80.
    for (const Case& c : {Case{0, false, 20}, Case{1, false, 40}, Case{1, true, 80}}) {
        // Without clearing the flag the second case would be refused as already accepted, since no
        // day passes between the cases.
        Daily().DailyRewardAccepted = false;
        Daily().TodayDailyRewardIdx = c.index;
        // The cases share one account and the payments add up, so each is measured against the
        // balance just before it.
        const int64_t before = savedUser().Material;
        EXPECT_EQ(ClaimDaily(c.doubled), c.material) << c.index;
        EXPECT_EQ(savedUser().Material, before + c.material);
    }
    // With grade -1 the payment is the plain reward of the daily row: drop 300, whose minimum and
    // maximum are both 7.
    Daily().DailyRewardAchieveBestBuildingRewardGradeType = -1;
    Daily().DailyRewardAccepted = false;
    EXPECT_EQ(ClaimDaily(false), 7);
}

TEST_F(ProgressRulesTest, EndNormalStageRaisesOnlyAHigherBestLevel) {
    savedUser().BestNormalClearLevel = 5;
    Reply<EndNormalStageResponse> lower;
    ServerRequestApi::EndNormalStage(3, 12, 40, true, lower.Callback());
    // A best level of 0 in the reply means it was not raised; the real best, 5, stays in the save.
    // The clear itself still counts.
    EXPECT_EQ(lower.response.BestNormalClearLevel, 0);
    EXPECT_EQ(savedUser().BestNormalClearLevel, 5);
    EXPECT_EQ(savedUser().NormalLevelClearCount, 1);

    Reply<EndNormalStageResponse> higher;
    ServerRequestApi::EndNormalStage(6, 12, 40, true, higher.Callback());
    EXPECT_EQ(higher.response.BestNormalClearLevel, 6);
    EXPECT_EQ(state().BestNormalClearLevel, 6);
    // The fixture's normal stages end at level 10, so 99 has no row and must not become the best
    // level although it is higher than 6.
    ServerRequestApi::EndNormalStage(99, 12, 0, true, nullptr);  // no such stage
    EXPECT_EQ(savedUser().BestNormalClearLevel, 6);
}

TEST_F(ProgressRulesTest, LostStageStillPaysAndEndsTheRandomStage) {
    // Set by hand, as if a random stage were under way. Ending stage 2, another level, must still
    // drop it.
    savedUser().DuringNormalRandomLevel = 7;
    Reply<EndNormalStageResponse> reply;
    ServerRequestApi::EndNormalStage(2, 30, 25, false, reply.Callback());
    EXPECT_EQ(reply.response.TotalMaterial, 25);
    EXPECT_EQ(savedUser().AccumMaterial, 25);
    EXPECT_EQ(savedUser().DuringNormalRandomLevel, 0);
    EXPECT_EQ(savedUser().NormalLevelClearCount, 0);
    EXPECT_EQ(savedUser().PaidStageEndCount, 1);
}

TEST_F(ProgressRulesTest, RandomStageStaysTheSameUntilItEnds) {
    Reply<EnterNormalRandomStageResponse> first;
    ServerRequestApi::EnterNormalRandomStage(0, first.Callback());
    ASSERT_TRUE(first.response.IsSuccess);
    EXPECT_TRUE(first.response.Level == 3 || first.response.Level == 7);
    // Two levels are possible, so one repeat could agree by luck. If each entry drew evenly anew,
    // five matches in a row would happen once in 32 runs.
    for (int i = 0; i < 5; ++i) {
        Reply<EnterNormalRandomStageResponse> again;
        ServerRequestApi::EnterNormalRandomStage(0, again.Callback());
        EXPECT_EQ(again.response.Level, first.response.Level);
    }
    Reply<EndNormalRandomStageResponse> ended;
    ServerRequestApi::EndNormalRandomStage(9, true, ended.Callback());
    EXPECT_EQ(ended.response.CurrentMaterial, 9);
    EXPECT_EQ(savedUser().DuringNormalRandomLevel, 0);
    EXPECT_EQ(savedUser().PaidStageEndCount, 1);

    // The previous stage has ended, so this entry needs a new level and finds none to pick. The
    // fixture's destructor puts the global list back for later tests.
    GameConstants::RandomModeLevels.clear();
    Reply<EnterNormalRandomStageResponse> none;
    ServerRequestApi::EnterNormalRandomStage(0, none.Callback());
    EXPECT_FALSE(none.response.IsSuccess);
}

TEST_F(ProgressRulesTest, AchievementPaysEachStepOnceAndEndsAfterTheLast) {
    KXAchievementData* row = tables.achievements.GetByID(700);
    row->AchievementType = AchievementType::AccumGold;
    row->AchievementItemDatas[0]->GoalValue01 = 100;
    row->AchievementItemDatas[0]->RewardID = 300;
    auto last = std::make_unique<KXAchievementItemData>();
    last->UID = 702;
    last->GoalValue01 = 200;
    row->AchievementItemDatas.push_back(std::move(last));
    // 500 is above both goals, 100 and 200, so only the order of the steps can cause a refusal
    // below.
    savedUser().AccumGold = 500;

    Reply<GetAchievementRewardResponse> wrongStep;
    // Step 702 has its goal met but is not the current step; 701 has to be claimed first.
    ServerRequestApi::GetAchievementReward(700, 702, wrongStep.Callback());
    EXPECT_FALSE(wrongStep.response.IsSuccess);

    Reply<GetAchievementRewardResponse> first;
    ServerRequestApi::GetAchievementReward(700, 701, first.Callback());
    ASSERT_TRUE(first.response.IsSuccess);
    EXPECT_EQ(first.response.RewardInfo.AddMaterial, 7);
    EXPECT_EQ(savedUser().FindAchievement(700)->DuringItemUID, 702u);
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"usr_CompleteAchieve"}));

    // Claiming the last step leaves no next one, so the achievement is marked complete and the
    // same claim is refused afterwards.
    ServerRequestApi::GetAchievementReward(700, 702, nullptr);
    EXPECT_TRUE(savedUser().FindAchievement(700)->IsAllComplete);
    Reply<GetAchievementRewardResponse> done;
    ServerRequestApi::GetAchievementReward(700, 702, done.Callback());
    EXPECT_FALSE(done.response.IsSuccess);
    EXPECT_EQ(savedUser().AccumGold, 500);  // achievement gold is not counted
}

TEST_F(ProgressRulesTest, TutorialsAreKnownFromTheTableAndClearedOnce) {
    Reply<StartTutorialResponse> known;
    ServerRequestApi::StartTutorial(101, known.Callback());
    EXPECT_TRUE(known.response.IsSuccess);
    Reply<StartTutorialResponse> unknown;
    ServerRequestApi::StartTutorial(555, unknown.Callback());
    EXPECT_FALSE(unknown.response.IsSuccess);

    ServerRequestApi::ClearTutorial(101, nullptr);
    // The repeated clear must not add a second 101 to the list.
    ServerRequestApi::ClearTutorial(101, nullptr);
    EXPECT_EQ(save().GetAccount().TutorialData.CompleteTutorialIDList, std::vector<uint32_t>{101});
    ASSERT_NE(tutorialState().FindEntry(101), nullptr);
    EXPECT_EQ(tutorialState().FindEntry(101)->GetState(), TutorialState::Complete);
}

TEST_F(ProgressRulesTest, ClearBonusAddsTheExtraMaterial) {
    tables.contents.IngameClearRewardMaterial_BonusMulFactor = 1.5f;
    Reply<GetClearBonusRewardResponse> reply;
    // The reply holds only the extra part: 20 x 1.5 = 30, less the 20 of the stage itself, gives
    // 10.
    ServerRequestApi::GetClearBonusReward(20, reply.Callback());
    EXPECT_EQ(reply.response.ClearMaterial, 10);
    EXPECT_EQ(savedUser().Material, 10);
    EXPECT_EQ(state().Material, 10);
}

TEST_F(ProgressRulesTest, NegativeStageRewardsAreRefusedAndChangeNothing) {
    savedUser().Material = 5;
    // A running random stage makes a half-applied refusal visible: if the end were processed
    // before the amount was checked, this would drop to 0.
    savedUser().DuringNormalRandomLevel = 7;
    Reply<EndNormalStageResponse> normal;
    ServerRequestApi::EndNormalStage(2, 30, -50, true, normal.Callback());
    EXPECT_FALSE(normal.response.IsSuccess);
    Reply<EndNormalRandomStageResponse> random;
    ServerRequestApi::EndNormalRandomStage(-1, true, random.Callback());
    EXPECT_FALSE(random.response.IsSuccess);

    EXPECT_EQ(savedUser().Material, 5);
    EXPECT_EQ(savedUser().AccumMaterial, 0);
    EXPECT_EQ(savedUser().NormalLevelClearCount, 0);
    EXPECT_EQ(savedUser().DuringNormalRandomLevel, 7);
    EXPECT_EQ(savedUser().PaidStageEndCount, 0);
}

TEST_F(ProgressRulesTest, ClearBonusOfHugeMaterialIsClampedNotWrapped) {
    struct Case {
        float factor;
        int32_t material;
        int32_t bonus;
    };
    // The first bonus shows float rounding: INT32_MAX becomes 2147483648, times 1.5 is 3221225472,
    // less 2147483647 leaves 1073741825. With factor 3, 6000000000 less 2000000000 is 4000000000,
    // which exceeds the range and is clamped to INT32_MAX.
    for (const Case& c :
         {Case{1.5f, INT32_MAX, 1073741825}, Case{2.0f, 2000000000, 2000000000},
          Case{3.0f, 2000000000, INT32_MAX}, Case{1e30f, 1000, INT32_MAX}, Case{1.5f, 1 << 30, 1 << 29}}) {
        tables.contents.IngameClearRewardMaterial_BonusMulFactor = c.factor;
        // The balance has to be 64 bits wide: after the third case it stands at 5221225472, far
        // above INT32_MAX.
        const int64_t before = savedUser().Material;
        Reply<GetClearBonusRewardResponse> reply;
        ServerRequestApi::GetClearBonusReward(c.material, reply.Callback());
        EXPECT_EQ(reply.response.ClearMaterial, c.bonus) << c.material << " x " << c.factor;
        EXPECT_EQ(savedUser().Material, before + c.bonus);
    }
}

}  // namespace
}  // namespace kx
