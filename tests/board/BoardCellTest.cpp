#include <gtest/gtest.h>

#include "board/BoardCell.h"
#include "board/BoardCellPool.h"

namespace kx {
namespace {

BoardCell MakeCell(BlockType block, GimmickType gimmick, PropType prop = PropType::None,
                   std::int32_t level = 0) {
    BoardCell cell;
    cell.SetBlock(block, gimmick, prop, 1, prop == PropType::None ? 0 : 1, level, 0, 0);
    return cell;
}

TEST(BoardCell, NewCellIsEmpty) {
    const BoardCell cell;
    EXPECT_EQ(cell.BlockType, BlockType::Empty);
    EXPECT_EQ(cell.GimmickType, GimmickType::Normal);
    EXPECT_EQ(cell.MoveTurn, -1);
    EXPECT_EQ(cell.VisitTurn, -1);
    EXPECT_EQ(cell.GetLastFallPoint(), BoardPoint::None());
    EXPECT_GE(cell.FallPath.capacity(), 16u);
}

TEST(BoardCell, HitPointsAreCappedOnlyInTheirMaximum) {
    BoardCell cell;
    cell.SetGimmickHp(150);
    EXPECT_EQ(cell.GimmickHp, 150);
    EXPECT_EQ(cell.GimmickMaxHp, 100);
    cell.SetPropHp(-3);
    EXPECT_EQ(cell.PropHp, -3);
    EXPECT_EQ(cell.PropMaxHp, -3);
    cell.SetPropHp(2);
    cell.AddPropHp(-5);
    EXPECT_EQ(cell.PropHp, 0);
    cell.SetGimmickHpClamped(-4);
    EXPECT_EQ(cell.GimmickHp, 0);
    EXPECT_EQ(cell.GimmickMaxHp, 100);
    cell.SetShownLevel(-2);
    EXPECT_EQ(cell.ShownLevel, 0);
}

TEST(BoardCell, SettersWriteBothCopies) {
    BoardCell cell;
    cell.SetLevelValues(3, 4, 5);
    EXPECT_EQ(cell.ShownLevel, 3);
    EXPECT_EQ(cell.ShownValue2, 4);
    EXPECT_EQ(cell.ShownValue3, 5);
    cell.Level = 7;
    cell.SyncShownLevel();
    EXPECT_EQ(cell.ShownLevel, 7);
}

struct ClassCase {
    const char* name;
    BoardCell cell;
    bool matchable;
    bool movable;
    bool canBeHit;
    BlockType matchType;
};

TEST(BoardCell, ClassificationOfTheBlockKinds) {
    const ClassCase cases[] = {
        {"red", MakeCell(BlockType::Red, GimmickType::Normal), true, true, true, BlockType::Red},
        {"merge 19", MakeCell(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 19), true, true,
         true, BlockType::MatchMerge19},
        {"merge 20", MakeCell(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 20), false, true,
         true, BlockType::MatchMerge20},
        {"merge 19 bubble", MakeCell(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::Bubble, 19),
         false, true, true, BlockType::None},
        {"present box", MakeCell(BlockType::Gimmick, GimmickType::G_PresentBox), false, true, true,
         BlockType::None},
        {"brick", MakeCell(BlockType::Gimmick, GimmickType::G_Brick), false, false, true, BlockType::None},
        {"round wall", MakeCell(BlockType::Gimmick, GimmickType::G_RoundWall), false, false, false,
         BlockType::None},
        {"empty", BoardCell(), false, false, false, BlockType::Empty},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.cell.IsMatchable(), c.matchable) << c.name;
        EXPECT_EQ(c.cell.IsMovableBlock(), c.movable) << c.name;
        EXPECT_EQ(c.cell.CanBeHit(), c.canBeHit) << c.name;
        EXPECT_EQ(c.cell.GetMatchType(), c.matchType) << c.name;
    }
    EXPECT_TRUE(BoardCell().IsEmptyOrMovable());
}

TEST(BoardCell, MatchedOrBrokenBlocksDoNotMatch) {
    BoardCell cell = MakeCell(BlockType::Red, GimmickType::Normal);
    cell.Matched = true;
    EXPECT_FALSE(cell.IsMatchable());
    EXPECT_FALSE(cell.CanBeHit());
    cell.ClearMatchFlags();
    cell.PropBroken = true;
    EXPECT_FALSE(cell.IsMatchable());
    cell.ClearMatchFlags();
    EXPECT_TRUE(cell.IsMatchable());
}

TEST(BoardCell, ArrivalPriorityCountsTurnsTwiceAndTheMadeFlag) {
    BoardCell cell;
    EXPECT_EQ(cell.GetArrivalPriority(), -1);
    cell.AddFallPathSegment(1, {0, 0}, {0, 1}, FulldownDirType::Top, FulldownDirType::Top, false, 0, false,
                            PipeType::None);
    cell.AddFallPathSegment(3, {0, 1}, {0, 2}, FulldownDirType::Top, FulldownDirType::Top, true, 3, false,
                            PipeType::None);
    cell.MarkMadeThisStep();
    cell.AgeMadeFlag();
    EXPECT_EQ(cell.MadeLastStep, 1);
    EXPECT_FALSE(cell.MadeThisStep);
    EXPECT_EQ(cell.GetArrivalPriority(), 7);
    EXPECT_EQ(cell.GetLastFallPoint(), BoardPoint(0, 2));
    EXPECT_EQ(cell.GetFallPathSegment(1).LastTurn, 3);
    EXPECT_TRUE(cell.GetFallPathSegment(1).IsWaitDone());
}

TEST(BoardCell, ResetKeepsIdentityAndMadeFlags) {
    BoardCell cell = MakeCell(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::Ice, 5);
    cell.BlockId = 12;
    cell.SetPosition(3, 4);
    cell.IsNewBlock = true;
    cell.MadeLastStep = 1;
    cell.Matched = true;
    cell.SpawnEntry = BlockSpawnEntry{};
    cell.AddFallPathSegment(0, {0, 0}, {0, 1}, FulldownDirType::Top, FulldownDirType::Top, false, 0, false,
                            PipeType::None);
    cell.Reset();
    EXPECT_EQ(cell.BlockId, 12u);
    EXPECT_EQ(cell.Position, BoardPoint(3, 4));
    EXPECT_TRUE(cell.IsNewBlock);
    EXPECT_EQ(cell.MadeLastStep, 1);
    EXPECT_EQ(cell.BlockType, BlockType::Empty);
    EXPECT_EQ(cell.PropType, PropType::None);
    EXPECT_EQ(cell.Level, 0);
    EXPECT_FALSE(cell.Matched);
    EXPECT_FALSE(cell.SpawnEntry.has_value());
    EXPECT_EQ(cell.GetFallPathCount(), 0u);
}

TEST(BoardCellPool, ReleaseAllHandsTheSameRecordsOutAgainInOrder) {
    BoardCellPool pool;
    BoardCell* first = pool.Take(BlockType::Empty);
    BoardCell* second = pool.Take(BlockType::Empty);
    EXPECT_NE(first, second);
    pool.ReleaseAll();
    EXPECT_EQ(first->BlockType, BlockType::None);
    EXPECT_EQ(pool.Take(BlockType::Empty), first);
    EXPECT_EQ(pool.Take(BlockType::Empty), second);
    EXPECT_EQ(pool.Size(), 2u);
}

}  // namespace
}  // namespace kx
