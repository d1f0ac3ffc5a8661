/*
 * Tests how stage rows, field rows and stored resume records become the start parameters of a
 * stage. Each test publishes its own tables through the fixture, adds or alters a few rows, runs
 * the builder and reads the resulting setup: cells, spawn chances, rounds, portals and the layout
 * checksum. The record tests start from a record that agrees with the tables, then change one
 * thing in the record, the stage or the encoded bytes and expect no parameters at all. Item ids,
 * the player state and the build number are process-wide, so the fixture resets them after each
 * test.
 */
#include "ingame/setup/StageSetupBuilder.h"

#include <gtest/gtest.h>

#include "app/core/GameConstants.h"
#include "board/BoardModel.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/util/Crc32.h"
#include "ingame/player/IIngamePlayerState.h"
#include "ingame/resume/GameRecordCodec.h"
#include "ingame/resume/StageLayoutCrc.h"
#include "tests/ingame/support/StageTableFixture.h"

namespace kx {
namespace {

// The rate is a weight against the other rows of the same list, not a chance; the builder divides
// it by the sum of the list.
std::unique_ptr<KXGenDataInfo> SpawnRow(BlockType type, std::int32_t rate) {
    auto row = std::make_unique<KXGenDataInfo>();
    row->BlockType = type;
    row->Rate = rate;
    return row;
}

// A walk along x from 0, all of it filled. The length matters: the builder drops a walk of two
// cells and keeps one of three.
std::unique_ptr<KXLayerMovingwalkInfo> WalkRow(std::int32_t length) {
    auto row = std::make_unique<KXLayerMovingwalkInfo>();
    for (std::int32_t x = 0; x < length; ++x) {
        auto coord = std::make_unique<KXLayerMovingwalkCoordInfo>();
        coord->X = x;
        coord->MovingwalkType = MovingWalkType::Fill;
        row->CoordInfoList.push_back(std::move(coord));
    }
    return row;
}

class FakePlayerState final : public IIngamePlayerState {
public:
    // The count depends on the position, so an answer for the wrong position shows: positions 0, 1
    // and 2 give 10, 11 and 12.
    std::int32_t GetOwnedConsumeItemCount(std::int32_t position) const override { return 10 + position; }
    std::int32_t GetAchievedBestBuildingGrade() const override { return 0; }
};

class StageSetupBuilderTest : public ::testing::Test {
protected:
    void TearDown() override {
        // These values outlive the fixture and would leak into the next test. The player state is
        // a local of a test body, already gone when this runs, so its pointer must not stay
        // published.
        GameConstants::ConsumeItemUIDs.clear();
        SingletonHelper<IIngamePlayerState>::SetInstance(nullptr);
        AppEnvironment::AndroidBuildNumber = 0;
    }

    test::StageTableFixture tables_;
};

TEST_F(StageSetupBuilderTest, FieldRowConvertsTheStageLayout) {
    KXStageData& stage = tables_.AddStage(77);
    stage.StageType = StageDifficulty::Hard;
    stage.FinishTimeDropMatchingCheckRate = 0.5f;
    // Touches the blocks 0, 6, 12 up to 54, turning five Empty and five None. Neither kind becomes
    // a cell, so the 8 x 8 layout yields 64 - 10 = 54 cells.
    for (std::size_t i = 0; i < 10; ++i) {
        stage.LayerData->BlockList[i * 6]->BlockType = i % 2 == 0 ? BlockType::Empty : BlockType::None;
    }
    // Block 0 is left out, so block 1 becomes the first cell; its hit points and X of 1 show that
    // the cells keep the list order and their own positions.
    stage.LayerData->BlockList[1]->HP = 3;
    stage.SupplyGenQueueList.push_back(SpawnRow(BlockType::Red, 1));
    stage.SupplyGenQueueList.push_back(SpawnRow(BlockType::Green, 1));
    stage.SupplyGenQueueList.push_back(SpawnRow(BlockType::Sky, 2));
    stage.LayerData->MovingWalkInfoList.push_back(WalkRow(2));
    stage.LayerData->MovingWalkInfoList.push_back(WalkRow(3));
    auto portal = std::make_unique<KXLayerPortalInfo>();
    portal->SrcCoordX = 1;
    portal->DestCoordY = 7;
    stage.LayerData->PortalList.push_back(std::move(portal));

    auto params = StageSetupBuilder::BuildFromFieldData(&tables_.AddField(77), StageKind::NormalRandom);

    ASSERT_TRUE(params.has_value());
    const IngameStageSetup& setup = params->StageSetup;
    // The level is the place in the field list, and this is the first row added.
    EXPECT_EQ(params->FieldLevel, 1);
    EXPECT_EQ(params->StageKind, StageKind::NormalRandom);
    EXPECT_EQ(params->StartMode, StartMode::None);
    EXPECT_TRUE(params->Commands.empty());
    EXPECT_EQ(params->PlayerData.PlayerId, "1");
    EXPECT_EQ(setup.StageUID, 77u);
    EXPECT_EQ(setup.RandomSeed, 1234);
    EXPECT_EQ(setup.Difficulty, StageDifficulty::Hard);
    EXPECT_EQ(setup.FinishTimeMatchRate, 0.5f);
    // The checksum is taken over the table rows, not over the cells made from them, so the ten
    // blocks left out still count.
    EXPECT_EQ(setup.LayoutCrc, StageLayoutCrc::Compute(&stage));
    ASSERT_EQ(setup.Cells.size(), 54u);
    EXPECT_EQ(setup.Cells[0].X, 1);
    EXPECT_EQ(setup.Cells[0].HP, 3);
    ASSERT_EQ(setup.SpawnTable.size(), 3u);
    // The rates 1, 1 and 2 sum to 4, which gives 1/4, 1/4 and 2/4.
    EXPECT_FLOAT_EQ(setup.SpawnTable[0].Chance, 0.25f);
    EXPECT_FLOAT_EQ(setup.SpawnTable[1].Chance, 0.25f);
    EXPECT_FLOAT_EQ(setup.SpawnTable[2].Chance, 0.5f);
    EXPECT_EQ(setup.SpawnTable[2].BlockType, BlockType::Sky);
    // Two walks went in; only the one with three cells is left.
    ASSERT_EQ(setup.MovingWalks.size(), 1u);
    EXPECT_EQ(setup.MovingWalks[0].Coords.size(), 3u);
    ASSERT_EQ(setup.Portals.size(), 1u);
    EXPECT_EQ(setup.Portals[0].SrcX, 1);
    EXPECT_EQ(setup.Portals[0].DestY, 7);
}

// Resume records store the layout's CRC: it stays the CRC-32 of ten bytes per block in list order (kind,
// gimmick, prop, hit points, prop hit points, three values, position), also past many blocks and missing
// rows.
TEST_F(StageSetupBuilderTest, LayoutCrcCoversTenBytesPerBlockInListOrder) {
    // 9 x 15 gives 135 blocks. With one row removed below, 134 x 10 = 1340 bytes go into the
    // checksum.
    KXStageData& stage = tables_.AddStage(8, 9, 15);
    auto& blocks = stage.LayerData->BlockList;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The periods 5, 7 and 11 share no factor, so the three values together repeat only after
        // 385 blocks. No two of the 135 blocks carry the same three, and a changed order changes
        // the bytes.
        blocks[i]->BlockType = static_cast<BlockType>(1 + i % 5);
        blocks[i]->HP = static_cast<std::int32_t>(i % 7);
        blocks[i]->Value02 = static_cast<std::int32_t>(i % 11);
    }
    // A missing row adds no bytes at all, not ten zeros.
    blocks[70].reset();
    std::vector<std::uint8_t> bytes;
    for (const auto& row : blocks) {
        if (row != nullptr) {
            for (const std::int32_t value :
                 {static_cast<std::int32_t>(row->BlockType), static_cast<std::int32_t>(row->BlockTypeExt),
                  static_cast<std::int32_t>(row->BlockPropType), row->HP, row->PropHP, row->Value01,
                  row->Value02, row->Value03, row->X, row->Y}) {
                // Only the low byte of a value counts: 256 would go in as 0 and -1 as 255.
                // Changing the width or the order of these fields would make every stored record's
                // checksum disagree.
                bytes.push_back(static_cast<std::uint8_t>(value));
            }
        }
    }
    Crc32::Accumulator expected;
    expected.Append(bytes);
    EXPECT_EQ(StageLayoutCrc::Compute(&stage), expected.GetValue());
}

TEST_F(StageSetupBuilderTest, RoundsKeepTheirSpawnSupplyAndMissionRows) {
    KXStageData& stage = tables_.AddStage(5);
    auto round = std::make_unique<KXStageRoundData>();
    round->StartY = 2;
    round->Height = 6;
    round->GenList.push_back(SpawnRow(BlockType::Red, 3));
    // Both supplies get the same spawn row, so the mode alone makes the difference: a Global
    // supply ends up with no entries of its own, a Manual one keeps its row.
    for (SpawnMode mode : {SpawnMode::Global, SpawnMode::Manual}) {
        auto supply = std::make_unique<KXSupplyInfo>();
        supply->X = 4;
        supply->SupplyType = SupplyType::Normal;
        supply->StageSupplyGenType = mode;
        supply->GenList.push_back(SpawnRow(BlockType::Green, 1));
        round->SupplyList.push_back(std::move(supply));
    }
    round->MissionDataList.push_back(std::make_unique<KXRoundMissionData>());
    stage.StageRoundDataList.push_back(std::move(round));

    IngameStageSetup setup;
    StageSetupBuilder::FillStageSetup(&setup, &stage);

    ASSERT_EQ(setup.Rounds.size(), 1u);
    const StageSetupLists& lists = setup.Rounds[0];
    EXPECT_EQ(lists.StartY, 2);
    EXPECT_EQ(lists.Height, 6);
    ASSERT_EQ(lists.SpawnEntries.size(), 1u);
    // A single row gets the whole chance whatever its rate: 3 / 3 = 1.
    EXPECT_FLOAT_EQ(lists.SpawnEntries[0].Chance, 1.0f);
    ASSERT_EQ(lists.SupplyCells.size(), 2u);
    EXPECT_TRUE(lists.SupplyCells[0].SpawnEntries.empty());
    EXPECT_EQ(lists.SupplyCells[1].SpawnMode, SpawnMode::Manual);
    EXPECT_EQ(lists.SupplyCells[1].SpawnEntries.size(), 1u);
    EXPECT_EQ(lists.SupplyCells[1].X, 4);
    // The setup points at the table's own mission list and holds no copy, so the stage row has to
    // outlive the setup.
    EXPECT_EQ(lists.MissionRows, &stage.StageRoundDataList[0]->MissionDataList);
}

// Start parameters filled again, with another stage or the same one, describe that stage alone: the cells
// and rounds of the stage they held before were kept ahead of the new ones.
TEST_F(StageSetupBuilderTest, ParametersFilledAgainHoldOnlyTheNewStage) {
    // Stage 5 has one round, one walk and one portal, stage 6 has only 4 x 3 = 12 cells, and stage
    // 7 has no layer data, which is accepted and gives an empty board.
    KXStageData& withRound = tables_.AddStage(5);
    withRound.StageRoundDataList.push_back(std::make_unique<KXStageRoundData>());
    withRound.LayerData->MovingWalkInfoList.push_back(WalkRow(3));
    withRound.LayerData->PortalList.push_back(std::make_unique<KXLayerPortalInfo>());
    tables_.AddStage(6, 4, 3);
    tables_.AddStage(7).LayerData.reset();
    // The order matters, as one parameter object goes through all the fills. Stage 5 twice would
    // show 128 cells if the lists were not emptied first, stage 6 would show a leftover round, and
    // stage 7 leftover cells even though it has no layer to read.
    const struct {
        std::uint32_t uid;
        std::size_t cells;
        std::size_t rounds;
        std::size_t walks;
    } fills[] = {{5, 64, 1, 1}, {5, 64, 1, 1}, {6, 12, 0, 0}, {5, 64, 1, 1}, {7, 0, 0, 0}};
    IngameStartParams params;
    for (const auto& fill : fills) {
        SCOPED_TRACE(fill.uid);
        ASSERT_TRUE(StageSetupBuilder::FillStageSetupByUID(params, fill.uid));
        const IngameStageSetup& setup = params.StageSetup;
        EXPECT_EQ(setup.StageUID, fill.uid);
        EXPECT_EQ(setup.Cells.size(), fill.cells);
        EXPECT_EQ(setup.Rounds.size(), fill.rounds);
        EXPECT_EQ(setup.MovingWalks.size(), fill.walks);
        // Shares the walk count, since stage 5 has one of each and the others have none.
        EXPECT_EQ(setup.Portals.size(), fill.walks);
    }
}

TEST_F(StageSetupBuilderTest, SpawnRatesSummingToZeroGiveNoChance) {
    KXStageData& stage = tables_.AddStage(5);
    // The sum is 0 here, and 0 / 0 would be NaN, which compares unequal to 0. The row itself stays
    // in the spawn table.
    stage.SupplyGenQueueList.push_back(SpawnRow(BlockType::Red, 0));
    IngameStageSetup setup;
    StageSetupBuilder::FillStageSetup(&setup, &stage);
    ASSERT_EQ(setup.SpawnTable.size(), 1u);
    EXPECT_EQ(setup.SpawnTable[0].Chance, 0.0f);
}

// An id that names no stage must reach the caller as a failure, never as an empty board that plays.
TEST_F(StageSetupBuilderTest, AbsentRowOrUnknownStageGivesNoParameters) {
    EXPECT_FALSE(StageSetupBuilder::BuildFromFieldData(nullptr, StageKind::Normal).has_value());
    // The field row exists but names a stage that is not in the table, unlike the call above,
    // which has no row.
    EXPECT_FALSE(
        StageSetupBuilder::BuildFromFieldData(&tables_.AddField(999), StageKind::Normal).has_value());

    IngameStartParams params;
    // A marker value: a refused fill must find out that the stage is missing before it writes
    // anything to the setup.
    params.StageSetup.SizeX = 5;
    EXPECT_FALSE(StageSetupBuilder::FillStageSetupByUID(params, 999));
    EXPECT_EQ(params.StageSetup.SizeX, 5) << "the setup is left as it was";
    // The same parameters are filled once the stage asked for exists, so a refusal leaves them
    // usable.
    tables_.AddStage(77);
    EXPECT_TRUE(StageSetupBuilder::FillStageSetupByUID(params, 77));
}

// A board of 46341 x 46341 overflowed the cell count, and 3000 x 3000 stalled the game on entering.
TEST_F(StageSetupBuilderTest, ABoardBeyondTheLimitsIsRefusedNamingTheStageAndItsSize) {
    // 46341 x 46341 is 2147488281, just above the 32-bit maximum of 2147483647, so the sides have
    // to be checked before they are multiplied. The remaining cases go one past each limit, below
    // zero, and to both limits at once; the limits themselves are allowed.
    const struct {
        std::int32_t sizeX;
        std::int32_t sizeY;
        bool accepted;
    } cases[] = {{46341, 46341, false},
                 {3000, 3000, false},
                 {BoardModel::kMaxSizeX + 1, 8, false},
                 {8, BoardModel::kMaxSizeY + 1, false},
                 {-1, 8, false},
                 {BoardModel::kMaxSizeX, BoardModel::kMaxSizeY, true}};
    std::uint32_t uid = 500;
    for (const auto& c : cases) {
        // The stage is made with its 64 blocks and only the declared size is changed, so the
        // verdict rests on that size and not on the number of rows. The ids run from 501 to 506.
        KXStageData& stage = tables_.AddStage(++uid);
        stage.LayerData->SizeX = c.sizeX;
        stage.LayerData->SizeY = c.sizeY;
        std::string error;
        const auto params =
            StageSetupBuilder::BuildFromFieldData(&tables_.AddField(uid), StageKind::Normal, &error);
        EXPECT_EQ(params.has_value(), c.accepted) << c.sizeX << " x " << c.sizeY;
        if (!c.accepted) {
            // The first case, for example, has to contain "stage 501 has a board of 46341 x
            // 46341".
            EXPECT_NE(error.find("stage " + std::to_string(uid) + " has a board of " +
                                 std::to_string(c.sizeX) + " x " + std::to_string(c.sizeY)),
                      std::string::npos)
                << error;
        }
    }
}

TEST_F(StageSetupBuilderTest, StartItemsCountOnlyTheFirstThreeConsumables) {
    FakePlayerState player;
    SingletonHelper<IIngamePlayerState>::SetInstance(&player);
    // Four ids against a limit of three: the fourth item is still listed, but with a count of 0
    // and not the 13 the player state would give for position 3.
    GameConstants::ConsumeItemUIDs = {101, 102, 103, 104};

    const std::vector<StartItemEntry> items = StageSetupBuilder::BuildStartItems();

    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].ItemUID, 101u);
    EXPECT_EQ(items[0].Count, 10);
    EXPECT_EQ(items[2].Count, 12);
    EXPECT_EQ(items[3].ItemUID, 104u);
    EXPECT_EQ(items[3].Count, 0);
}

// A record of the stage as this build stores it; tests then spoil one part of it.
class StageRecordTest : public StageSetupBuilderTest {
protected:
    // Everything the builder compares agrees here: the build number, the field level that leads to
    // stage 31, and the layout checksum. The checksum is taken once, so a later change to the
    // stage makes the record stale.
    void SetUp() override {
        AppEnvironment::AndroidBuildNumber = 42;
        stage_ = &tables_.AddStage(31);
        tables_.AddField(31);
        record_.BuildNumber = 42;
        record_.FieldLevel = 1;
        record_.StageUID = 31;
        record_.LayoutCrc = StageLayoutCrc::Compute(stage_);
        record_.RandomSeed = 555;
        record_.PlayTime = 95;
        // Stored as a plain number; the builder turns 1 into StageKind::NormalRandom and refuses a
        // number it does not know.
        record_.StageKind = 1;
        record_.Items = {{101, 3}, {102, 0}};
        record_.Commands = {IngameCommand::Create(IngameCommandType::SwapBlock, 9, 10, 0)};
    }
    // Encodes the record anew on each call, so a test changes record_ or the stage first and calls
    // this afterwards.
    std::optional<IngameStartParams> Build() const {
        return StageSetupBuilder::BuildFromRecord(StartMode::LoadLastStage, GameRecordCodec::Encode(record_));
    }

    // Points at the row owned by tables_; tests change the stage through it.
    KXStageData* stage_ = nullptr;
    GameRecord record_;
};

TEST_F(StageRecordTest, AcceptedRecordCarriesTheReplay) {
    auto params = Build();
    ASSERT_TRUE(params.has_value());
    EXPECT_EQ(params->StartMode, StartMode::LoadLastStage);
    // The seed comes from the record: the stage row holds 1234. The recorded commands belong to
    // the random numbers of this seed.
    EXPECT_EQ(params->StageSetup.RandomSeed, 555);
    EXPECT_EQ(params->StageSetup.StageUID, 31u);
    EXPECT_EQ(params->StageSetup.Cells.size(), 64u);
    EXPECT_EQ(params->StageSetup.LayoutCrc, record_.LayoutCrc);
    EXPECT_EQ(params->FieldLevel, 1);
    EXPECT_EQ(params->StageKind, StageKind::NormalRandom);
    EXPECT_EQ(params->PlayTime, 95);
    EXPECT_EQ(params->PlayerData.PlayerId, "1");
    ASSERT_EQ(params->PlayerData.StartItems.size(), 2u);
    EXPECT_EQ(params->PlayerData.StartItems[0].ItemUID, 101u);
    EXPECT_EQ(params->PlayerData.StartItems[0].Count, 3);
    EXPECT_EQ(params->Commands, record_.Commands);
}

// A plain function pointer, so the lambdas in the list below cannot capture anything.
struct RefusedRecordCase {
    const char* name;
    void (*spoil)(GameRecord&, KXStageData&);
};

class RefusedRecordTest : public StageRecordTest, public ::testing::WithParamInterface<RefusedRecordCase> {};

// SetUp has built a matching record and stage for this case alone, so the one change is the only
// reason left for a refusal.
TEST_P(RefusedRecordTest, IsRefused) {
    GetParam().spoil(record_, *stage_);
    EXPECT_FALSE(Build().has_value());
}

// One deviation per case. Field level 2 has no row because SetUp adds only one, and stage 32 is
// not in the table. The names become part of the test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Records, RefusedRecordTest,
    ::testing::Values(
        RefusedRecordCase{"OtherBuild", [](GameRecord& r, KXStageData&) { r.BuildNumber = 41; }},
        RefusedRecordCase{"NoFieldRow", [](GameRecord& r, KXStageData&) { r.FieldLevel = 2; }},
        RefusedRecordCase{"UnknownStage", [](GameRecord& r, KXStageData&) { r.StageUID = 32; }},
        RefusedRecordCase{"UnknownStageKind", [](GameRecord& r, KXStageData&) { r.StageKind = 7; }},
        RefusedRecordCase{"LayoutEdited",
                          [](GameRecord&, KXStageData& s) { s.LayerData->BlockList[20]->Value02 = 1; }},
        RefusedRecordCase{"LayoutGrewAnEmptyRow",
                          [](GameRecord&, KXStageData& s) {
                              // An Empty block becomes no cell, so the board would play the same,
                              // yet its row adds ten bytes to the checksum and the record no
                              // longer matches.
                              auto row = std::make_unique<KXBlockInfo>();
                              row->BlockType = BlockType::Empty;
                              s.LayerData->BlockList.push_back(std::move(row));
                          }}),
    [](const ::testing::TestParamInfo<RefusedRecordCase>& info) { return std::string(info.param.name); });

TEST_F(StageRecordTest, DamagedBytesAreRefused) {
    std::vector<std::uint8_t> bytes = GameRecordCodec::Encode(record_);
    // Losing a single byte at the end must be enough for a refusal; the call after it covers input
    // with no bytes at all.
    bytes.pop_back();
    EXPECT_FALSE(StageSetupBuilder::BuildFromRecord(StartMode::LoadLastStage, bytes).has_value());
    EXPECT_FALSE(StageSetupBuilder::BuildFromRecord(StartMode::LoadLastStage, {}).has_value());
}

}  // namespace
}  // namespace kx
