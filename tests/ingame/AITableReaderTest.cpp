/*
 * Checks how AITableReader turns a KXAICategory into an AITable that answers point lookups. Each
 * test pushes rows into a category, reads it through FromCategory, which returns a new table, or
 * through Read, which fills a table the caller keeps, and then queries that table. Both ways
 * accept a null category and give an empty table's values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ingame/setup/AITableReader.h"
#include "tables/records/AIRecords.h"

namespace kx {
namespace {

// The category's list holds its rows by unique_ptr, so each call makes a separate heap row that
// push_back takes over. In these tests a MakeBlock row differs by its level and a GimmickHit row
// by its gimmick and prop; the fields that don't matter get None or level 0.
std::unique_ptr<KXAIBlockPointData> Row(std::int32_t point, AIPointType type, VezidErereBlockType level,
                                        GimmickType gimmick, PropType prop) {
    auto row = std::make_unique<KXAIBlockPointData>();
    row->Point = point;
    row->PointType = type;
    row->VezidErereBlockType = level;
    row->BlockTypeExt = gimmick;
    row->BlockPropType = prop;
    return row;
}

TEST(AITableReaderTest, TheEvaluatorScoresWhatTheAITableSaysInItsRowOrder) {
    KXAICategory category;
    category.MissRate = 0.05f;
    category.BestYLowPosPoint = 5;
    category.MissionAddBount = 50;
    category.AIBlockPointDataList.push_back(Row(10, AIPointType::MakeBlock,
                                                VezidErereBlockType::VezidErereBlock2, GimmickType::None,
                                                PropType::None));
    category.AIBlockPointDataList.push_back(Row(7, AIPointType::GimmickHit,
                                                VezidErereBlockType::VezidErereBlock0, GimmickType::G_Brick,
                                                PropType::None));
    category.AIBlockPointDataList.push_back(Row(3, AIPointType::GimmickHit,
                                                VezidErereBlockType::VezidErereBlock0, GimmickType::None,
                                                PropType::Bubble));

    const AITable table = AITableReader::FromCategory(&category);
    EXPECT_FLOAT_EQ(table.MissRate, 0.05f);
    EXPECT_EQ(table.BestYLowPosPoint, 5);
    EXPECT_EQ(table.MissionAddBount, 50);
    ASSERT_EQ(table.AIBlockPointDataList.size(), 3u);
    // The argument is matched against the row's level: 2 finds the VezidErereBlock2 row worth 10,
    // while 3 has no row and scores 0 instead of failing.
    EXPECT_EQ(table.MakeBlockPoints(2), 10);
    EXPECT_EQ(table.MakeBlockPoints(3), 0);
    // Both GimmickHit rows share type and level, so only the gimmick and prop pair can tell the 7
    // from the 3.
    EXPECT_EQ(table.GimmickHitPoints(GimmickType::G_Brick, PropType::None), 7);
    EXPECT_EQ(table.GimmickHitPoints(GimmickType::None, PropType::Bubble), 3);

    const AITable none = AITableReader::FromCategory(nullptr);
    EXPECT_EQ(none.MissionAddBount, 0);
    EXPECT_TRUE(none.AIBlockPointDataList.empty());
}

// A table kept from an earlier stage, read again, holds the new category's rows only; without a category it
// holds an empty table's values.
TEST(AITableReaderTest, ReadingIntoAKeptTableLeavesNothingOfTheEarlierTable) {
    KXAICategory earlier;
    earlier.MissRate = 0.2f;
    earlier.BestYLowPosPoint = 4;
    earlier.MissionAddBount = 30;
    earlier.AIBlockPointDataList.push_back(Row(10, AIPointType::MakeBlock,
                                               VezidErereBlockType::VezidErereBlock2, GimmickType::None,
                                               PropType::None));
    earlier.AIBlockPointDataList.push_back(Row(7, AIPointType::GimmickHit,
                                               VezidErereBlockType::VezidErereBlock0, GimmickType::G_Brick,
                                               PropType::None));
    // Two values stay unset here on purpose: if Read wrote only what it found set, the 4 and 30 of
    // the earlier category would show through.
    KXAICategory later;
    later.MissRate = 0.1f;
    later.AIBlockPointDataList.push_back(Row(3, AIPointType::GimmickHit,
                                             VezidErereBlockType::VezidErereBlock0, GimmickType::None,
                                             PropType::Bubble));

    AITable kept;
    AITableReader::Read(&earlier, kept);
    AITableReader::Read(&later, kept);
    EXPECT_FLOAT_EQ(kept.MissRate, 0.1f);
    EXPECT_EQ(kept.BestYLowPosPoint, 0);
    EXPECT_EQ(kept.MissionAddBount, 0);
    ASSERT_EQ(kept.AIBlockPointDataList.size(), 1u);
    // Both lookups had rows in the earlier category, worth 10 and 7. A score of 0 for each, with a
    // list of one row and not three, shows that the list was replaced and not added to.
    EXPECT_EQ(kept.MakeBlockPoints(2), 0);
    EXPECT_EQ(kept.GimmickHitPoints(GimmickType::G_Brick, PropType::None), 0);
    EXPECT_EQ(kept.GimmickHitPoints(GimmickType::None, PropType::Bubble), 3);

    // Filled again first, so that the null read has values to erase; after the later category two
    // of them were 0 already and would prove nothing.
    AITableReader::Read(&earlier, kept);
    AITableReader::Read(nullptr, kept);
    EXPECT_FLOAT_EQ(kept.MissRate, 0.0f);
    EXPECT_EQ(kept.BestYLowPosPoint, 0);
    EXPECT_EQ(kept.MissionAddBount, 0);
    EXPECT_TRUE(kept.AIBlockPointDataList.empty());
}

}  // namespace
}  // namespace kx
