#include <gtest/gtest.h>

#include <functional>

#include "BoardBuilder.h"
#include "BruteForce.h"
#include "board/MatchColourRows.h"
#include "board/MatchFinder.h"
#include "board/MatchShapeFactory.h"

namespace kx {
namespace {

class MatchFinderTest : public ::testing::Test {
protected:
    void Build(const std::vector<std::string>& rows) {
        testing::FillBoard(board, rows);
        finder.Init(&board, nullptr);
    }
    bool HasMove() {
        return finder.HasPossibleMove(board.ActiveX0, board.ActiveX1, board.ActiveY0,
                                      board.GetActiveBottom());
    }
    const MatchGroupList& Swaps() {
        return finder.GetPossibleSwaps(board.ActiveX0, board.ActiveX1, board.ActiveY0,
                                       board.GetActiveBottom());
    }
    std::vector<const MatchGroup*> GroupsOfSwap(BoardPoint a, BoardPoint b) {
        std::vector<const MatchGroup*> found;
        for (const auto& group : finder.Groups()) {
            if ((group->From == a && group->To == b) || (group->From == b && group->To == a)) {
                found.push_back(group.get());
            }
        }
        return found;
    }
    void TearDown() override { finder.ReleaseGroups(); }

    BoardModel board;
    MatchFinder finder;
};

TEST_F(MatchFinderTest, RegistersSevenShapesInPriorityOrder) {
    Build({"R"});
    ASSERT_EQ(finder.ShapeCount(), 7);
    const MatchShapeType expected[] = {
        MatchShapeType::Line2,       MatchShapeType::Line5, MatchShapeType::Cross5, MatchShapeType::Tree5,
        MatchShapeType::RightAngle5, MatchShapeType::Line4, MatchShapeType::Line3};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(finder.GetShape(i)->GetShapeType(), expected[i]);
    }
    EXPECT_EQ(finder.GetShape(7), nullptr);
    EXPECT_EQ(finder.GetShape(-1), nullptr);
    EXPECT_FALSE(finder.CanSwapMerge({0, 0}, {0, 0}));
}

// The shapes are fixed rules: a new finder takes the list a released one left, rebound to its own board, and
// it holds the same patterns a newly built list would.
TEST(MatchFinderShapes, ANewFinderTakesTheReleasedFindersShapesBoundToItsOwnBoard) {
    BoardModel first;
    testing::FillBoard(first, {"GYP", "YPG"});
    BoardModel second;
    testing::FillBoard(second, {"RRR", "GYP"});
    std::vector<const MatchShape*> released;
    {
        MatchFinder finder;
        finder.Init(&first, nullptr);
        for (int i = 0; i < finder.ShapeCount(); ++i) {
            released.push_back(finder.GetShape(i));
        }
        EXPECT_EQ(finder.GetShape(6)->FindPatternAt({0, 0}, BlockType::Red), nullptr);
        finder.Release();
    }
    MatchFinder finder;
    finder.Init(&second, nullptr);
    ASSERT_EQ(finder.ShapeCount(), static_cast<std::int32_t>(released.size()));
    const MatchShapeFactory factory;
    for (int i = 0; i < finder.ShapeCount(); ++i) {
        const MatchShape* shape = finder.GetShape(i);
        EXPECT_EQ(shape, released[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(shape->Patterns(), factory.Create(shape->GetShapeType())->Patterns()) << i;
    }
    EXPECT_NE(finder.GetShape(6)->FindPatternAt({0, 0}, BlockType::Red), nullptr);
    EXPECT_TRUE(finder.HasShapeAt(second.GetCell(1, 0), {1, 0}));
    finder.Release();
}

TEST_F(MatchFinderTest, ABlockCanMoveIntoAnEmptyCell) {
    Build({"RR.R"});
    EXPECT_TRUE(finder.CanSwapMatch({3, 0}, {2, 0}));
    EXPECT_TRUE(finder.CanSwapMatch({2, 0}, {3, 0}));
    EXPECT_TRUE(HasMove());
    EXPECT_EQ(finder.Groups().size(), 0u);
}

TEST_F(MatchFinderTest, SwapChecksRefuseObstaclesAndNonMatches) {
    Build({"RR#R", "GYSG"});
    EXPECT_FALSE(finder.CanSwapMatch({3, 0}, {2, 0}));
    EXPECT_FALSE(finder.CanSwapMatch({2, 0}, {2, 1}));
    EXPECT_FALSE(finder.CanSwapMatch({2, 1}, {3, 1}));
    EXPECT_FALSE(finder.CanSwapMatch({0, 0}, {9, 9}));
    EXPECT_FALSE(HasMove());
}

TEST_F(MatchFinderTest, ARegionOfOneRowFindsOnlyHorizontalMoves) {
    Build({"RSY", "GRR", "YPS"});
    EXPECT_TRUE(finder.HasPossibleMove(0, 3, 0, 3));
    EXPECT_FALSE(finder.HasPossibleMove(0, 3, 1, 2));
    EXPECT_TRUE(finder.GetPossibleSwaps(0, 3, 1, 2).empty());
}

TEST_F(MatchFinderTest, TheLargerShapeWinsACrossedSwap) {
    // Red from (2,1) makes a Line3 at (2,0); green from (2,0) makes a Line4 at (2,1).
    Build({"RRGY", "GGRG"});
    Swaps();
    const auto groups = GroupsOfSwap({2, 0}, {2, 1});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->Shape, MatchShapeType::Line4);
    EXPECT_EQ(groups[0]->From, BoardPoint(2, 0));
    EXPECT_EQ(groups[0]->CreateSpec->Level, 2);
    EXPECT_TRUE(HasMove());  // the Line3 search finds a move that makes a Line4 too
}

TEST_F(MatchFinderTest, MoreMergeBlocksBeatALongerLine) {
    // The level-3 block moving up makes a Line3 of merge blocks; the red moving down makes a Line5.
    Build({"33RGY", "RR3RR"});
    Swaps();
    const auto groups = GroupsOfSwap({2, 0}, {2, 1});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->Shape, MatchShapeType::Line3);
    EXPECT_EQ(groups[0]->MergeCount, 2);
    EXPECT_EQ(groups[0]->CreateSpec->Level, 4);
}

TEST_F(MatchFinderTest, MoveSearchClearsMatchFlags) {
    Build({"RGY", "GYR"});
    board.GetCell(0, 0)->SetMatched(true);
    board.GetCell(1, 1)->SetPropBroken(true);
    EXPECT_FALSE(HasMove());
    EXPECT_FALSE(board.GetCell(0, 0)->Matched);
    EXPECT_FALSE(board.GetCell(1, 1)->PropBroken);
}

// The swap list reads the flags as they stand (a block marked matched has no move) and then clears them. A
// flag set after an earlier search cleared them all, by a setter or straight to the field, is seen.
TEST_F(MatchFinderTest, SwapListSeesAFlagSetAfterTheLastSearch) {
    const std::function<void(BoardCell&)> marks[] = {
        [](BoardCell& cell) { cell.SetMatched(true); },
        [](BoardCell& cell) { cell.SetPropBroken(true); },
        [](BoardCell& cell) {
            cell.Matched = true;
            cell.NoteChanged();
        },
    };
    for (const auto& mark : marks) {
        Build({"GYPS", "YPSG", "RRGR", "PSYP"});
        ASSERT_FALSE(Swaps().empty());  // the red at the right moves left onto the green
        HasMove();  // clears every flag, so that the change log marks no row as holding one
        BoardCell& cell = *board.GetCell(3, 2);
        mark(cell);
        EXPECT_TRUE(Swaps().empty());
        EXPECT_FALSE(cell.Matched || cell.PropBroken);
    }
}

TEST_F(MatchFinderTest, RemoveGroupAtIgnoresBadIndexes) {
    Build({"RR.R"});
    const std::size_t count = Swaps().size();
    ASSERT_GT(count, 0u);
    finder.RemoveGroupAt(-1);
    finder.RemoveGroupAt(static_cast<std::int32_t>(count));
    EXPECT_EQ(finder.Groups().size(), count);
    finder.RemoveGroupAt(0);
    EXPECT_EQ(finder.Groups().size(), count - 1);
}

TEST_F(MatchFinderTest, SwapListAgreesWithTheBruteForceOnRandomBoards) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        const bool obstacles = seed % 2 == 0;
        testing::FillRandomBoard(board, 9, seed % 3 == 0 ? 4 : 5, seed, obstacles);
        finder.Release();
        finder.Init(&board, nullptr);
        const auto expected = testing::BruteForceSwaps(board, 0, 9, 0, 9);
        std::set<std::pair<std::int32_t, std::int32_t>> found;
        for (const auto& group : Swaps()) {
            found.insert(testing::SwapKey(board, group->From, group->To));
        }
        EXPECT_EQ(found, expected) << "seed " << seed;
        EXPECT_EQ(HasMove(), !expected.empty()) << "seed " << seed;
        for (const auto& [a, b] : expected) {
            EXPECT_TRUE(finder.CanSwapMatch({a % 9, a / 9}, {b % 9, b / 9})) << "seed " << seed;
        }
        // A chosen swap is checked from the possible swaps kept for the board: each pair of neighbours gets
        // the answer of the check that looks at the board.
        // The same once the active window shrinks, as a stage's window moves without writing a cell.
        finder.FindPossibleSwaps(board.ActiveX0, board.ActiveX1, board.ActiveY0, board.GetActiveBottom());
        const std::int32_t activeX1 = board.ActiveX1;
        for (const std::int32_t windowRight : {activeX1, 5}) {
            board.ActiveX1 = windowRight;
            for (std::int32_t at = 0; at < 81; ++at) {
                const BoardPoint a{at % 9, at / 9};
                for (const BoardPoint b : {BoardPoint{a.X + 1, a.Y}, BoardPoint{a.X, a.Y + 1}}) {
                    EXPECT_EQ(finder.CanChosenSwapMatch(a, b), finder.CanSwapMatch(a, b))
                        << "seed " << seed << " window to " << windowRight << " " << a.ToString()
                        << b.ToString();
                }
            }
        }
        board.ActiveX1 = activeX1;
    }
}

TEST_F(MatchFinderTest, StandingLinesAndPendingMatches) {
    Build({"RRRG", "GYSY", "SGYS"});
    EXPECT_TRUE(finder.HasAnyPattern(0, 4, 0, 3));
    EXPECT_FALSE(finder.HasAnyPattern(0, 4, 1, 3));
    EXPECT_FALSE(finder.HasPendingMatch());
    board.GetCell(1, 0)->IsNewBlock = true;
    EXPECT_TRUE(finder.HasPendingMatch());
    EXPECT_TRUE(finder.HasShapeAt(board.GetCell(1, 0), {1, 0}));
    EXPECT_FALSE(finder.HasShapeAt(nullptr, {1, 0}));

    std::vector<BoardPoint> points;
    MatchColourRows rows;
    rows.Read(board);
    finder.CollectNewPatternCells(rows, 0, 4, 0, 3, points);
    EXPECT_EQ(points, std::vector<BoardPoint>({{1, 0}}));
    EXPECT_FALSE(board.GetCell(1, 0)->Matched);

    points.clear();
    finder.CollectPatternOrigins(rows, 0, 4, 0, 3, points);
    // The first cell of the line takes it; a taken cell no longer matches for its neighbours. The board and
    // the rows are left as they were.
    EXPECT_EQ(points, std::vector<BoardPoint>({{0, 0}}));
    EXPECT_FALSE(board.GetCell(0, 0)->Matched);
    EXPECT_EQ(rows.MatchableColourAt({0, 0}), BlockType::Red);
}

TEST_F(MatchFinderTest, MergeTargetPrefersTheSwappedCellThenTheLatestArrival) {
    Build({"RRRI", "GGGG"});
    BoardCell* c1 = board.GetCell(0, 1);
    BoardCell* c2 = board.GetCell(1, 1);
    BoardCell* atB = board.GetCell(2, 1);
    c1->AddFallPathSegment(4, {0, 0}, {0, 1}, FulldownDirType::Top, FulldownDirType::Top, false, 0, false,
                           PipeType::None);
    c2->AddFallPathSegment(5, {1, 0}, {1, 1}, FulldownDirType::Top, FulldownDirType::Top, false, 0, false,
                           PipeType::None);
    const std::vector<BoardCell*> withB{c1, c2, atB};
    EXPECT_EQ(finder.PickMergeTargetCell({3, 1}, {2, 1}, &withB), atB);
    const std::vector<BoardCell*> without{c1, c2, board.GetCell(3, 1)};
    EXPECT_EQ(finder.PickMergeTargetCell({0, 0}, {1, 0}, &without), c2);
    const std::vector<BoardCell*> covered{board.GetCell(3, 0)};
    EXPECT_EQ(finder.PickMergeTargetCell({3, 0}, {2, 0}, &covered), nullptr);
    EXPECT_EQ(finder.PickMergeTargetCell({0, 0}, {1, 0}, nullptr), nullptr);
}

TEST_F(MatchFinderTest, NeighboursWithPropsOrGimmicksInOrder) {
    Build({"RIR", "#Rb", "RIR"});
    std::vector<BoardCell*> cells;
    finder.CollectPropNeighbours(board.GetCell(1, 1), cells);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->Position, BoardPoint(2, 1));
    EXPECT_EQ(cells[1]->Position, BoardPoint(1, 0));
    EXPECT_EQ(cells[2]->Position, BoardPoint(1, 2));
    cells.clear();
    finder.CollectGimmickNeighbours(board.GetCell(1, 1), cells);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->Position, BoardPoint(0, 1));
}

}  // namespace
}  // namespace kx
