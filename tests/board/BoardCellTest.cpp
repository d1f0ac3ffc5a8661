/*
 * Pins down the rules of a single cell record: how its setters limit values, how it classifies its
 * block, what a reset keeps and how the pool hands records out again. MakeCell supplies simple
 * blocks, while WornCell supplies a record full of leftovers, so that a field forgotten by a reset
 * shows up. The two ways of resetting a cell to a spawn entry's block are run side by side and
 * compared field by field.
 */
#include <gtest/gtest.h>

#include "board/BoardCell.h"
#include "board/BoardCellPool.h"

namespace kx {
namespace {

// Gimmick hit points are always 1 here, even for a plain colour. Prop hit points are 1 only if a
// prop is given, so an unpropped cell has none.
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
    // Room for 16 segments is reserved from the start, so a fall path of that length needs no
    // reallocation.
    EXPECT_GE(cell.FallPath.capacity(), 16u);
}

TEST(BoardCell, HitPointsAreCappedOnlyInTheirMaximum) {
    BoardCell cell;
    // The current value keeps the full 150 and only the maximum is cut to 100, so the current
    // value can exceed the maximum.
    cell.SetGimmickHp(150);
    EXPECT_EQ(cell.GimmickHp, 150);
    EXPECT_EQ(cell.GimmickMaxHp, 100);
    // This setter has no lower limit: -3 goes into both the current value and the maximum.
    cell.SetPropHp(-3);
    EXPECT_EQ(cell.PropHp, -3);
    EXPECT_EQ(cell.PropMaxHp, -3);
    cell.SetPropHp(2);
    // Adding does stop at zero: 2 - 5 would be -3, but 0 is stored.
    cell.AddPropHp(-5);
    EXPECT_EQ(cell.PropHp, 0);
    // The clamped setter raises -4 to 0 and leaves the maximum of 100 from the earlier call alone.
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
    // A plain write reaches only this field, so the shown level is still 3 until the sync copies
    // the 7 over.
    cell.Level = 7;
    cell.SyncShownLevel();
    EXPECT_EQ(cell.ShownLevel, 7);
}

// One block with the answers expected of it. The name is printed when a check fails, since the
// loop gives no other hint of the row.
struct ClassCase {
    const char* name;
    BoardCell cell;
    bool matchable;
    bool movable;
    bool canBeHit;
    BlockType matchType;
};

TEST(BoardCell, ClassificationOfTheBlockKinds) {
    // The rows sit at the borders of the rules. A merge block of level 19 can match, but level 20
    // cannot, although it still reports a match type. A bubble around level 19 takes the match
    // type away yet leaves the block movable. A cell without a block answers Empty, while gimmicks
    // that never match answer None.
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
    // An empty cell is not a movable block, as the table shows, but it can take part in a swap,
    // which is the question asked here.
    EXPECT_TRUE(BoardCell().IsEmptyOrMovable());
}

TEST(BoardCell, MatchedOrBrokenBlocksDoNotMatch) {
    BoardCell cell = MakeCell(BlockType::Red, GimmickType::Normal);
    cell.Matched = true;
    EXPECT_FALSE(cell.IsMatchable());
    EXPECT_FALSE(cell.CanBeHit());
    // Clears Matched, so that the next check tests PropBroken alone. The second call has to clear
    // PropBroken as well for the cell to match again.
    cell.ClearMatchFlags();
    cell.PropBroken = true;
    EXPECT_FALSE(cell.IsMatchable());
    cell.ClearMatchFlags();
    EXPECT_TRUE(cell.IsMatchable());
}

TEST(BoardCell, ArrivalPriorityCountsTurnsTwiceAndTheMadeFlag) {
    BoardCell cell;
    // Without a fall path or a made flag the priority is -1.
    EXPECT_EQ(cell.GetArrivalPriority(), -1);
    cell.AddFallPathSegment(1, {0, 0}, {0, 1}, FulldownDirType::Top, FulldownDirType::Top, false, 0, false,
                            PipeType::None);
    cell.AddFallPathSegment(3, {0, 1}, {0, 2}, FulldownDirType::Top, FulldownDirType::Top, true, 3, false,
                            PipeType::None);
    cell.MarkMadeThisStep();
    // Ageing moves the flag from this step to the last one, and the priority below counts it
    // there.
    cell.AgeMadeFlag();
    EXPECT_EQ(cell.MadeLastStep, 1);
    EXPECT_FALSE(cell.MadeThisStep);
    // The last segment's turn of 3 counts twice and the made flag adds one: 2 * 3 + 1 = 7.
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
    // The id and position must survive, because the board still finds the record of a destroyed
    // block by its id. The flags for a new or just made block survive too, so code that recycles a
    // record for another stage has to clear them separately.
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

// A record that has been through a stage: every field that Reset or SetBlock writes holds something else.
BoardCell WornCell() {
    BoardCell cell = MakeCell(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::Ice, 5);
    cell.BlockId = 9;
    cell.SetPosition(2, 6);
    cell.IsNewBlock = true;
    cell.IsStageBlock = cell.PresentBoxTriggered = cell.MissionCounted = true;
    cell.Matched = cell.PropBroken = true;
    cell.MadeThisStep = true;
    cell.MadeLastStep = 1;
    cell.StepBlocked = cell.WaitPending = cell.WaitFlag = cell.Selectable = true;
    // New cells hold -1 in MoveTurn and VisitTurn, so 3 makes a missed reset visible.
    cell.WaitTurn = cell.MoveTurn = cell.VisitTurn = 3;
    cell.PortalFrom = {1, 1};
    cell.SpawnEntry = BlockSpawnEntry{};
    cell.SetLevelValues(6, 7, 8);
    // Set after SetLevelValues, which writes the shown copies too. The level is now 6 and the
    // shown level 2, so mixing up the two is noticed.
    cell.SetShownLevel(2);
    cell.AddFallPathSegment(0, {2, 5}, {2, 6}, FulldownDirType::Top, FulldownDirType::Top, false, 0, false,
                            PipeType::None);
    return cell;
}

// Compares field by field, so a field added to the record is covered only once it is added here.
// For the fall path only the length is compared, and for the spawn entry only whether there is
// one. Expectations rather than assertions let one run report every field that differs.
void ExpectSameRecord(const BoardCell& a, const BoardCell& b) {
    EXPECT_EQ(a.BlockId, b.BlockId);
    EXPECT_EQ(a.BlockType, b.BlockType);
    EXPECT_EQ(a.GimmickType, b.GimmickType);
    EXPECT_EQ(a.PropType, b.PropType);
    EXPECT_EQ(a.Level, b.Level);
    EXPECT_EQ(a.Matched, b.Matched);
    EXPECT_EQ(a.PropBroken, b.PropBroken);
    EXPECT_EQ(a.IsNewBlock, b.IsNewBlock);
    EXPECT_EQ(a.IsStageBlock, b.IsStageBlock);
    EXPECT_EQ(a.PresentBoxTriggered, b.PresentBoxTriggered);
    EXPECT_EQ(a.MissionCounted, b.MissionCounted);
    EXPECT_EQ(a.MadeThisStep, b.MadeThisStep);
    EXPECT_EQ(a.StepBlocked, b.StepBlocked);
    EXPECT_EQ(a.MadeLastStep, b.MadeLastStep);
    EXPECT_EQ(a.Position, b.Position);
    EXPECT_EQ(a.WaitPending, b.WaitPending);
    EXPECT_EQ(a.WaitFlag, b.WaitFlag);
    EXPECT_EQ(a.Selectable, b.Selectable);
    EXPECT_EQ(a.WaitTurn, b.WaitTurn);
    EXPECT_EQ(a.MoveTurn, b.MoveTurn);
    EXPECT_EQ(a.VisitTurn, b.VisitTurn);
    EXPECT_EQ(a.PortalFrom, b.PortalFrom);
    EXPECT_EQ(a.FallPath.size(), b.FallPath.size());
    EXPECT_EQ(a.GimmickHp, b.GimmickHp);
    EXPECT_EQ(a.GimmickMaxHp, b.GimmickMaxHp);
    EXPECT_EQ(a.ShownLevel, b.ShownLevel);
    EXPECT_EQ(a.ShownValue2, b.ShownValue2);
    EXPECT_EQ(a.Value2, b.Value2);
    EXPECT_EQ(a.ShownValue3, b.ShownValue3);
    EXPECT_EQ(a.Value3, b.Value3);
    EXPECT_EQ(a.PropHp, b.PropHp);
    EXPECT_EQ(a.PropMaxHp, b.PropMaxHp);
    EXPECT_EQ(a.SpawnEntry.has_value(), b.SpawnEntry.has_value());
}

TEST(BoardCell, ResetToBlockIsAResetAndThenTheEntrysBlock) {
    // The brick's 150 and the ice's 120 lie above 100, where a maximum is capped, so both ways of
    // setting the block must treat large hit points alike.
    const struct {
        BlockType block;
        GimmickType gimmick;
        PropType prop;
        std::int32_t gimmickHp;
        std::int32_t propHp;
        std::int32_t level;
    } cases[] = {
        {BlockType::Red, GimmickType::Normal, PropType::None, 0, 0, 1},
        {BlockType::Gimmick, GimmickType::G_Brick, PropType::None, 150, 0, 0},
        {BlockType::Sky, GimmickType::Normal, PropType::Ice, 0, 120, 3},
    };
    for (const auto& c : cases) {
        BlockSpawnEntry entry;
        entry.Set(SpawnMode::Global, c.block, c.gimmick, c.prop, c.gimmickHp, c.propHp, c.level, 4, 5, 1.0f);
        // Both sides start from the same worn record. Starting from a new cell would hide a field
        // that ResetToBlock forgets, because it would already hold the default.
        BoardCell expected = WornCell();
        expected.Reset();
        expected.SetBlock(entry.BlockType, entry.GimmickType, entry.PropType, entry.GimmickHp, entry.PropHp,
                          entry.Level, entry.Value2, entry.Value3);
        BoardCell cell = WornCell();
        cell.ResetToBlock(entry);
        ExpectSameRecord(cell, expected);
    }
}

TEST(BoardCell, ResetToBlockStampsTheRow) {
    BoardChanges changes;
    changes.Reset(8);
    BoardCell cell;
    cell.AttachChanges(&changes);
    cell.SetPosition(1, 5);
    // Read after attaching and positioning, so that only a stamp made by ResetToBlock can be
    // greater. The row stamped is the cell's y, 5.
    const std::uint64_t seen = changes.Count();
    BlockSpawnEntry entry;
    entry.Set(SpawnMode::Global, BlockType::Red, GimmickType::Normal, PropType::None, 0, 0, 1, 0, 0, 1.0f);
    cell.ResetToBlock(entry);
    EXPECT_GT(changes.RowStamp(5), seen);
}

TEST(BoardCellPool, ReleaseAllHandsTheSameRecordsOutAgainInOrder) {
    BoardCellPool pool;
    BoardCell* first = pool.Take(BlockType::Empty);
    BoardCell* second = pool.Take(BlockType::Empty);
    EXPECT_NE(first, second);
    // The records stay in the pool, so the two pointers remain valid. A released record is marked
    // None, not Empty, until it is taken again.
    pool.ReleaseAll();
    EXPECT_EQ(first->BlockType, BlockType::None);
    EXPECT_EQ(pool.Take(BlockType::Empty), first);
    EXPECT_EQ(pool.Take(BlockType::Empty), second);
    // Still two after four takes, so the second round made no new records.
    EXPECT_EQ(pool.Size(), 2u);
}

}  // namespace
}  // namespace kx
