/*
 * Exercises the whole board: setting it up, looking cells up, moving records, loading stage
 * entries and linking layouts. The fixture gives each test a 9 by 12 board, and some tests set it
 * up again with another size or text. Cells are records owned through a pool, and a move exchanges
 * records rather than their contents, so many checks compare pointers. Records also pass from one
 * stage to the next, within a board or through a shelf shared by boards, and must then look new.
 */
#include <gtest/gtest.h>

#include "BoardBuilder.h"
#include "board/BoardModel.h"

namespace kx {
namespace {

class BoardModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        board.Init();
        board.Setup(9, 12, false);
    }
    BoardModel board;
};

TEST_F(BoardModelTest, SetupNumbersTheRecordsRowByRow) {
    EXPECT_EQ(board.GetCellCount(), 108);
    EXPECT_EQ(board.GetCell(0, 0)->BlockId, 1u);
    // Ids count from 1 along the rows: 8 + 11 * 9 + 1 = 108. Id 0 therefore belongs to no cell.
    EXPECT_EQ(board.GetCell(8, 11)->BlockId, 108u);
    EXPECT_EQ(board.GetCell(8, 11)->Position, BoardPoint(8, 11));
    EXPECT_EQ(board.GetCellLayout(8, 11)->Position, BoardPoint(8, 11));
    // Layouts start out unusable, so a stage or a test has to switch on the cells it wants.
    EXPECT_EQ(board.GetCellLayout(8, 11)->Usable, CellUsableType::Unusable);
    EXPECT_EQ(board.ActiveY1, 12);
}

// 46341 x 46341 once overflowed the cell count; a size beyond the limits makes no board at all.
TEST_F(BoardModelTest, ASizeBeyondTheLimitsMakesNoBoard) {
    // 46341 squared is 2147488281, just above the largest 32-bit signed value of 2147483647. The
    // next two pairs go one past the limit on a single axis, and the last one has a negative
    // width.
    for (const auto& [x, y] : {std::pair{46341, 46341}, std::pair{BoardModel::kMaxSizeX + 1, 1},
                               std::pair{1, BoardModel::kMaxSizeY + 1}, std::pair{-3, 4}}) {
        board.Setup(x, y, false);
        EXPECT_EQ(board.GetCellCount(), 0) << x << " x " << y;
        EXPECT_EQ(board.SizeX, 0);
        EXPECT_EQ(board.SizeY, 0);
        EXPECT_EQ(board.GetCell(0, 0), nullptr);
    }
    // The limits themselves are allowed, and a refused size does not keep the board from being set
    // up again.
    board.Setup(BoardModel::kMaxSizeX, BoardModel::kMaxSizeY, false);
    EXPECT_EQ(board.GetCellCount(), BoardModel::kMaxSizeX * BoardModel::kMaxSizeY);
}

TEST_F(BoardModelTest, LookupsOutsideTheBoardAnswerNone) {
    EXPECT_EQ(board.GetCell(9, 0), nullptr);
    EXPECT_EQ(board.GetCell(-1, 0), nullptr);
    EXPECT_EQ(board.GetCell(0, 12), nullptr);
    EXPECT_EQ(board.GetCellLayout(0, -1), nullptr);
    // Indices run from 0 to 107, so the count itself is the first one outside.
    EXPECT_EQ(board.GetCellByIndex(108), nullptr);
    EXPECT_EQ(board.GetCellByIndex(-1), nullptr);
    EXPECT_EQ(board.GetSupplyType(99, 0), SupplyType::None);
    EXPECT_EQ(board.FindCellById(0), nullptr);
    EXPECT_EQ(board.GetPositionById(500), BoardPoint::None());
    EXPECT_EQ(board.GetTransmissionTower(0), nullptr);
    // A change outside the board, or with no record to place, is refused with false. For a swap it
    // is enough that one of the two ends lies outside.
    EXPECT_FALSE(board.SetCell(9, 0, board.GetCell(0, 0)));
    EXPECT_FALSE(board.SetCell(0, 0, nullptr));
    EXPECT_FALSE(board.SwapCells(0, 0, 0, 12));
    EXPECT_FALSE(board.SwapCells(0, 0, -1, 0));
    // There is no result to check; the call only has to return without touching a cell.
    board.SetSupplyType(-1, -1, SupplyType::Normal);
}

TEST_F(BoardModelTest, ActiveWindowAndItsMargins) {
    // Start row 4 and height 8 make rows 4 to 11 active. ActiveY1 is 12, the first row below them.
    board.SetActiveWindow(3, 2, 4, 8);
    EXPECT_EQ(board.ActiveY0, 4);
    EXPECT_EQ(board.ActiveY1, 12);
    EXPECT_EQ(board.MinSupplyY, 3);
    EXPECT_EQ(board.MinSupplyYWithPrev, 2);
    EXPECT_FALSE(board.IsInActiveArea(0, 3));
    // The margin reaches upwards only: row 3 is taken in, while row 12 below stays out.
    EXPECT_TRUE(board.IsInActiveAreaWithMargin(0, 3));
    EXPECT_FALSE(board.IsInActiveAreaWithMargin(0, 12));
    EXPECT_TRUE(board.IsBelowActiveArea(0, 12));
    EXPECT_EQ(board.GetActiveHeight(), 8);
    // 8 + 8 would be 16, but the board has 12 rows, so the bottom is held at 12.
    board.SetActiveWindow(0, 0, 8, 8);
    EXPECT_EQ(board.GetActiveBottom(), 12);
    EXPECT_FALSE(board.IsInActiveAreaClamped(0, 13));
    EXPECT_EQ(board.GetActiveBottomWithMargin(), 12);
}

TEST_F(BoardModelTest, SwappingTwiceRestoresTheBoard) {
    BoardCell* a = board.GetCell(1, 1);
    BoardCell* b = board.GetCell(2, 1);
    // The records themselves change places, so a pointer follows its block. Both the stored
    // position and the lookup by id must be updated with them, or they would name the old cell.
    EXPECT_TRUE(board.SwapCells(1, 1, 2, 1));
    EXPECT_EQ(board.GetCell(1, 1), b);
    EXPECT_EQ(b->Position, BoardPoint(1, 1));
    EXPECT_EQ(board.GetPositionById(a->BlockId), BoardPoint(2, 1));
    EXPECT_TRUE(board.SwapCells(1, 1, 2, 1));
    EXPECT_EQ(board.GetCell(1, 1), a);
    EXPECT_EQ(a->Position, BoardPoint(1, 1));
}

TEST_F(BoardModelTest, MoveIntoEmptyNeedsABlockAndAHole) {
    board.GetCell(0, 0)->SetBlock(BlockType::Red, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
    // Refused because the source is empty. The last call of this test fails for the other reason:
    // its target is already filled.
    EXPECT_FALSE(board.MoveIntoEmpty(0, 1, 0, 2));
    EXPECT_TRUE(board.MoveIntoEmpty(0, 0, 0, 1));
    EXPECT_EQ(board.GetCell(0, 1)->BlockType, BlockType::Red);
    board.GetCell(0, 2)->SetBlock(BlockType::Red, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
    EXPECT_FALSE(board.MoveIntoEmpty(0, 1, 0, 2));
}

TEST_F(BoardModelTest, ADestroyedBlockKeepsItsId) {
    BoardCell* cell = board.GetCell(4, 4);
    cell->SetBlock(BlockType::Green, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
    // True means that there was something to clear. The second call finds the cell already empty
    // and answers false, as does a call with null.
    EXPECT_TRUE(board.ResetCell(cell));
    EXPECT_EQ(board.FindCellById(cell->BlockId), cell);
    EXPECT_FALSE(board.ResetCell(cell));
    EXPECT_FALSE(board.ResetCell(nullptr));
}

TEST_F(BoardModelTest, MaxMergeLevelIgnoresCoveredBlocks) {
    // This sets the board up again as 3 by 2, replacing the fixture's 9 by 12. Plain colours count
    // as merge level 0.
    testing::FillBoard(board, {"RGY", "PSR"});
    EXPECT_EQ(board.GetMaxMergeLevel(), 0);
    board.GetCell(0, 0)->SetBlock(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::Ice, 1, 1, 20, 0,
                                  0);
    board.GetCell(1, 0)->SetBlock(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 1, 0, 6, 0,
                                  0);
    board.GetCell(2, 0)->SetBlock(BlockType::Gimmick, GimmickType::G_Brick, PropType::None, 1, 0, 9, 0, 0);
    // The 20 is under ice and the 9 belongs to a brick, so only the uncovered merge block of level
    // 6 counts.
    EXPECT_EQ(board.GetMaxMergeLevel(), 6);
}

TEST_F(BoardModelTest, SetupAgainRecyclesTheRecords) {
    BoardCell* first = board.GetCell(0, 0);
    board.AddMovingWalk({{MovingWalkType::Fill, 0, 0}});
    // A walk without cells is dropped, which is why the size below is 1.
    board.AddMovingWalk({});
    EXPECT_EQ(board.MovingWalks.size(), 1u);
    board.Setup(9, 12, true);
    // The pool hands its records out in the same order again, so the first cell gets its old
    // record and the pool still holds 108.
    EXPECT_EQ(board.GetCell(0, 0), first);
    EXPECT_EQ(board.CellPool.Size(), 108u);
    EXPECT_FALSE(board.HasMovingWalks());
    EXPECT_TRUE(board.HasPortals);
}

// What a stage leaves in its records: a new block's flags and the links of portals and moving walks.
void MarkAsPlayed(BoardModel& played) {
    for (BoardCell* cell : played.Cells) {
        // A cell's own Reset keeps this flag and MadeLastStep, so Setup has to clear them itself
        // when it recycles a record.
        cell->IsNewBlock = true;
        cell->MarkMadeThisStep();
        cell->MadeLastStep = 1;
    }
    for (CellLayout* layout : played.Layouts) {
        layout->SetPortal(PortalRole::Src, {1, 1});
        layout->SetMovingWalkLinks({0, 1}, {1, 0});
    }
}

void ExpectNewRecords(const BoardModel& board) {
    for (const BoardCell* cell : board.Cells) {
        // The id is printed on failure to tell which of the records kept something.
        EXPECT_FALSE(cell->IsNewBlock) << cell->BlockId;
        EXPECT_FALSE(cell->MadeThisStep) << cell->BlockId;
        EXPECT_EQ(cell->MadeLastStep, 0) << cell->BlockId;
        EXPECT_EQ(cell->BlockType, BlockType::Empty) << cell->BlockId;
    }
    for (const CellLayout* layout : board.Layouts) {
        EXPECT_EQ(layout->Portal, PortalRole::None);
        EXPECT_EQ(layout->PortalLink, BoardPoint::None());
        EXPECT_EQ(layout->MovingWalkPrev, BoardPoint::None());
        EXPECT_EQ(layout->MovingWalkNext, BoardPoint::None());
    }
}

// A stage set up on the records of an earlier one, in the same board or from the shelf a board that went
// left, starts from the same records as one on a new board, so a retried stage plays as its resume does.
TEST_F(BoardModelTest, RecycledRecordsStartAsNewOnes) {
    MarkAsPlayed(board);
    board.Setup(9, 12, false);
    ExpectNewRecords(board);

    {
        // The inner block ends this board's life, and that is what puts its 16 records on the
        // shelf.
        BoardModel played;
        played.Setup(4, 4, false);
        MarkAsPlayed(played);
    }
    const std::size_t shelved = BoardCellPool::ShelvedCount();
    // Other boards may have left records as well, so at least 16 are required rather than exactly
    // 16. Stopping here also keeps shelved - 16 from wrapping below zero.
    ASSERT_GE(shelved, 16u);
    BoardModel next;
    next.Setup(4, 4, false);
    EXPECT_EQ(BoardCellPool::ShelvedCount(), shelved - 16);
    EXPECT_EQ(next.CellPool.Size(), 16u);
    ExpectNewRecords(next);
}

TEST_F(BoardModelTest, StageEntryCopiesKindsValuesAndSpawnEntry) {
    StageCellEntry tower;
    tower.BlockType = BlockType::Gimmick;
    tower.GimmickType = GimmickType::G_TransmissionTower;
    tower.HP = 3;
    tower.Value01 = 5;
    tower.Value02 = 2;
    tower.PropHP = 0;
    BoardCell* cell = board.GetCell(2, 3);
    BoardModel::ApplyStageCellEntry(cell, &tower);
    EXPECT_EQ(cell->GimmickType, GimmickType::G_TransmissionTower);
    // The level comes from Value01. The shown level is 3, so it is not simply a copy of it.
    EXPECT_EQ(cell->Level, 5);
    EXPECT_EQ(cell->ShownLevel, 3);
    EXPECT_EQ(cell->GimmickMaxHp, 3);
    EXPECT_FALSE(cell->SpawnEntry.has_value());
    // Loading an entry is a static call that sees only the cell, so the board's list of towers has
    // to be refreshed afterwards.
    board.RefreshTransmissionTowers();
    EXPECT_EQ(board.GetTransmissionTowerCount(), 1);
    EXPECT_EQ(board.GetTransmissionTower(0), cell);

    StageCellEntry present;
    present.BlockType = BlockType::Gimmick;
    present.GimmickType = GimmickType::G_PresentBox;
    // Prop hit points come near the end here, after the values, unlike in SetBlock. The 1 is thus
    // the level and the 2 the prop hit points.
    present.SpawnBlock =
        StageBlockEntry{BlockType::Red, GimmickType::Normal, PropType::Ice, 0, 1, 0, 0, 2, 0.5f};
    BoardModel::ApplyStageCellEntry(board.GetCell(0, 0), &present);
    const auto& spawn = board.GetCell(0, 0)->SpawnEntry;
    // Must stop the test on failure, because the lines below read through the optional.
    ASSERT_TRUE(spawn.has_value());
    EXPECT_EQ(spawn->Mode, SpawnMode::Global);
    EXPECT_EQ(spawn->PropType, PropType::Ice);
    EXPECT_EQ(spawn->PropHp, 2);
    EXPECT_EQ(spawn->Level, 1);
    // The rate of 0.5 in the stage entry is not carried over; the spawn entry gets 0.
    EXPECT_EQ(spawn->Rate, 0.0f);
    BoardModel::ApplyStageCellEntry(nullptr, &present);
}

TEST_F(BoardModelTest, PortalsLinkBothEnds) {
    // The four numbers are the source's x and y, then the destination's, and each end stores the
    // position of the other.
    board.SetupPortals({{1, 2, 5, 6}});
    EXPECT_EQ(board.GetCellLayout(1, 2)->Portal, PortalRole::Src);
    EXPECT_EQ(board.GetCellLayout(1, 2)->PortalLink, BoardPoint(5, 6));
    EXPECT_EQ(board.GetCellLayout(5, 6)->Portal, PortalRole::Dest);
    EXPECT_EQ(board.GetCellLayout(5, 6)->PortalLink, BoardPoint(1, 2));
}

TEST_F(BoardModelTest, StreamLinksNeverPointAtThemselves) {
    CellLayout* layout = board.GetCellLayout(3, 3);
    layout->Upstream = {3, 2};
    // A link to the cell itself counts as no link, so the lookup answers null instead of a layout
    // that leads back to itself. A link that leaves the board, as set further down, is answered
    // the same way.
    layout->Downstream = {3, 3};
    EXPECT_EQ(board.GetUpstreamLayout(*layout), board.GetCellLayout(3, 2));
    EXPECT_EQ(board.GetDownstreamLayout(*layout), nullptr);
    layout->Upstream = {3, -1};
    EXPECT_EQ(board.GetUpstreamLayout(*layout), nullptr);
}

TEST_F(BoardModelTest, CollectWalksColumnByColumn) {
    testing::FillBoard(board, {"R.", "bG"});
    std::vector<BoardCell*> cells;
    // The ranges exclude their ends. Column 0 gives the red and the bubbled red, column 1 only the
    // green, so the empty cell is left out.
    board.CollectBlocks(0, 2, 0, 2, cells);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[1]->Position, BoardPoint(0, 1));
    // The same list is passed again and ends with 2 entries, so it is refilled and not added to.
    // The bubbled red is missing this time.
    board.CollectPlainOrLeveled(0, 2, 0, 2, cells);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1]->Position, BoardPoint(1, 1));
}

}  // namespace
}  // namespace kx
