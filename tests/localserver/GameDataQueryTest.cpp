/*
 * Checks the read-only lookups of GameDataQuery against small hand-made tables. The fixture fills
 * the contents, item and drop tables and publishes the last two through SingletonHelper, where the
 * queries can find them; its destructor withdraws them again. Much of the checking concerns the
 * edges: levels, indexes and ids outside a table must give the agreed fallback, which is null, 0,
 * -1 or a default depending on the query. The stage layout checksum is also pinned to a fixed
 * value.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/GameDataQuery.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/RewardDropRecords.h"
#include "tables/records/StageRecords.h"
#include "tests/localserver/ServerTestSupport.h"

namespace kx {
namespace {

// The numbers stand in the order in which the layout checksum reads the fields, so a block literal
// in a test is also its ten bytes. HP is the fourth number, and X and Y come last.
std::unique_ptr<KXBlockInfo> Block(std::array<int32_t, 10> v) {
    auto block = std::make_unique<KXBlockInfo>();
    block->BlockType = static_cast<BlockType>(v[0]);
    block->BlockTypeExt = static_cast<GimmickType>(v[1]);
    block->BlockPropType = static_cast<PropType>(v[2]);
    block->HP = v[3];
    block->PropHP = v[4];
    block->Value01 = v[5];
    block->Value02 = v[6];
    block->Value03 = v[7];
    block->X = v[8];
    block->Y = v[9];
    return block;
}

class GameDataQueryTest : public ::testing::Test {
protected:
    GameDataQueryTest() {
        // The entry for a grade is one place further on, so grade 0 reads 10 and grade 2 reads 40.
        // Grade 3 would need a fifth entry and falls back to the failed material.
        tables.contents.IngameClearBuildingRewardList = {5, 10, 20, 40};
        tables.contents.IngameFailedRewardMaterial = 3;
        tables.contents.IngameClearRewardMaterial_HardModeFactor = 1.5f;
        tables.contents.IngameClearRewardMaterial_BonusMulFactor = 1.5f;
        tables.contents.IngameUseSkillBuyPriceList = {100, 200};
        tables.contents.IngameEndBuildingRewardList = {0, 1, 2};
        tables.contents.UseConsumeStartLevel1 = 11;
        tables.contents.UseConsumeStartLevel2 = 12;
        tables.contents.UseConsumeStartLevel3 = 13;
        for (int32_t price : {300, 600}) {
            auto row = std::make_unique<KXLandBuyPriceData>();
            row->PriceAmount = price;
            tables.contents.LandBuyPriceDataList.push_back(std::move(row));
        }
        // Grade 3 appears twice to show which row wins. The ids come from the table size at that
        // moment: 5000 and 5002 for grade 3, 5001 for grade 0.
        for (int32_t grade : {3, 0, 3}) {
            auto building = std::make_unique<KXItemData_Building>();
            const uint32_t uid = 5000 + static_cast<uint32_t>(items.Datas.Size());
            building->UID = uid;
            building->BuildingGradeType = static_cast<BuildingGradeType>(grade);
            // The list keeps a plain pointer while the table takes ownership, so this has to come
            // before the move, which leaves building null.
            items.BuildingItemList.push_back(building.get());
            items.Datas.Insert(uid, std::move(building));
        }
        AddDrops();
        SingletonHelper<KXItemCategory>::SetInstance(&items);
        SingletonHelper<KXRewardDropCategory>::SetInstance(&drops);
        GameConstants::ConsumeItemUIDs = {3001, 3002, 3003};
    }
    // The singletons point at members of this fixture, so they are cleared before those members
    // are destroyed. The consumable ids are static and would otherwise stay for the next test.
    ~GameDataQueryTest() override {
        SingletonHelper<KXItemCategory>::SetInstance(nullptr);
        SingletonHelper<KXRewardDropCategory>::SetInstance(nullptr);
        GameConstants::ConsumeItemUIDs.clear();
    }

    // Prepares one drop for each outcome of the first-item lookup: 1 holds an item, 2 is of the
    // right kind but empty, 3 is of another kind. Id 9 is left out on purpose as the missing one.
    void AddDrops() {
        auto assigned = std::make_unique<KXRewardDropAssign>();
        auto group = std::make_unique<KXRewardDropAssignItemGroup>();
        auto item = std::make_unique<KXRewardDropAssignItem>();
        item->ItemRefUID = 4242;
        group->Datas.push_back(std::move(item));
        assigned->Datas.push_back(std::move(group));
        drops.Datas.Insert(1, std::move(assigned));
        drops.Datas.Insert(2, std::make_unique<KXRewardDropAssign>());
        drops.Datas.Insert(3, std::make_unique<KXRewardDropRandom>());
    }

    test::TableFixture tables;
    KXItemCategory items;
    KXRewardDropCategory drops;
};

TEST_F(GameDataQueryTest, LevelsOutsideOneToTwentyHaveNoBuildingGrade) {
    // 0 and 21 are the nearest levels outside the range. MaxCount serves as the answer for no
    // grade, and turned back into a level it gives 0.
    for (int64_t level : {0, 21, -1, -1000}) {
        EXPECT_EQ(GameDataQuery::LevelToBuildingGrade(level), BuildingGradeType::MaxCount) << level;
        EXPECT_EQ(GameDataQuery::GetBuildingItemByLevel(static_cast<int32_t>(level)), nullptr) << level;
    }
    EXPECT_EQ(GameDataQuery::LevelToBuildingGrade(1), BuildingGradeType::Building_001);
    EXPECT_EQ(GameDataQuery::LevelToBuildingGrade(20), BuildingGradeType::Building_020);
    EXPECT_EQ(GameDataQuery::GetBuildingLevel(BuildingGradeType::MaxCount), 0);
    EXPECT_EQ(GameDataQuery::GetBuildingLevel(BuildingGradeType::Building_020), 20);
    EXPECT_EQ(GameDataQuery::GetVezidErereBlockLevel(VezidErereBlockType::MaxCount), 0);
    EXPECT_EQ(GameDataQuery::GradeToVezidErereBlock(BuildingGradeType::Building_001),
              VezidErereBlockType::VezidErereBlock1);
}

TEST_F(GameDataQueryTest, BuildingOfAGradeIsTheFirstOfTheBuildingList) {
    // Level 4 is grade 3, because levels start at 1 and grades at 0. Two buildings have that
    // grade, and the one listed first, 5000, is returned.
    EXPECT_EQ(GameDataQuery::GetBuildingItemByLevel(4)->UID, 5000u);
    EXPECT_EQ(GameDataQuery::GetBuildingItemByGrade(BuildingGradeType::Building_001)->UID, 5001u);
    EXPECT_EQ(GameDataQuery::GetBuildingItemByLevel2(2), nullptr);
}

TEST_F(GameDataQueryTest, ClearMaterialsFollowTheRewardList) {
    using G = BuildingGradeType;
    EXPECT_EQ(GameDataQuery::GetClearRewardMaterial(G::Building_001), 10);
    EXPECT_EQ(GameDataQuery::GetClearRewardMaterial(static_cast<G>(3)), 3) << "no entry: the failed material";
    EXPECT_EQ(GameDataQuery::GetClearRewardMaterial(G::MaxCount), 3);
    // Both values compare grade 2 with the first grade: 40 / 10 = 4 for the ratio and 40 - 10 = 30
    // for the bonus.
    EXPECT_FLOAT_EQ(GameDataQuery::GetClearRewardRatio(static_cast<G>(2)), 4.0f);
    EXPECT_EQ(GameDataQuery::GetClearRewardBonus(static_cast<G>(2)), 30);
    EXPECT_EQ(GameDataQuery::GetClearRewardBonus(static_cast<G>(3)), 0);

    // The first grade now reads 0, which is the divisor of the ratio, so the query has to answer 0
    // before it divides.
    tables.contents.IngameClearBuildingRewardList = {5, 0, 20};
    EXPECT_EQ(GameDataQuery::GetClearRewardRatio(static_cast<G>(1)), 0.0f) << "no division by a zero base";
}

TEST_F(GameDataQueryTest, FactoredMaterialsRoundHalvesToEven) {
    struct Case {
        int32_t material, hard, hardAtLeastOne, bonus;
    };
    // With a factor of 1.5, 3 becomes 4.5 and rounds to 4, while 5 becomes 7.5 and rounds to 8.
    // The bonus is the rounded product less the material itself: 4 - 3 = 1 and 8 - 5 = 3. A
    // negative material gives 0, or 1 where at least one is promised.
    for (const Case& c :
         {Case{0, 0, 1, 0}, Case{1, 2, 2, 1}, Case{3, 4, 4, 1}, Case{5, 8, 8, 3}, Case{-1, 0, 1, 0}}) {
        EXPECT_EQ(GameDataQuery::GetHardModeMaterial(c.material), c.hard) << c.material;
        EXPECT_EQ(GameDataQuery::GetHardModeMaterialAtLeastOne(c.material), c.hardAtLeastOne) << c.material;
        EXPECT_EQ(GameDataQuery::GetClearBonusMaterial(c.material), c.bonus) << c.material;
    }
}

TEST_F(GameDataQueryTest, ListLookupsAnswerNothingOutsideTheirLists) {
    EXPECT_EQ(GameDataQuery::GetLandBuyPrice(1)->PriceAmount, 600);
    // Two prices are listed, so index 2 is the first one past the end. Callers have to handle null
    // here, while the skill price and the end reward answer 0 instead.
    EXPECT_EQ(GameDataQuery::GetLandBuyPrice(2), nullptr);
    EXPECT_EQ(GameDataQuery::GetLandBuyPrice(-1), nullptr);
    EXPECT_EQ(GameDataQuery::GetSkillBuyPrice(1), 200);
    EXPECT_EQ(GameDataQuery::GetSkillBuyPrice(2), 0);
    EXPECT_EQ(GameDataQuery::GetStageEndBuildingReward(VezidErereBlockType::VezidErereBlock2), 2);
    EXPECT_EQ(GameDataQuery::GetStageEndBuildingReward(VezidErereBlockType::VezidErereBlock5), 0);
    EXPECT_EQ(GameDataQuery::GetFirstAssignedItemId(1), 4242u);
    EXPECT_EQ(GameDataQuery::GetFirstAssignedItemId(2), 0u) << "empty drop";
    EXPECT_EQ(GameDataQuery::GetFirstAssignedItemId(3), 0u) << "not an Assign drop";
    EXPECT_EQ(GameDataQuery::GetFirstAssignedItemId(9), 0u) << "no such drop";
    KXFieldData field;
    field.StageMapUID = 77;
    EXPECT_EQ(GameDataQuery::GetStageMapUid(&field), 77u);
    EXPECT_EQ(GameDataQuery::GetStageMapUid(nullptr), 0u);
}

TEST_F(GameDataQueryTest, ConsumablesAreFoundByTheirPlaceInTheGameList) {
    EXPECT_EQ(GameDataQuery::GetConsumeItemIndex(3003), 2);
    EXPECT_EQ(GameDataQuery::GetConsumeItemIndex(1), -1);
    EXPECT_EQ(GameDataQuery::GetConsumeItemStartLevel(3001), 11);
    EXPECT_EQ(GameDataQuery::GetConsumeItemStartLevel(3002), 12);
    EXPECT_EQ(GameDataQuery::GetConsumeItemStartLevel(3003), 13);
    // An id that is not a consumable gets the start level of the first one, so the result does not
    // tell whether the id was known; GetConsumeItemIndex does, with -1.
    EXPECT_EQ(GameDataQuery::GetConsumeItemStartLevel(1), 11);
}

TEST_F(GameDataQueryTest, StageLayoutCrcCoversTenBytesPerBlockInOrder) {
    EXPECT_EQ(GameDataQuery::ComputeStageLayoutCrc(nullptr), 0u);
    KXStageData stage;
    stage.UID = 31;
    stage.LayerData = std::make_unique<KXLayerData>();
    stage.LayerData->BlockList.push_back(Block({4, 0, 0, 1, 0, 0, 0, 0, 2, 3}));
    stage.LayerData->BlockList.push_back(Block({30, 5, 2, 3, 1, 7, 8, 9, 8, 0}));
    // zlib.crc32 of the 20 bytes above.
    EXPECT_EQ(GameDataQuery::ComputeStageLayoutCrc(&stage), 0xc8ba3c20u);

    // The same twenty bytes with the blocks exchanged must give another checksum: the order of the
    // block list is part of the layout, so sorting it would change the value.
    std::swap(stage.LayerData->BlockList[0], stage.LayerData->BlockList[1]);
    EXPECT_NE(GameDataQuery::ComputeStageLayoutCrc(&stage), 0xc8ba3c20u);
}

TEST_F(GameDataQueryTest, StageLayoutValueThatIsNoByteNamesTheStageAndBlock) {
    KXStageData stage;
    stage.UID = 31;
    stage.LayerData = std::make_unique<KXLayerData>();
    stage.LayerData->BlockList.push_back(Block({4, 0, 0, 1, 0, 0, 0, 0, 2, 3}));
    // 256 is the smallest value above the range of a byte. It sits in the second block, which
    // shows that the message counts blocks from 0 and that a valid block before it raises no
    // error.
    stage.LayerData->BlockList.push_back(Block({4, 0, 0, 256, 0, 0, 0, 0, 2, 3}));
    try {
        GameDataQuery::ComputeStageLayoutCrc(&stage);
        // Reached if nothing was thrown; without it, a query that silently cut the value down to a
        // byte would pass.
        FAIL() << "a value of 256 was accepted";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "stage 31 block 1: HP 256 does not fit a byte");
    }
}

}  // namespace
}  // namespace kx
