/*
 * Checks the path arithmetic in BoardMoveUtil with hand-built lists of FallPathSegment. Seg and
 * Column make the lists, and the tests ask for segments by turn, walk straight runs back and
 * forth, and turn a time or a progress into a board position. The numbers follow one convention: Y
 * grows downward, a cell is one unit wide, and time is counted in turns, with fractions between
 * them. The functions are called statically, so the tests share no state; only the window test
 * needs a BoardModel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/BoardModel.h"
#include "boardview/moves/BoardMoveUtil.h"

namespace kx {
namespace {

// With the defaults this is a plain downward step: the sides name where the block comes from, so
// Top means it falls towards larger Y, and the upward case further down passes Bottom instead. A
// portal step needs both sides, one for the way in and one for the way out.
FallPathSegment Seg(std::int32_t turn, BoardPoint from, BoardPoint to,
                    FulldownDirType out = FulldownDirType::Top, bool portal = false,
                    FulldownDirType in = FulldownDirType::Top) {
    FallPathSegment s;
    s.Turn = turn;
    s.From = from;
    s.To = to;
    s.ExitSide = out;
    s.EnterSide = in;
    s.ThroughPortal = portal;
    return s;
}

// A straight fall down column 2 from row 0 to row 4, one cell per pass.
std::vector<FallPathSegment> Column(int cells, int x = 2, int firstTurn = 0) {
    // Turns rise by one per cell without a gap, which keeps the whole list one straight run.
    // Column(3) holds turns 0, 1 and 2 and ends in row 3, one row more than its last turn.
    std::vector<FallPathSegment> list;
    for (int i = 0; i < cells; ++i) {
        list.push_back(Seg(firstTurn + i, {x, i}, {x, i + 1}));
    }
    return list;
}

TEST(BoardMoveUtilTest, EmptyListAnswersNoneSegmentsAndNoRunningPath) {
    const std::vector<FallPathSegment> empty;
    EXPECT_TRUE(BoardMoveUtil::IsNone(BoardMoveUtil::FirstSegment(empty)));
    EXPECT_TRUE(BoardMoveUtil::IsNone(BoardMoveUtil::LastSegment(empty)));
    EXPECT_FALSE(BoardMoveUtil::IsPathRunning(empty, 0));
    // With no last turn to wait for, the empty list counts as already finished at turn 0.
    EXPECT_TRUE(BoardMoveUtil::IsAtOrPastLastTurn(empty, 0));
    const FallPathSegment none = BoardMoveUtil::NoneSegment();
    EXPECT_EQ(none.From, BoardPoint(0, 0));
    EXPECT_FALSE(none.ThroughPortal);
}

TEST(BoardMoveUtilTest, SegmentQueriesByTurn) {
    std::vector<FallPathSegment> list = {Seg(0, {0, 0}, {0, 1}), Seg(2, {0, 1}, {0, 2}),
                                         Seg(2, {0, 2}, {0, 3}), Seg(5, {0, 3}, {0, 4})};
    // Two segments share turn 2: the first is answered.
    EXPECT_EQ(BoardMoveUtil::SegmentAtTurn(list, 2).To, BoardPoint(0, 2));
    EXPECT_TRUE(BoardMoveUtil::IsNone(BoardMoveUtil::SegmentAtTurn(list, 1)));
    // When turns repeat, this query takes the later entry while SegmentAtTurn takes the earlier
    // one: the turn 2 segments end in rows 2 and 3, and turn 4 finds the one ending in row 3.
    EXPECT_EQ(BoardMoveUtil::LastSegmentNotAfter(list, 4).To, BoardPoint(0, 3));
    EXPECT_TRUE(BoardMoveUtil::IsNone(BoardMoveUtil::LastSegmentNotAfter({Seg(3, {0, 0}, {0, 1})}, 2)));
    // The path still counts as running one turn after its last segment: that segment has turn 5,
    // so turn 6 is running and turn 7 is not.
    EXPECT_TRUE(BoardMoveUtil::IsPathRunning(list, 6));
    EXPECT_FALSE(BoardMoveUtil::IsPathRunning(list, 7));
}

TEST(BoardMoveUtilTest, FallLawMatchesTheTurnsPerDistance) {
    struct Case {
        float cells;
        float turns;
    };
    // With the defaults (gravity 1, power 1.9) a long drop visibly accelerates.
    for (const Case c : {Case{1, 1.44f}, Case{2, 2.07f}, Case{4, 2.99f}, Case{8, 4.30f}}) {
        // The expected turns fit distance = 0.5 * turns^1.9. For 4 cells, 2.99^1.9 is about 8, and
        // half of that is 4. The next check feeds the time back, so the two functions must stay
        // inverses of each other.
        EXPECT_NEAR(BoardMoveUtil::TimeForFallDistance(c.cells), c.turns, 0.01f) << c.cells;
        EXPECT_NEAR(BoardMoveUtil::FallDistance(BoardMoveUtil::TimeForFallDistance(c.cells)), c.cells, 1e-4f);
    }
}

TEST(BoardMoveUtilTest, RunStartSkipsMovesOutsideTheWindowWhileTheRunEndIgnoresIt) {
    BoardModel board;
    board.Init();
    board.Setup(5, 8, false);
    board.SetActiveWindow(3, 3, 3, 5);
    // Rows 0..2 lie above the window: the moves ending there neither join nor break the run walked back.
    const auto list = Column(6);
    // The segment of turn 2 goes from row 2 to row 3, so it is the earliest one that ends inside
    // the window. Without a board there is no window to test and the walk reaches turn 0.
    EXPECT_EQ(BoardMoveUtil::StraightRunStart(list, list[5], &board).Turn, 2);
    EXPECT_EQ(BoardMoveUtil::StraightRunStart(list, list[5], nullptr).Turn, 0);
    EXPECT_EQ(BoardMoveUtil::StraightRunEnd(list, list[0]).Turn, 5);
}

TEST(BoardMoveUtilTest, StraightRunBreaksAtASideStepAndAGapOfTurns) {
    std::vector<FallPathSegment> list = {Seg(0, {2, 0}, {2, 1}), Seg(1, {2, 1}, {3, 2}),
                                         Seg(2, {3, 2}, {3, 3}), Seg(3, {3, 3}, {3, 4}),
                                         Seg(6, {3, 4}, {3, 5})};
    // Turn 1 moves from column 2 to column 3 and so ends the walk back at turn 2. Going forward,
    // turn 3 is followed by turn 6 instead of 4, which ends the run although the cells still join
    // up.
    EXPECT_EQ(BoardMoveUtil::StraightRunStart(list, list[3], nullptr).Turn, 2);
    EXPECT_EQ(BoardMoveUtil::StraightRunEnd(list, list[2]).Turn, 3);
    EXPECT_EQ(BoardMoveUtil::StraightRunEnd(list, list[0]).Turn, 0);
}

TEST(BoardMoveUtilTest, PortalHopKeepsTheRunGoingAndJumpsAtHalfACell) {
    // (1,2) enters a portal downward and comes out of (4,0) downward into (4,1).
    std::vector<FallPathSegment> list = {
        Seg(0, {1, 1}, {1, 2}), Seg(1, {1, 2}, {4, 1}, FulldownDirType::Top, true, FulldownDirType::Top),
        Seg(2, {4, 1}, {4, 2})};
    EXPECT_TRUE(BoardMoveUtil::IsStraightStep(list[1]));
    EXPECT_EQ(BoardMoveUtil::StraightRunEnd(list, list[0]).Turn, 2);
    EXPECT_EQ(BoardMoveUtil::StraightRunStart(list, list[2], nullptr).Turn, 0);

    const FallPathSegment& hop = list[1];
    // Before half a cell the block sinks into the entrance, after it rises from the cell behind the exit.
    const float sink = hop.Turn + BoardMoveUtil::TimeForFallDistance(0.25f);
    const float rise = hop.Turn + BoardMoveUtil::TimeForFallDistance(0.75f);
    // Both times are measured from the turn of the hop. At a quarter cell the block is at 2 + 0.25
    // in the entrance column; at three quarters it is a quarter cell short of row 1 in the exit
    // column, at 0.75. Turn 3 is two turns in, more than one cell needs, so the position stays on
    // the target.
    const BoardVector a = BoardMoveUtil::AcceleratedStepPosition(hop, sink);
    const BoardVector b = BoardMoveUtil::AcceleratedStepPosition(hop, rise);
    EXPECT_FLOAT_EQ(a.X, 1.0f);
    EXPECT_NEAR(a.Y, 2.25f, 1e-4f);
    EXPECT_FLOAT_EQ(b.X, 4.0f);
    EXPECT_NEAR(b.Y, 0.75f, 1e-4f);
    EXPECT_EQ(BoardMoveUtil::AcceleratedStepPosition(hop, 3.0f), BoardVector(4.0f, 1.0f));
}

TEST(BoardMoveUtilTest, StraightRunPositionNeverOvershootsTheLastCell) {
    const auto list = Column(3);
    // Three cells take about 2.57 turns under the fall law, so sampling up to 6 covers the fall
    // and a long stretch after it, where the position must be held at row 3.
    for (float t = 0.0f; t < 6.0f; t += 0.05f) {
        const RunSample sample = BoardMoveUtil::StraightRunPosition(list, list[0], list[2], t);
        EXPECT_LE(sample.position.Y, 3.0f) << t;
        EXPECT_FLOAT_EQ(sample.position.X, 2.0f);
    }
    EXPECT_EQ(BoardMoveUtil::StraightRunPosition(list, list[0], list[2], 10.0f).position,
              BoardVector(2.0f, 3.0f));
}

TEST(BoardMoveUtilTest, SideStepCurvesOnlyWhenItAlsoFalls) {
    struct Case {
        FallPathSegment step;
        float progress;
        BoardVector expected;
    };
    // About 0.33, so halfway through a diagonal step the block has covered half the width but only
    // a third of the height.
    const float half = std::pow(0.5f, 1.6f);
    const Case cases[] = {
        // Diagonal down-right: drifts sideways linearly and drops along progress^1.6.
        {Seg(0, {1, 1}, {2, 2}), 0.5f, {1.5f, 1.0f + half}},
        {Seg(0, {1, 1}, {2, 2}), 1.0f, {2.0f, 2.0f}},
        // Upward gravity: the curve goes up.
        {Seg(0, {1, 3}, {0, 2}, FulldownDirType::Bottom), 0.5f, {0.5f, 3.0f - half}},
        // No fall along the main axis: only the cross axis moves.
        {Seg(0, {1, 1}, {2, 1}), 0.5f, {1.5f, 1.0f}},
    };
    for (const Case& c : cases) {
        const BoardVector p = BoardMoveUtil::SideStepPosition(c.step, 0.0f, c.progress);
        EXPECT_NEAR(p.X, c.expected.X, 1e-4f);
        EXPECT_NEAR(p.Y, c.expected.Y, 1e-4f);
    }
    // A lead behind the start keeps the block behind its target, never past it.
    EXPECT_LE(BoardMoveUtil::SideStepPosition(Seg(0, {1, 1}, {2, 2}), 5.0f, 0.5f).Y, 2.0f);
}

TEST(BoardMoveUtilTest, HiddenHopGoesToTheEntryThenComesBackFromTheExit) {
    // Each half of the progress covers one leg. At 0.25 the block is halfway from column 0 to the
    // entry at -1, and at 0.75 it is halfway from the exit at 4 back to column 3.
    const FallPathSegment hop = Seg(0, {0, 0}, {3, 0}, FulldownDirType::Left);
    const BoardVector entry{-1.0f, 0.0f};
    const BoardVector exit{4.0f, 0.0f};
    EXPECT_EQ(BoardMoveUtil::PositionThroughHiddenHop(hop, 0.25f, entry, exit), BoardVector(-0.5f, 0.0f));
    EXPECT_EQ(BoardMoveUtil::PositionThroughHiddenHop(hop, 0.75f, entry, exit), BoardVector(3.5f, 0.0f));
    EXPECT_EQ(BoardMoveUtil::PositionThroughHiddenHop(hop, 1.0f, entry, exit), BoardVector(3.0f, 0.0f));
}

TEST(BoardMoveUtilTest, DirectionHelpers) {
    // The answer is the side of the target cell that the mover crosses: going from column 2 to
    // column 1 it comes in through the right side.
    EXPECT_EQ(BoardMoveUtil::GetEntrySide({2, 2}, {1, 2}), FulldownDirType::Right);
    EXPECT_EQ(BoardMoveUtil::GetEntrySide({2, 2}, {3, 2}), FulldownDirType::Left);
    EXPECT_EQ(BoardMoveUtil::GetEntrySide({2, 2}, {2, 1}), FulldownDirType::Bottom);
    EXPECT_EQ(BoardMoveUtil::GetEntrySide({2, 2}, {2, 3}), FulldownDirType::Top);
    EXPECT_FALSE(BoardMoveUtil::IsNotOpposite(FulldownDirType::Left, FulldownDirType::Right));
    EXPECT_TRUE(BoardMoveUtil::IsNotOpposite(FulldownDirType::Left, FulldownDirType::Top));
    // Top steps one row up and the last argument shifts along the other axis, giving (4, 2). A
    // value outside the enum yields (0, 0), which is also a real cell, so the result alone doesn't
    // tell the two apart.
    EXPECT_EQ(BoardMoveUtil::GetNeighbour({3, 3}, FulldownDirType::Top, 1), BoardPoint(4, 2));
    EXPECT_EQ(BoardMoveUtil::GetNeighbour({3, 3}, static_cast<FulldownDirType>(9), 1), BoardPoint(0, 0));
}

}  // namespace
}  // namespace kx
