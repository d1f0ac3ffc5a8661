/*
 * Checks the rules that turn saved user data and table rows into prices, counts, levels, cooldowns
 * and achievement states. The fixture lays a known set of buildings, gold achievement steps and
 * lands over what ServerFixture provides; a test then writes a few saved fields and compares what
 * the rules return. Time rules are tested by storing stamps relative to the current second. The
 * building category and one game constant are global, so the code that sets them also puts them
 * back.
 */
#include <gtest/gtest.h>

#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/state/UserProgressQuery.h"
#include "tables/records/ItemRecords.h"
#include "tests/localserver/ServerTestSupport.h"

namespace kx {
namespace {

using Rules = LocalUserDataRules;

// Buildings 5000 + grade; achievement 700 counts gold in steps of 1000, 2000, 3000 (701 to 703).
class UserDataRulesTest : public test::ServerFixture {
protected:
    // The base fixture is built first and must already hold achievement 700 with its first step,
    // because both are dereferenced here without a check.
    UserDataRulesTest() {
        for (int32_t grade = 0; grade < 20; ++grade) {
            auto building = std::make_unique<KXItemData_Building>();
            const uint32_t uid = 5000 + static_cast<uint32_t>(grade);
            // The UID serves as both the row's field and its key. The tests expect a level one
            // above the grade, so 5004 has grade 4 and counts as level 5.
            building->UID = uid;
            building->BuildingGradeType = static_cast<BuildingGradeType>(grade);
            items.Datas.Insert(uid, std::move(building));
        }
        // The singleton gets the address of a member, so the destructor has to reset it before
        // that member goes away.
        SingletonHelper<KXItemCategory>::SetInstance(&items);

        KXAchievementData& gold = *tables.achievements.GetByID(700);
        gold.AchievementType = AchievementType::AccumGold;
        gold.AchievementItemDatas[0]->GoalValue01 = 1000;
        for (uint32_t step : {702u, 703u}) {
            auto item = std::make_unique<KXAchievementItemData>();
            item->UID = step;
            // Step 702 gives (702 - 700) * 1000 = 2000 and step 703 gives 3000, following the 1000
            // set on the first step.
            item->GoalValue01 = (step - 700) * 1000;
            gold.AchievementItemDatas.push_back(std::move(item));
        }
        savedUser().LandDataList.assign(20, KXLocalLandData{});
        for (int32_t i = 0; i < 20; ++i) {
            // IDs start at 1 while Land() takes a zero-based index, so Land(6) is the land with ID
            // 7.
            savedUser().LandDataList[static_cast<size_t>(i)].LandID = i + 1;
        }
    }
    ~UserDataRulesTest() override { SingletonHelper<KXItemCategory>::SetInstance(nullptr); }

    static KXLocalLandData& Land(int32_t index) {
        return savedUser().LandDataList[static_cast<size_t>(index)];
    }
    static int64_t Now() { return TimeHelper::GetLocalNowSeconds(); }

    KXItemCategory items;
};

// The current count comes from the row of the saved level, the previous count from the row before,
// and the next count and the price from the row after, each held within rows 1 to 5. At level 4
// that is row 4 (5 buildings), row 3 (4) and row 5 (6, price 600). At level 0 all of them fall on
// row 1.
TEST_F(UserDataRulesTest, FreeBuildingUpgradeReadsTheRowOfEachLevelClampedToTheList) {
    struct Case {
        int32_t level, maxCount, prevMax, nextMax, price;
        bool maxed;
    };
    // Rows 1 to 5 allow 2 to 6 buildings and cost 200 to 600.
    for (const Case& c :
         {Case{0, 2, 2, 2, 200, false}, Case{1, 2, 2, 3, 300, false}, Case{4, 5, 4, 6, 600, false},
          Case{5, 6, 5, 6, 600, true}, Case{9, 6, 6, 6, 600, true}}) {
        savedUser().FreeBuildingMakeMaxCountUpgradeLevel = c.level;
        EXPECT_EQ(Rules::GetFreeBuildingMaxCount(), c.maxCount) << c.level;
        EXPECT_EQ(Rules::GetPrevFreeBuildingMaxCount(), c.prevMax) << c.level;
        EXPECT_EQ(Rules::GetNextFreeBuildingMaxCount(), c.nextMax) << c.level;
        EXPECT_EQ(Rules::GetFreeBuildingUpgradePrice(), c.price) << c.level;
        EXPECT_EQ(Rules::IsFreeBuildingUpgradeMaxed(), c.maxed) << c.level;
    }
    // The saved level is still 9 from the loop, so the result depends on the argument: row 1
    // allows 2, plus the bonus of 2.
    savedUser().FreeMakeBuildingMaxBonusCount = 2;
    EXPECT_EQ(Rules::GetFreeBuildingMaxCountAt(1), 4);

    // With no rows the count is 0 even though the bonus is still 2, and the upgrade reports itself
    // as maxed.
    tables.contents.FreeBuildingUpgradeDataList.clear();
    EXPECT_EQ(Rules::GetFreeBuildingMaxCount(), 0);
    EXPECT_EQ(Rules::GetFreeBuildingUpgradePrice(), 0);
    EXPECT_TRUE(Rules::IsFreeBuildingUpgradeMaxed());
}

// The interval is 60 seconds and its end is inclusive: 59 seconds are too few, exactly 60 are
// enough.
TEST_F(UserDataRulesTest, FreeBuildingIsReadyOnceAnIntervalHasPassed) {
    savedUser().FreeBuildingMakeMaxCountUpgradeLevel = 1;
    savedUser().MakeFreeDefaultBuildingModifyTimeSec = Now() - 59;
    EXPECT_FALSE(Rules::HasFreeBuildingReady());
    savedUser().MakeFreeDefaultBuildingModifyTimeSec = Now() - 60;
    EXPECT_TRUE(Rules::HasFreeBuildingReady());
}

TEST_F(UserDataRulesTest, BuildingShopPriceRisesWithEveryBuildingBought) {
    KXShopItemData& item = *tables.shops.GetByID(900)->ShopItemDatas[0];
    item.BuyPriceAmount = 100;
    item.BuyPricesRiseAmount = 20;
    // Each record holds the item UID, the times bought and the free count. Item 901 was bought 3
    // times, so it costs 100 + 3 * 20 = 160. Record 999 matches no shop item, so its saved free
    // count of 1 is not returned either.
    savedUser().BuildingShopDataList = {{901, 3, 2}, {999, 1, 1}};

    EXPECT_EQ(Rules::GetBuildingShopPrice(901), 160);
    EXPECT_EQ(Rules::GetBuildingShopFreeCount(901), 2);
    EXPECT_EQ(Rules::GetBuildingShopPrice(902), 0) << "no saved record";
    EXPECT_EQ(Rules::GetBuildingShopPrice(999), 0) << "no shop item";
    EXPECT_EQ(Rules::GetBuildingShopFreeCount(999), 0);
}

// Lands lie in rows of five, so the column is the index modulo 5: index 6 is column 1 and index 14
// is column 4. The used count reaches up to the highest column in use, gaps included, which is why
// columns 0, 1 and 4 give 5.
TEST_F(UserDataRulesTest, LandCountsAndColumns) {
    EXPECT_EQ(Rules::GetUsedColumnCount(), 0);
    EXPECT_FALSE(Rules::HasAnyBuilding());
    Land(0).LandOwnType = 1;
    // Type 2 makes the column count as used, but the land is not counted as owned.
    Land(6).LandOwnType = 2;  // column 1
    Land(6).BuildingID = 5009;
    EXPECT_EQ(Rules::GetUsedColumnCount(), 2);
    EXPECT_EQ(Rules::CountOwnedLands(), 1);
    EXPECT_EQ(Rules::CountBuildings(), 1);
    EXPECT_EQ(Rules::GetHighestOwnedBuildingLevel(), 0) << "the building stands on a land that is only open";

    // Building 5004 now stands on an owned land and gives level 5; the higher 5009 is still
    // ignored because of its land's type.
    Land(0).BuildingID = 5004;
    Land(14).LandOwnType = 1;  // column 4
    EXPECT_EQ(Rules::GetUsedColumnCount(), 5);
    EXPECT_EQ(Rules::GetHighestOwnedBuildingLevel(), 5);
}

// The two queries differ on an owned but empty land: one has a floor of 1, the other reports 0.
// Building 5006 has grade 6 and so gives level 7.
TEST_F(UserDataRulesTest, BestBuildingLevelIsOneWithoutBuildingsWhileTheHighestOwnedIsZero) {
    state().AddLand({1, LandOwnType::Own, 0, 0});
    EXPECT_EQ(UserProgressQuery::GetBestBuildingLevel(), 1);
    EXPECT_EQ(Rules::GetHighestOwnedBuildingLevel(), 0);
    state().GetLandAt(0)->BuildingID = 5006;
    EXPECT_EQ(UserProgressQuery::GetBestBuildingLevel(), 7);
}

TEST_F(UserDataRulesTest, AchievementStateFollowsTheSavedStepAndTheProgress) {
    EXPECT_EQ(Rules::GetAchievementState(700), AchievementState::AllComplete) << "no saved record";
    // Each record holds the achievement, the step in progress and the all-complete flag. Step 702
    // has the goal 2000, so 1999 is still short and 2000 reaches it.
    savedUser().AchievementDataList = {{700, 702, false}, {710, 711, true}};
    savedUser().AccumGold = 1999;
    EXPECT_EQ(Rules::GetAchievementProgress(700), 1999);
    EXPECT_EQ(Rules::GetAchievementState(700), AchievementState::During);
    EXPECT_EQ(Rules::GetAchievementState(710), AchievementState::AllComplete);
    // Achievement 710 is complete, yet that does not count as a goal waiting to be collected.
    EXPECT_FALSE(Rules::HasAchievementGoal());

    savedUser().AccumGold = 2000;
    EXPECT_EQ(Rules::GetAchievementState(700), AchievementState::Goal);
    EXPECT_TRUE(Rules::HasAchievementGoal());
}

// The record names the step in progress, so the last completed one is the step before it. During
// 703, step 702 is done: its goal is level 5, which is grade 4. Only the all-complete flag makes
// step 703 itself count, giving level 7 and grade 6.
TEST_F(UserDataRulesTest, AchievedBestBuildingGradeIsThatOfTheLastCompletedStep) {
    KXAchievementData& row = *tables.achievements.GetByID(700);
    row.AchievementType = AchievementType::BuildingHighLevel;
    for (size_t i = 0; i < 3; ++i) {
        row.AchievementItemDatas[i]->GoalValue01 = static_cast<int64_t>(i) * 2 + 3;  // levels 3, 5, 7
    }
    // This constant outlives the test, so it is set back to 0 at the end. The EXPECT checks do not
    // leave the function on failure, so that line is still reached.
    GameConstants::BestBuildingAchievementUID = 700;
    struct Case {
        uint32_t during;
        bool allComplete;
        int32_t grade;
    };
    for (const Case& c :
         {Case{701, false, 0}, Case{702, false, 2}, Case{703, false, 4}, Case{703, true, 6}}) {
        savedUser().AchievementDataList = {{700, c.during, c.allComplete}};
        EXPECT_EQ(static_cast<int32_t>(UserProgressQuery::GetAchievedBestBuildingGrade()), c.grade)
            << c.during;
    }
    savedUser().AchievementDataList.clear();
    EXPECT_EQ(static_cast<int32_t>(UserProgressQuery::GetAchievedBestBuildingGrade()), 0);
    GameConstants::BestBuildingAchievementUID = 0;
}

TEST_F(UserDataRulesTest, StageProgressStopsAtTheHighestNormalStage) {
    state().BestNormalClearLevel = 12;
    EXPECT_EQ(UserProgressQuery::GetNextStageLevel(), 13);
    EXPECT_FALSE(UserProgressQuery::IsAllStagesCleared());
    // Stage 50 is the last one, so the next level stays at 50 instead of moving to 51.
    state().BestNormalClearLevel = 50;
    EXPECT_EQ(UserProgressQuery::GetNextStageLevel(), 50);
    EXPECT_TRUE(UserProgressQuery::IsAllStagesCleared());
    // Clearing all stages does not unlock buying land; the saved flag decides.
    EXPECT_FALSE(UserProgressQuery::CanBuyLand());
    savedUser().IsCanBuyLand = 1;
    EXPECT_TRUE(UserProgressQuery::CanBuyLand());
}

TEST_F(UserDataRulesTest, CooldownsCountDownToNowAndMarkTheSaveDirty) {
    tables.contents.GoldBoostNextOpenTimeSec = 600;
    tables.contents.AdsBuildingShopNextOpenTimeSec = 900;
    tables.contents.BuildingBoostStartClearLevel = 5;
    savedUser().AdsBuildingShopRewardBuildingID = 5003;

    Rules::StartGoldBoostCooldown();
    Rules::ResetAdsBuildingShop();
    EXPECT_TRUE(save().IsDirty());
    EXPECT_EQ(Rules::GetGoldBoostRemainSec(), 600);
    EXPECT_FALSE(Rules::IsGoldBoostReady());
    EXPECT_EQ(Rules::GetAdsBuildingShopRemainSec(), 900);
    // Resetting the ads shop also drops the reward building that was on offer.
    EXPECT_EQ(Rules::GetAdsBuildingShopRewardBuildingId(), 0u);

    // A cooldown is over as soon as the stored time equals the current second; one second ahead
    // still blocks, as the last check shows.
    savedUser().NextOpenGoldBoostTimeSec = Now();
    savedUser().NextOpenAdsBuildingShopTimeSec = Now() - 1;
    EXPECT_TRUE(Rules::IsGoldBoostReady());
    EXPECT_TRUE(Rules::IsAdsBuildingShopReady());

    savedUser().NextOpenBuildingBoostTimeSec = Now();
    savedUser().BestNormalClearLevel = 4;
    EXPECT_FALSE(Rules::IsBuildingBoostReady()) << "below the start level";
    savedUser().BestNormalClearLevel = 5;
    EXPECT_TRUE(Rules::IsBuildingBoostReady());
    savedUser().NextOpenBuildingBoostTimeSec = Now() + 1;
    EXPECT_FALSE(Rules::IsBuildingBoostReady());
}

// Starts from a state where the reward is available, then breaks one condition at a time and
// restores it before the next. The level limit is inclusive, while the end time must lie strictly
// after now.
TEST_F(UserDataRulesTest, DailyRewardNeedsAnOpenDayAndTheStartLevel) {
    tables.contents.DailyRewardStartStageLevel = 3;
    KXLocalOnlyClientData& daily = save().GetAccount().OnlyClientData;
    daily.EndDailyRewardTimeSec = Now() + 10;
    state().BestNormalClearLevel = 3;
    EXPECT_TRUE(Rules::CanGetDailyReward());

    state().BestNormalClearLevel = 2;
    EXPECT_FALSE(Rules::CanGetDailyReward()) << "below the start level";
    state().BestNormalClearLevel = 3;
    daily.DailyRewardAccepted = true;
    EXPECT_FALSE(Rules::CanGetDailyReward()) << "already accepted";
    daily.DailyRewardAccepted = false;
    daily.EndDailyRewardTimeSec = Now();
    EXPECT_FALSE(Rules::CanGetDailyReward()) << "the day is over";
}

TEST_F(UserDataRulesTest, SavedFlagsAndErrorText) {
    EXPECT_FALSE(Rules::IsOncePurchaseDone());
    EXPECT_FALSE(Rules::IsAppEvaluated());
    savedUser().OnlyonePurchase01 = 1;
    savedUser().AppEvaluation = 1;
    EXPECT_TRUE(Rules::IsOncePurchaseDone());
    EXPECT_TRUE(Rules::IsAppEvaluated());
    EXPECT_EQ(Rules::FormatErrorText("no receipt"), "Error Text : no receipt");
    // The prefix stays even when there is no text to add.
    EXPECT_EQ(Rules::FormatErrorText(""), "Error Text : ");
}

}  // namespace
}  // namespace kx
