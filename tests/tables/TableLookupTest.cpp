/*
 * Pins what the table lookups answer at their edges: empty lists, indexes out of range, unknown
 * ids and kinds without a class. Each test fills a category or record in code and calls the lookup
 * directly, so no file or loader takes part. The fallbacks differ from lookup to lookup (null,
 * zero, the first row or the last row), and callers depend on which one they get.
 */
#include <gtest/gtest.h>

#include "tables/records/AchievementRecords.h"
#include "tables/records/EventRecords.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/RewardDropRecords.h"

namespace kx {
namespace {

TEST(TableLookupTest, FieldByLevelNeedsTheLevelAtItsIndex) {
    KXFieldCategory fields;
    auto list = std::make_unique<KXFieldListData>();
    for (int level : {1, 2, 4, 5}) {
        auto row = std::make_unique<KXFieldData>();
        row->Level = level;
        list->FieldList.push_back(std::move(row));
    }
    fields.Datas.push_back(std::move(list));
    struct Case {
        int level;
        bool found;
    };
    // Level n is looked for at index n - 1 and must also match there. With levels 1, 2, 4, 5,
    // level 3 meets 4 at index 2, level 4 meets 5 at index 3, and level 5 points past the end, so
    // all three give null although rows 4 and 5 exist.
    for (const Case& c :
         {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}, Case{4, false}, Case{5, false}}) {
        EXPECT_EQ(fields.GetFieldByLevel(FieldListKind::Normal, c.level) != nullptr, c.found) << c.level;
    }
    // The category holds a single list, so kind 1 has none to search and the answer is null.
    EXPECT_EQ(fields.GetFieldByLevel(static_cast<FieldListKind>(1), 1), nullptr);
}

TEST(TableLookupTest, StarChestByAccumulatedStars) {
    auto chests = [](std::initializer_list<int> thresholds) {
        KXChestCategory category;
        for (int t : thresholds) {
            auto row = std::make_unique<KXChestData>();
            row->OpenAccumUseStarCount = t;
            category.StarChestList.push_back(std::move(row));
        }
        return category;
    };
    KXChestCategory three = chests({0, 10, 30});
    struct Case {
        int stars;
        int expected;
    };
    // The answer is the highest threshold already reached: 29 stars passes 10 but not 30, so it
    // gives the chest at 10.
    for (const Case& c : {Case{0, 0}, Case{9, 0}, Case{10, 10}, Case{29, 10}, Case{30, 30}, Case{1000, 30}}) {
        EXPECT_EQ(three.GetStarChestByAccumUseStarCount(c.stars)->OpenAccumUseStarCount, c.expected)
            << c.stars;
    }
    // With no threshold reached, 3 being below both 5 and 10, the last chest is returned, not the
    // first and not null.
    EXPECT_EQ(chests({5, 10}).GetStarChestByAccumUseStarCount(3)->OpenAccumUseStarCount, 10);
    EXPECT_EQ(chests({}).GetStarChestByAccumUseStarCount(3), nullptr);
}

TEST(TableLookupTest, DailyRewardOutOfRangeGivesTheFirst) {
    KXDailyRewardCategory daily;
    EXPECT_EQ(daily.GetDailyRewardAt(0), nullptr);
    for (uint32_t id : {1u, 2u}) {
        auto row = std::make_unique<KXDailyRewardData>();
        row->RewardID = id;
        daily.RewardList.push_back(std::move(row));
    }
    // One below the range and one past it both fall back to the first reward. Only the empty list,
    // checked above, gives null.
    for (int index : {-1, 2}) {
        EXPECT_EQ(daily.GetDailyRewardAt(index)->RewardID, 1u);
    }
    EXPECT_EQ(daily.GetDailyRewardAt(1)->RewardID, 2u);
}

TEST(TableLookupTest, AchievementStepNeighbours) {
    KXAchievementData achievement;
    for (uint32_t id : {11u, 12u, 13u}) {
        auto step = std::make_unique<KXAchievementItemData>();
        step->UID = id;
        achievement.AchievementItemDatas.push_back(std::move(step));
    }
    // Zero means there is no neighbour. The two directions treat an unknown id differently: next
    // gives the first step, 11, while previous gives 0.
    EXPECT_EQ(achievement.GetNextAchievementItemDataByID(11), 12u);
    EXPECT_EQ(achievement.GetNextAchievementItemDataByID(13), 0u);
    EXPECT_EQ(achievement.GetNextAchievementItemDataByID(99), 11u);
    EXPECT_EQ(achievement.GetPrevAchievementItemDataByID(12), 11u);
    EXPECT_EQ(achievement.GetPrevAchievementItemDataByID(11), 0u);
    EXPECT_EQ(achievement.GetPrevAchievementItemDataByID(99), 0u);

    KXAchievementCategory category;
    // Inserted as 5 then 3, so the expected 5 shows that the first inserted row wins, not the
    // lowest key.
    for (uint32_t id : {5u, 3u}) {
        auto row = std::make_unique<KXAchievementData>();
        row->UID = id;
        row->AchievementType = AchievementType::BuildingHighLevel;
        category.Datas.Insert(id, std::move(row));
    }
    EXPECT_EQ(category.GetByAchievementType(AchievementType::BuildingHighLevel)->UID, 5u);
}

TEST(TableLookupTest, FactoriesMakeTheSubclassOfAKind) {
    EXPECT_EQ(ItemDataFactory::CreateItemData(ItemType::None), nullptr);
    auto building = ItemDataFactory::CreateItemData(ItemType::Building);
    ASSERT_NE(building, nullptr);
    // The static_cast checks nothing at run time; it relies on the factory having made the
    // building subclass for this kind.
    EXPECT_EQ(static_cast<KXItemData_Building&>(*building).BuildingGradeType, BuildingGradeType::MaxCount);
    EXPECT_EQ(RewardDropFactory::CreateRewardDrop(1, RewardDropType::None), nullptr);
    auto drop = RewardDropFactory::CreateRewardDrop(7, RewardDropType::Random);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->DropType, RewardDropType::Random);
    EXPECT_EQ(drop->UID, 7u);
}

}  // namespace
}  // namespace kx
